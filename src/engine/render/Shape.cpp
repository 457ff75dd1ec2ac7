/*
 * Evaluates shapes as distances to their outline, so a caller can test a point without knowing the
 * kind of shape. The factories store a kind and its measurements, and leave the shape Empty when
 * the input has no area or too few points. A query goes through distance, which picks the formula
 * for the kind in rawDistance and then adds the inset offset. Several factories are special cases
 * of others: a circle is an ellipse, while lines and arcs become polylines.
 */
#include "engine/render/Shape.hpp"

#include <cfloat>
#include <cmath>

namespace eng {

namespace {

// Projects p onto the line through a and b and clamps t to 0..1, so points past an end measure to
// that end. A zero-length segment takes t = 0 instead of dividing by zero.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = ab.lengthSquared();
    float t = len2 > 0 ? std::clamp(dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).length();
}

// Shrinks the box by the corner radius, measures to that inner box and subtracts the radius again.
// With half size 10 x 5 and radius 2, a point 13 to the right of the centre has d = (5, -3),
// giving 5 + 0 - 2 = 3. Inside the inner box the larger, still negative component counts.
float boxDistance(Vec2 p, Vec2 center, Vec2 half, float radius) {
    Vec2 d{std::fabs(p.x - center.x) - half.x + radius,
           std::fabs(p.y - center.y) - half.y + radius};
    Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

// A close approximation of the true ellipse distance that is exact on the axes and cheap.
float ellipseDistance(Vec2 p, Vec2 center, Vec2 radii) {
    Vec2 q = p - center;
    if (radii.x <= 0 || radii.y <= 0) return FLT_MAX;
    float k0 = Vec2{q.x / radii.x, q.y / radii.y}.length();
    float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.length();
    // k1 reaches zero at the centre, where the division below would fail; the nearest outline
    // there is the shorter radius away.
    if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.0f) / k1;
}

float polygonDistance(Vec2 p, const std::vector<Vec2>& pts) {
    float best = FLT_MAX;
    bool inside = false;
    // j starts at the last point, so the closing edge is measured too.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        Vec2 a = pts[j], b = pts[i];
        best = std::min(best, segmentDistance(p, a, b));
        // Even-odd crossing test, so self-touching outlines still read sensibly.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

float polylineDistance(Vec2 p, const std::vector<Vec2>& pts, bool closed, float halfThickness) {
    float best = FLT_MAX;
    // One point has no segment to measure, so it becomes a round dot.
    if (pts.size() == 1) best = (p - pts[0]).length();
    for (size_t i = 1; i < pts.size(); ++i)
        best = std::min(best, segmentDistance(p, pts[i - 1], pts[i]));
    if (closed && pts.size() > 2)
        best = std::min(best, segmentDistance(p, pts.back(), pts.front()));
    return best - halfThickness;
}

}  // namespace

Shape Shape::rect(Rect r) {
    return roundedRect(r, 0);
}

Shape Shape::roundedRect(Rect r, float radius) {
    Shape s;
    if (r.w <= 0 || r.h <= 0) return s;
    s.kind_ = Kind::Box;
    s.center_ = r.center();
    s.half_ = {r.w / 2, r.h / 2};
    // A larger radius would make the corner arcs overlap, so half the shorter side is the limit.
    s.radius_ = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    return s;
}

Shape Shape::circle(Vec2 center, float radius) {
    return ellipse(center, {radius, radius});
}

Shape Shape::ellipse(Vec2 center, Vec2 radii) {
    Shape s;
    if (radii.x <= 0 || radii.y <= 0) return s;
    s.kind_ = Kind::Ellipse;
    s.center_ = center;
    s.half_ = radii;
    return s;
}

Shape Shape::polygon(std::vector<Vec2> points) {
    Shape s;
    if (points.size() < 3) return s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(points);
    return s;
}

Shape Shape::line(Vec2 a, Vec2 b, float thickness) {
    return polyline({a, b}, thickness);
}

Shape Shape::polyline(std::vector<Vec2> points, float thickness, bool closed) {
    Shape s;
    if (points.empty() || thickness <= 0) return s;
    s.kind_ = Kind::Polyline;
    s.points_ = std::move(points);
    s.radius_ = thickness / 2;
    s.closed_ = closed;
    return s;
}

Shape Shape::arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float thickness) {
    float span = toDegrees - fromDegrees;
    // Each chord spans at most 6 degrees: a 90 degree arc gets 15 steps and 16 points. A negative
    // span runs the other way round.
    int steps = std::max(2, int(std::ceil(std::fabs(span) / 6.0f)));
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + span * float(i) / float(steps)) * kDegToRad;
        pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return polyline(std::move(pts), thickness);
}

float Shape::rawDistance(Vec2 p) const {
    switch (kind_) {
        case Kind::Box:
            return boxDistance(p, center_, half_, radius_);
        case Kind::Ellipse:
            return ellipseDistance(p, center_, half_);
        case Kind::Polygon:
            return polygonDistance(p, points_);
        case Kind::Polyline:
            return polylineDistance(p, points_, closed_, radius_);
        case Kind::Empty:
            break;
    }
    return FLT_MAX;
}

float Shape::distance(Vec2 p) const {
    // An empty shape skips the offset, so no inset can bring it nearer.
    return empty() ? FLT_MAX : rawDistance(p) + offset_;
}

Rect Shape::bounds() const {
    float lo_x = FLT_MAX, lo_y = FLT_MAX, hi_x = -FLT_MAX, hi_y = -FLT_MAX;
    // The margin is one pixel less the inset. A box from 0 to 10 with inset 3 has grow = -2 and
    // bounds from 2 to 8, one pixel around the remaining 3 to 7.
    float grow = 1.0f - offset_;
    if (kind_ == Kind::Box || kind_ == Kind::Ellipse) {
        lo_x = center_.x - half_.x, hi_x = center_.x + half_.x;
        lo_y = center_.y - half_.y, hi_y = center_.y + half_.y;
    } else if (kind_ == Kind::Polygon || kind_ == Kind::Polyline) {
        for (Vec2 q : points_) {
            lo_x = std::min(lo_x, q.x), hi_x = std::max(hi_x, q.x);
            lo_y = std::min(lo_y, q.y), hi_y = std::max(hi_y, q.y);
        }
        if (kind_ == Kind::Polyline) grow += radius_;
    } else {
        return {};
    }
    return {lo_x - grow, lo_y - grow, hi_x - lo_x + 2 * grow, hi_y - lo_y + 2 * grow};
}

Shape Shape::inset(float amount) const {
    Shape s = *this;
    // Insets add up: 2 and then 3 is the same as 5.
    s.offset_ += amount;
    return s;
}

}  // namespace eng
