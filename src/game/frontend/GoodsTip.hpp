#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace hf {

// A line that says what a booster or weapon control does while the player points at it (a mouse
// over it) or holds it (a finger kept down kLongPressSeconds, which then uses nothing): on a
// phone-sized control there is no room for the line itself. Otherwise the line shows its
// resting text.
class GoodsTip : public eng::Component {
  public:
    static constexpr float kLongPressSeconds = 0.45f;

    struct Tip {
        eng::Ref<eng::Button> control;
        eng::Ref<eng::Text> says;  // a hidden text, kept in the player's language
    };
    std::vector<Tip> tips;
    eng::Ref<eng::Text> line;
    eng::Ref<eng::Text> resting;  // a hidden text as well

    // `control` learns to tell a long press from a tap.
    void add(eng::Button& control, eng::Text& says);
    void onFrame() override;
};

}  // namespace hf
