/*
 * Draws a filled panel with an optional border. draw scales the sizes to output pixels, then sends
 * square corners to drawSquare as plain rects and rounded ones through baked, which keeps a single
 * texture and repaints it when the key changes.
 */
#include "engine/ui/Panel.hpp"

#include <cmath>

#include "engine/render/Renderer.hpp"

namespace eng {

void Panel::drawSquare(Renderer& r, const UIFrame& f, float b) const {
    Rect o = f.rect;
    // A border is at most half the shorter side: 15 on a 100x20 panel becomes 10, so opposite
    // strips meet without crossing.
    b = std::min(b, std::min(o.w, o.h) / 2);
    r.fillRect(o.inset(b), multiply(color, f.tint));
    if (b <= 0) return;
    Color bc = multiply(borderColor, f.tint);
    r.fillRect({o.x, o.y, o.w, b}, bc);
    r.fillRect({o.x, o.bottom() - b, o.w, b}, bc);
    // The side strips start below the top one and end above the bottom one, so a translucent
    // border is not blended twice at the corners.
    r.fillRect({o.x, o.y + b, b, o.h - 2 * b}, bc);
    r.fillRect({o.right() - b, o.y + b, b, o.h - 2 * b}, bc);
}

const Texture& Panel::baked(const BakeKey& k) {
    if (bakedTexture_ && bakedKey_ == k) return *bakedTexture_;
    bakedKey_ = k;
    bakedTexture_ = Texture::make("panel", k.w, k.h);
    Shape outer = Shape::roundedRect({0, 0, float(k.w), float(k.h)}, k.radius);
    bakedTexture_->fill(outer.inset(k.border), k.color);
    if (k.border > 0) bakedTexture_->stroke(outer, k.border, k.borderColor, StrokeAlign::Inside);
    return *bakedTexture_;
}

void Panel::draw(Renderer& r, const UIFrame& f) {
    if (f.rect.w <= 0 || f.rect.h <= 0) return;
    float border = std::max(0.0f, borderWidth * f.scale);
    float radius = std::max(0.0f, cornerRadius * f.scale);
    if (radius < 0.5f) {
        drawSquare(r, f, border);
        return;
    }
    // Baked at the exact pixel size and drawn pixel-aligned, so edges stay sharp.
    Rect px{std::round(f.rect.x), std::round(f.rect.y), std::round(f.rect.w), std::round(f.rect.h)};
    if (px.w < 1 || px.h < 1) return;
    const Texture& t = baked({int(px.w), int(px.h), radius, border, color, borderColor});
    // The tint is applied here and kept out of the key, so a hover or press does not repaint the
    // texture.
    r.drawTexture(t, px, f.tint);
}

}  // namespace eng
