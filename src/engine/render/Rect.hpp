#pragma once
#include "engine/Math.hpp"

namespace eng {

// An axis-aligned rectangle in screen-like coordinates: origin top-left, y grows downwards.
// Texture pixels, UI reference pixels and window pixels all use this orientation.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    static constexpr Rect fromCenter(Vec2 c, Vec2 size) {
        return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    constexpr Rect scaled(float s) const { return {x * s, y * s, w * s, h * s}; }
    constexpr Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
