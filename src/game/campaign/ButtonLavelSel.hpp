#pragma once
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class Image;
}

namespace hf {

// One level button of a set panel: its lock, its stars, and the way into the level through the
// scene fader. Locks and stars are worked out once, when the button starts.
class ButtonLavelSel : public eng::Component {
  public:
    eng::ObjectRef LuckBTN;           // the lock over the button
    eng::Ref<eng::Image> S1, S2, S3;  // the three star places
    eng::TexturePtr S;                // the filled star
    int mySet = 1, myLevel = 1;       // the set and level of this button
    // The level of the set whose win opens this one; none: the level before. A level missing from
    // the table (its row refused at load) is passed over, as the way on passes over it.
    std::optional<int> openedBy;
    std::string Loadlevel;  // the scene to load, "LVL_" + the scene number
    bool onLoad = false;    // the level is open

    static void registerHandlers();

    void onStarted() override { RefBTN(); }
    void RefBTN();
    void LoadMyLevel();
};

}  // namespace hf
