#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {

class Collider;

// A touch between two solid colliders, as one side of the pair sees it. Reports are collected
// during the physics step and handed to onContactBegun / onContactEnded after it.
struct Collision {
    ObjectRef other;                    // empty in an end report once the other object is gone
    Collider* collider = nullptr;       // this side's collider, valid while the hook runs
    Collider* otherCollider = nullptr;  // null once the other object is gone
    std::array<Vec2, 2> points{};       // world contact points; a begin report has at least one
    int pointCount = 0;                 // an end report usually has none
    Vec2 normal;                        // unit, from the other collider towards this one
    Vec2 relativeVelocity;  // this side's velocity minus the other's, at the first point

    std::span<const Vec2> contactPoints() const { return {points.data(), size_t(pointCount)}; }
};

// A collider entered a trigger (or a trigger entered a collider): reported once per pair of
// colliders on entry, to both objects.
struct TriggerContact {
    ObjectRef other;
    Collider* collider = nullptr;       // this side's collider
    Collider* otherCollider = nullptr;  // the other side's collider
};

struct LineCastOptions {
    uint32_t layerMask = 0xFFFFFFFFu;  // bit n set: colliders on layer n can be hit
    bool hitTriggers = false;
};

struct LineCastHit {
    ObjectRef object;
    Collider* collider = nullptr;  // valid until the end of the frame
    Vec2 point;
    Vec2 normal;         // surface normal at the point, facing the start of the line
    float fraction = 0;  // 0 at `from`, 1 at `to`
};

}  // namespace eng
