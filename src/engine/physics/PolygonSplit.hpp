#pragma once
#include <span>
#include <vector>

#include "engine/Math.hpp"

namespace eng {

// Splits a polygon outline (either winding) into convex pieces of at most `maxVertices`
// vertices, counter-clockwise, for a physics engine that only takes small convex polygons.
// Points closer than `weld` to their neighbour and collinear points are dropped first. A convex
// outline becomes a fan of pieces, a concave one triangles; an outline in which no ear can be
// found (it crosses itself) falls back to its convex hull, and `crossed` tells the caller.
struct PolygonSplit {
    std::vector<std::vector<Vec2>> pieces;
    bool crossed = false;
};
PolygonSplit splitConvex(std::span<const Vec2> outline, size_t maxVertices, float weld);

// Twice the signed area: positive for a counter-clockwise outline.
float signedArea2(std::span<const Vec2> points);
std::vector<Vec2> convexHull(std::span<const Vec2> points);

}  // namespace eng
