#pragma once
// Internal to the physics facade: the only place where engine and Box2D value types meet.
#include <box2d/box2d.h>

#include "engine/Math.hpp"

namespace eng {

class Collider;

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Every fixture the engine makes carries its collider.
inline Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace eng
