#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Image;
}

namespace hf {

// The health bar of fighter two: fills the image on its object with P2.Health / 100.
class P2Health : public eng::Component {
  public:
    eng::Ref<eng::Image> img;  // the bar, taken from this object at creation
    float i = 0;               // last fill written

    void onCreated() override;
    void onFrame() override;
};

}  // namespace hf
