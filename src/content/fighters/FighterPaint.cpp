/*
 * Supplies the colour, outline and layering steps from which the fighter pictures are built.
 * Shapes are filled and then edged in ink, while patterned layers are painted on a scratch texture
 * and copied through a shape's coverage. All coordinates are texture pixels with y down, and later
 * calls paint over earlier ones.
 */
#include "content/fighters/FighterPaint.hpp"

#include <algorithm>

#include <cmath>

namespace content::paint {

using eng::Color;
using eng::Vec2;

Color shade(Color c, float k) {
    // Below 1 the channels are scaled; above 1 the excess is the share of white, so 1.35 mixes in
    // 35% and 2 or more gives white. Alpha is kept.
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    float t = std::min(1.0f, k - 1);
    return mix(c, Color::white().withAlpha(c.a), t);
}

Color mix(Color a, Color b, float t) {
    return {eng::lerp(a.r, b.r, t), eng::lerp(a.g, b.g, t), eng::lerp(a.b, b.b, t),
            eng::lerp(a.a, b.a, t)};
}

std::vector<Vec2> arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int count) {
    std::vector<Vec2> points;
    for (int k = 0; k < count; ++k) {
        // Both end angles are included. A count of 1 gives just the start and avoids dividing by
        // zero.
        float t = count > 1 ? float(k) / float(count - 1) : 0;
        float a = eng::lerp(fromDegrees, toDegrees, t) * eng::kDegToRad;
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return points;
}

void inked(eng::Texture& t, const eng::Shape& shape, Color fill, float line) {
    t.fill(shape, fill);
    t.stroke(shape, line, kInk);
}

std::vector<Vec2> star(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k) {
        float a = (-90 + 36 * float(k)) * eng::kDegToRad;
        float r = k % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

void bruise(eng::Texture& t, Vec2 at, Vec2 radii) {
    t.ellipse(at, radii, Color::rgb(0x7B3F8C, 0.55f));
    t.ellipse(at + Vec2{radii.x * 0.15f, 0}, radii * 0.55f, Color::rgb(0x4A2360, 0.6f));
    t.ellipse(at - Vec2{radii.x * 0.3f, radii.y * 0.3f}, radii * 0.3f, Color::rgb(0xC7A43A, 0.35f));
}

void scratch(eng::Texture& t, Vec2 from, Vec2 to) {
    // A vector at right angles to the scratch, 4 pixels long whatever the size of the art.
    Vec2 across = Vec2{to.y - from.y, from.x - to.x}.normalized() * 4;
    for (int k = -1; k <= 1; ++k)
        t.line(from + across * float(k), to + across * float(k), 2, Color::rgb(0xC62828, 0.85f));
}

void clipped(eng::Texture& t, const eng::Shape& clip,
             const std::function<void(eng::Texture&)>& layer) {
    // Same size as the target, so the layer can use the target's own coordinates.
    eng::Texture l("clip", t.width(), t.height());
    layer(l);
    eng::Rect b = clip.bounds();
    for (int y = std::max(0, int(b.y)); y < std::min(t.height(), int(b.bottom()) + 1); ++y)
        for (int x = std::max(0, int(b.x)); x < std::min(t.width(), int(b.right()) + 1); ++x) {
            // Measured at the pixel's centre: coverage is 1 from half a pixel inside the edge, 0.5
            // on it and 0 from half a pixel outside, which smooths the cut.
            float cover = eng::clamp01(0.5f - clip.distance({float(x) + 0.5f, float(y) + 0.5f}));
            Color c = l.pixel(x, y);
            if (cover > 0 && c.a > 0) t.blendPixel(x, y, c, cover);
        }
}

void backShade(eng::Texture& t, const eng::Shape& shape, eng::Rect r, Color base) {
    clipped(t, shape, [&](eng::Texture& l) {
        l.rect({r.x, r.y, r.w * 0.28f, r.h}, shade(base, 0.86f));
    });
}

}  // namespace content::paint
