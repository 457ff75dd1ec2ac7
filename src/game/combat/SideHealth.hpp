#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Image;
}

namespace hf {

// The health bar of one side wherever two fighters share the screen: fills the image on its
// object with that side's health in the match state ("P1.Health" or "P2.Health") over 100.
class SideHealth : public eng::Component {
  public:
    explicit SideHealth(int side = 1) : side(side) {}

    int side;                  // 1 or 2
    eng::Ref<eng::Image> img;  // the bar, taken from this object at creation
    float i = 0;               // last fill written

    void onCreated() override;
    void onFrame() override;
};

}  // namespace hf
