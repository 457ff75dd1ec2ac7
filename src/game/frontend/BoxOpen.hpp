#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class UIRect;
}

namespace hf {

// The opening of a daily-bonus box, played once on Play(): the box jumps, its lid flies up and
// fades, a glow swells behind it and the revealed amount pops in. Runs on unscaled time, so it
// plays the same whatever the time scale.
class BoxOpen : public eng::Component {
  public:
    static constexpr float kSeconds = 0.8f;

    eng::ObjectRef Lid;     // flies off
    eng::ObjectRef Glow;    // shown and grown
    eng::ObjectRef Amount;  // shown and popped

    void Play();
    bool playing() const { return playing_; }
    bool played() const { return played_; }
    void onFrame() override;

  private:
    struct Pose {
        eng::Vec2 position, size;
    };
    void pose(float t);

    bool playing_ = false, played_ = false;
    double startedAt_ = 0;
    Pose box_{}, lid_{}, glow_{}, amount_{};
};

}  // namespace hf
