/*
 * Draws a texture or plain colour into a UI rect, whole or partly filled. draw picks the texture,
 * fits it, combines the colours and clamps the fill, then hands partial fills to drawLinear or
 * drawRadial; both crop the picture instead of squeezing it.
 */
#include "engine/ui/Image.hpp"

#include <cmath>

#include "engine/render/Renderer.hpp"

namespace eng {

namespace {

// The point of the rect's border in the direction `angle` (radians, clockwise from the top).
Vec2 borderPoint(Rect r, float angle, bool counterClockwise) {
    // Screen y grows downwards, hence the minus on the cosine.
    Vec2 d{std::sin(angle) * (counterClockwise ? -1.0f : 1.0f), -std::cos(angle)};
    float hw = r.w / 2, hh = r.h / 2;
    // Scales the direction until it meets the nearer pair of sides. In a 200x100 rect, an angle of
    // pi/2 gives t = 100, the middle of the right side. The 1e9 stands in for a side the ray runs
    // parallel to, avoiding a division by almost zero.
    float t = std::min(std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f,
                       std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f);
    return r.center() + d * t;
}

}  // namespace

Rect Image::fitted(Rect r, const Texture& t) const {
    if (!preserveAspect || t.width() <= 0 || t.height() <= 0) return r;
    // The smaller ratio wins so that both sides fit: a 100x50 texture in a 200x200 rect gets s = 2
    // and is drawn at 200x100.
    float s = std::min(r.w / float(t.width()), r.h / float(t.height()));
    Vec2 size{float(t.width()) * s, float(t.height()) * s};
    return Rect::fromCenter(r.center(), size);
}

void Image::drawLinear(Renderer& r, const Texture& t, Rect d, float f, Color c) const {
    bool end = fillOrigin == FillOrigin::End;
    float tw = float(t.width()), th = float(t.height());
    if (fillMethod == FillMethod::Horizontal) {
        // Destination and source are cut by the same fraction. With End and f = 0.25, a bar 200
        // wide shows the last quarter of the texture in its rightmost 50.
        float w = d.w * f;
        Rect dest{end ? d.right() - w : d.x, d.y, w, d.h};
        r.drawTexture(t, dest, {end ? tw * (1 - f) : 0, 0, tw * f, th}, c);
    } else {
        // Vertical bars grow upwards from the bottom, like a gauge filling.
        float h = d.h * f;
        Rect dest{d.x, end ? d.y : d.bottom() - h, d.w, h};
        r.drawTexture(t, dest, {0, end ? 0 : th * (1 - f), tw, th * f}, c);
    }
}

void Image::drawRadial(Renderer& r, const Texture& t, Rect d, float f, Color c) const {
    bool ccw = fillOrigin == FillOrigin::End;
    float end = f * 2 * kPi;
    // The fan's rim follows the rect's border; the corners are vertices so the edges stay straight.
    float corner = std::atan2(d.w / 2, d.h / 2);
    // Angles must stay in rising order, as each neighbouring pair makes one triangle with the
    // centre. A square at f = 0.25 gives 0, pi/4 and pi/2, so two triangles.
    std::vector<float> angles{0};
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    auto vertex = [&](Vec2 p) { return TexturedVertex{p, {(p.x - d.x) / d.w, (p.y - d.y) / d.h}}; };
    std::vector<TexturedVertex> v;
    for (size_t i = 1; i < angles.size(); ++i) {
        v.push_back(vertex(d.center()));
        v.push_back(vertex(borderPoint(d, angles[i - 1], ccw)));
        v.push_back(vertex(borderPoint(d, angles[i], ccw)));
    }
    r.drawTriangles(t, v, c);
}

void Image::draw(Renderer& r, const UIFrame& frame) {
    const Texture& t = texture ? *texture : *Texture::whitePixel();
    Rect d = fitted(frame.rect, t);
    if (d.w <= 0 || d.h <= 0) return;
    Color c = multiply(color, frame.tint);
    float f = fillMethod == FillMethod::None ? 1.0f : clamp01(fillAmount);
    if (f <= 0) return;
    if (f >= 1)
        r.drawTexture(t, d, c);
    else if (fillMethod == FillMethod::Radial)
        drawRadial(r, t, d, f, c);
    else
        drawLinear(r, t, d, f, c);
}

}  // namespace eng
