/*
 * Small value types for vectors and colours, with the arithmetic on them; nothing here keeps state
 * or allocates. Angles are in degrees, counter-clockwise, and both functions that turn one into a
 * direction go through sinCosDegrees, so their results agree. Vectors start at zero and colours at
 * opaque white.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Trig.hpp"

namespace eng {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        // A near-zero vector has no reliable direction, so it gives zero instead of dividing by
        // almost nothing. (3, 4) has length 5 and becomes (0.6, 0.8).
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    // Rotates counter-clockwise by the given angle in degrees, alike on every machine.
    Vec2 rotated(float degrees) const {
        const SinCos t = sinCosDegrees(degrees);
        return {t.cos * x - t.sin * y, t.sin * x + t.cos * y};
    }
};

// The unit vector at an angle in degrees, counter-clockwise from the x axis.
inline Vec2 unitAt(float degrees) {
    const SinCos t = sinCosDegrees(degrees);
    return {t.cos, t.sin};
}

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
inline constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a plain Vec2 assigned to a Vec3 resets z to 0; pass z to keep it.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// Colour with float channels in [0, 1], as scripts set tints and opacity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color rgb(uint32_t hex, float alpha = 1) {
        // 0xFF8000 gives r = 1, g = 128/255 (about 0.5) and b = 0. Bits above the low 24 are
        // ignored: alpha comes from its own argument.
        return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f,
                float(hex & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr float clamp01(float v) {
    // NaN fails both comparisons and comes back unchanged.
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline constexpr float lerp(float a, float b, float t) {
    // t is not clamped, so values outside [0, 1] extrapolate: lerp(10, 20, 1.5) is 25.
    return a + (b - a) * t;
}
inline constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace eng
