#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {

// Keeps a UI element over a point of the world: each layout puts the element's pivot where the
// main camera shows `target`'s position plus `offset` (world units), whatever the window's size
// and the camera's framing, so a label can ride above a moving head. With no live target or no
// camera the element keeps the place its UIRect gives it.
class WorldFollow : public Component {
  public:
    ObjectRef target;
    Vec2 offset{0, 0};
};

}  // namespace eng
