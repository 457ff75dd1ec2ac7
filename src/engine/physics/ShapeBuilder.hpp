#pragma once
// Internal to the physics facade.
#include <string_view>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Math.hpp"
#include "engine/physics/Collider.hpp"

namespace eng {

// Where the collider's object sits in its body's frame (unscaled metres and degrees), and the
// object's world scale.
struct ShapeFrame {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct BuiltShape {
    bool isCircle = false;
    b2CircleShape circle;
    b2PolygonShape polygon;
    float densityFactor = 1;  // a capsule's end circles overlap its box and count half

    const b2Shape* shape() const {
        return isCircle ? static_cast<const b2Shape*>(&circle) : &polygon;
    }
};

// The Box2D shapes for a collider. Sizes too small for Box2D are raised to its minimum and
// outlines it cannot take are dropped, each with a log line naming `owner`.
std::vector<BuiltShape> buildShapes(const ColliderDef& def, const ShapeFrame& frame,
                                    std::string_view owner);

}  // namespace eng
