/*
 * Converts a collider definition into Box2D shapes in the body's frame, without touching a body or
 * world. buildShapes picks a route by shape kind, and points pass through a Placement, which
 * scales in the object's axes, then turns, then shifts. Polygons and skewed boxes go through
 * splitConvex, so one collider can yield several shapes, or none when no usable piece is left.
 * Undersized dimensions are raised and thin pieces dropped, with a warning naming the owner.
 */
#include "engine/physics/ShapeBuilder.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/PolygonSplit.hpp"

namespace eng {

namespace {

// Box2D welds points closer than half its linear slop and refuses slivers.
constexpr float kMinExtent = b2_linearSlop;
// Twice an area, to match what signedArea2 returns.
constexpr float kMinArea2 = 2 * b2_linearSlop * b2_linearSlop;

// NaN fails the comparison too and becomes the minimum. Callers pass absolute values, so a
// mirrored scale is not mistaken for a small size.
float atLeastMinimum(float value, const char* what, std::string_view owner) {
    if (value >= kMinExtent) return value;
    Log::warn("Collider on '" + std::string(owner) + "': " + what + " " + std::to_string(value) +
              " is too small for the physics, using " + std::to_string(kMinExtent));
    return kMinExtent;
}

// Maps a point of the object's unscaled local space into the body's frame.
struct Placement {
    ShapeFrame f;
    Vec2 scaled(Vec2 p) const { return {p.x * f.scale.x, p.y * f.scale.y}; }
    Vec2 toBody(Vec2 scaledPoint) const { return f.position + scaledPoint.rotated(f.rotation); }
    Vec2 point(Vec2 p) const { return toBody(scaled(p)); }
    // Flipping one axis reverses the sense of rotation; flipping both amounts to a half turn and
    // keeps it.
    bool mirrored() const { return (f.scale.x < 0) != (f.scale.y < 0); }
    float maxScale() const { return std::max(std::abs(f.scale.x), std::abs(f.scale.y)); }
};

BuiltShape circleShape(Vec2 centre, float radius) {
    BuiltShape s;
    s.isCircle = true;
    s.circle.m_p = toB2(centre);
    s.circle.m_radius = radius;
    return s;
}

BuiltShape boxShape(Vec2 halfSize, Vec2 centre, float degrees) {
    BuiltShape s;
    if (centre == Vec2{} && degrees == 0)
        s.polygon.SetAsBox(halfSize.x, halfSize.y);  // the exact shape a plain Box2D box has
    else
        s.polygon.SetAsBox(halfSize.x, halfSize.y, toB2(centre), degrees * kDegToRad);
    return s;
}

// Pairs that are not neighbours count too: a triangle's edge can join vertices that were never
// adjacent in the outline, so welding did not compare them. The area is signed, so a clockwise
// piece fails as well.
bool soundPiece(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > size_t(b2_maxPolygonVertices)) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t k = i + 1; k < piece.size(); ++k)
            if ((piece[i] - piece[k]).lengthSquared() < kMinExtent * kMinExtent) return false;
    return signedArea2(piece) > kMinArea2;
}

void addPolygon(std::vector<BuiltShape>& out, std::span<const Vec2> bodyPoints,
                std::string_view owner) {
    PolygonSplit split = splitConvex(bodyPoints, size_t(b2_maxPolygonVertices), kMinExtent);
    if (split.crossed)
        Log::warn("Collider on '" + std::string(owner) +
                  "': the polygon outline crosses itself, using its convex hull");
    size_t dropped = 0;
    for (auto& piece : split.pieces) {
        if (!soundPiece(piece)) {
            ++dropped;
            continue;
        }
        BuiltShape s;
        std::vector<b2Vec2> pts;
        for (Vec2 p : piece) pts.push_back(toB2(p));
        s.polygon.Set(pts.data(), int32(pts.size()));
        out.push_back(s);
    }
    if (split.pieces.empty() || dropped > 0)
        Log::warn("Collider on '" + std::string(owner) + "': " +
                  (split.pieces.empty() ? std::string("the polygon has no area")
                                        : std::to_string(dropped) + " sliver piece(s) dropped") +
                  "; it collides only where pieces remain");
}

void addBox(std::vector<BuiltShape>& out, const ColliderDef& def, const Placement& at,
            std::string_view owner) {
    Vec2 size = at.scaled(def.size);
    Vec2 half{atLeastMinimum(std::abs(size.x), "box width", owner) / 2,
              atLeastMinimum(std::abs(size.y), "box height", owner) / 2};
    bool sheared = def.angle != 0 && std::abs(at.f.scale.x) != std::abs(at.f.scale.y);
    if (!sheared) {
        // Scale (-2, 2) turns a 30 degree box into one at -30 degrees; (-2, -2) leaves it at 30,
        // since a box looks the same after a half turn.
        float angle = at.f.rotation + (at.mirrored() ? -def.angle : def.angle);
        out.push_back(boxShape(half, at.point(def.offset), angle));
        return;
    }
    // A turned box under uneven scale is a parallelogram.
    std::vector<Vec2> corners;
    // Each corner is turned first and scaled after. A 2 x 2 box at 45 degrees under scale (2, 1)
    // gets corners about 2.83 out along x and 1.41 along y, a rhombus that SetAsBox cannot
    // describe.
    for (Vec2 c : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        corners.push_back(at.point(
            def.offset + Vec2{c.x * def.size.x, c.y * def.size.y}.rotated(def.angle) * 0.5f));
    addPolygon(out, corners, owner);
}

void addCapsule(std::vector<BuiltShape>& out, const ColliderDef& def, const Placement& at,
                std::string_view owner) {
    bool vertical = def.direction == CapsuleDirection::Vertical;
    Vec2 size = at.scaled(def.size);
    float across = atLeastMinimum(std::abs(vertical ? size.x : size.y), "capsule width", owner);
    float along = std::abs(vertical ? size.y : size.x);
    float radius = across / 2;
    // A vertical 1 x 3 capsule has radius 0.5 and halfStraight 1: end circles centred at 1 and -1
    // along its axis, with a 1 x 2 box between. A capsule wider than it is long goes negative here
    // and becomes a circle.
    float halfStraight = along / 2 - radius;
    Vec2 centre = at.scaled(def.offset);
    if (halfStraight < kMinExtent) {  // no straight part left: a circle
        out.push_back(circleShape(at.toBody(centre), std::max(radius, along / 2)));
        return;
    }
    Vec2 axis = vertical ? Vec2{0, halfStraight} : Vec2{halfStraight, 0};
    BuiltShape end = circleShape(at.toBody(centre + axis), radius);
    end.densityFactor = 0.5f;  // half of each end circle lies inside the box
    out.push_back(end);
    // The second end reuses the first, so radius and halved density carry over and only the centre
    // changes.
    end.circle.m_p = toB2(at.toBody(centre - axis));
    out.push_back(end);
    Vec2 half = vertical ? Vec2{radius, halfStraight} : Vec2{halfStraight, radius};
    out.push_back(boxShape(half, at.toBody(centre), at.f.rotation));
}

}  // namespace

std::vector<BuiltShape> buildShapes(const ColliderDef& def, const ShapeFrame& frame,
                                    std::string_view owner) {
    Placement at{frame};
    std::vector<BuiltShape> out;
    switch (def.shape) {
        case ShapeKind::Box:
            addBox(out, def, at, owner);
            break;
        case ShapeKind::Circle: {
            // A Box2D circle cannot become an ellipse, so the larger axis scale wins: radius 0.5
            // under scale (2, -3) gives 1.5.
            float r = atLeastMinimum(std::abs(def.radius) * at.maxScale(), "radius", owner);
            out.push_back(circleShape(at.point(def.offset), r));
            break;
        }
        case ShapeKind::Capsule:
            addCapsule(out, def, at, owner);
            break;
        case ShapeKind::Polygon: {
            std::vector<Vec2> pts;
            // A mirrored scale reverses the winding here; splitConvex accepts either and turns it
            // back.
            for (Vec2 p : def.points) pts.push_back(at.point(p));
            addPolygon(out, pts, owner);
            break;
        }
    }
    return out;
}

}  // namespace eng
