#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"

namespace eng {

// A 2D shape for the texture painter, in texture pixels (origin top-left, y down). Every shape is
// a signed distance field, so filling, stroking and anti-aliasing work the same way for all kinds
// and a shape can be grown or shrunk by a distance (`inset`) without rebuilding it.
class Shape {
  public:
    static Shape rect(Rect r);
    static Shape roundedRect(Rect r, float radius);
    static Shape circle(Vec2 center, float radius);
    static Shape ellipse(Vec2 center, Vec2 radii);
    // Any simple polygon (either winding); fewer than three points is an empty shape.
    static Shape polygon(std::vector<Vec2> points);
    // A thick line with round caps.
    static Shape line(Vec2 a, Vec2 b, float thickness);
    // Thick connected segments with round joints, drawn as one shape so a translucent colour
    // does not darken where the segments overlap.
    static Shape polyline(std::vector<Vec2> points, float thickness, bool closed = false);
    // A thick circular arc; angles in degrees, 0 = right, growing clockwise on screen (y down).
    static Shape arc(Vec2 center, float radius, float fromDegrees, float toDegrees,
                     float thickness);

    // Signed distance in pixels from p to the outline: negative inside, positive outside.
    float distance(Vec2 p) const;
    // Pixels that can be touched by the shape, including one pixel of anti-aliasing.
    Rect bounds() const;
    // Shrinks the shape by `amount` pixels on every side (negative grows it).
    Shape inset(float amount) const;
    bool empty() const { return kind_ == Kind::Empty; }
    // Whether distance() is the true distance (it changes no faster than the point moves); the
    // ellipse's is a close approximation that may change faster, far from its outline.
    bool exactDistance() const { return kind_ != Kind::Ellipse || half_.x == half_.y; }

  private:
    enum class Kind { Empty, Box, Ellipse, Polygon, Polyline };
    float rawDistance(Vec2 p) const;

    Kind kind_ = Kind::Empty;
    Vec2 center_;       // box and ellipse
    Vec2 half_;         // box half size or ellipse radii
    float radius_ = 0;  // box corner radius or polyline half thickness
    float offset_ = 0;  // added to the distance: > 0 shrinks
    bool closed_ = false;
    std::vector<Vec2> points_;
};

}  // namespace eng
