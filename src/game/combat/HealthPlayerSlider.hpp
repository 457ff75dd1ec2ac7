#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Image;
}

namespace hf {

// The health bar of the one-player fighter. The fighter is found by its "Player" tag whenever the
// one known is gone, so the bar follows a fighter that was replaced (a skin change, a respawn).
class HealthPlayerSlider : public eng::Component {
  public:
    eng::ObjectRef Player;  // the fighter object the bar shows; found again when empty

    eng::Ref<eng::Image> img;  // the bar, taken from this object at creation
    float i = 0;               // last fill written

    void onCreated() override;
    void onFrame() override;
};

}  // namespace hf
