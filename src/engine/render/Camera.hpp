#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

class World;

// An orthographic view of the world, centred on its object's world position. The renderer uses
// the first live camera marked `isMain` (in creation order); others can be kept ready and switched
// by toggling `isMain` or their objects.
class Camera : public Component {
  public:
    explicit Camera(float orthographicSize = 5) : orthographicSize(orthographicSize) {}

    // Half of the visible height in world units; the width follows the viewport's aspect.
    float orthographicSize = 5;
    // A viewport narrower than this (width / height) keeps the width this aspect would show and
    // sees more height instead, so that a tall phone window still shows the whole scene across.
    // 0: the height is kept whatever the shape.
    float narrowestAspect = 0;
    Color background = Color::rgb(0x1E2430);
    bool isMain = true;

    static Camera* main(const World& world);

    Vec2 center() const;
    // Pixels per world unit for a viewport of the given pixel size.
    float pixelsPerUnit(Vec2 viewport) const;
    // Viewport pixels have their origin at the top-left and y downwards; world y is upwards.
    Vec2 worldToScreen(Vec2 world, Vec2 viewport) const;
    Vec2 screenToWorld(Vec2 screen, Vec2 viewport) const;
    // Half the visible width and height in world units.
    Vec2 halfExtents(Vec2 viewport) const;
};

}  // namespace eng
