#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class SpriteRenderer;
}

namespace hf {

// A small bar carried by an enemy, drawn in the world above its head. It shows the Health of the
// EnemyHealth found from its own object upwards: the fill sprite `img` is shortened from the
// right, its left edge staying put.
class AIHealthIMG : public eng::Component {
  public:
    eng::Ref<eng::SpriteRenderer> img;  // the fill
    float i = 0;                        // last fill written
    eng::ObjectRef follow;              // the bar floats above this object (the head); may be empty
    eng::Vec2 offset{0, 0.65f};         // from the followed object, world units

    void onFrame() override;

  private:
    void measure();

    // The fill as built: its full width and its left edge in its parent, measured at first use.
    eng::SpriteRenderer* measured_ = nullptr;
    float fullWidth_ = 0;
    float left_ = 0;
};

}  // namespace hf
