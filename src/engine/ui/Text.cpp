/*
 * Sets a string in its element's rect and draws it. place() turns reference sizes into whole
 * output pixels, shrinks the style if asked, has the text rasterised and aligns the result; draw()
 * only paints what place() returns, so measuring and drawing agree.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/render/Renderer.hpp"

namespace eng {

namespace {

// Column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom) of an alignment.
int column(TextAlign a) {
    // Relies on TextAlign being declared row by row, three to a row: BottomLeft is 6, so column 0
    // and row 2.
    return int(a) % 3;
}
int row(TextAlign a) {
    return int(a) / 3;
}

LineAlign lineAlign(TextAlign a) {
    static constexpr LineAlign byColumn[] = {LineAlign::Left, LineAlign::Center, LineAlign::Right};
    return byColumn[column(a)];
}

}  // namespace

void Text::fitOnOneLine(TextRenderer& fonts, TextStyle& style, const UIFrame& f) const {
    // The outline sticks out on both sides of the line.
    const float room = f.rect.w - 2.0f * float(style.outlinePx);
    const int smallest =
        std::max(1, int(std::lround(std::max(minFontSize * f.scale, f.smallestTextPx))));
    // Glyph widths do not scale exactly with the size, so a second look settles the last pixel.
    for (int pass = 0; pass < 3 && style.pixelSize > smallest; ++pass) {
        int width = fonts.lineWidth(text, style);
        if (width <= 0 || float(width) <= room) return;
        int next = int(float(style.pixelSize) * room / float(width));
        style.pixelSize = std::max(smallest, std::min(next, style.pixelSize - 1));
        // The outline thins in proportion to the text, but not below one pixel. place() has
        // already ruled out a `fontSize` of 0, which is divided by here.
        if (style.outlinePx > 0)
            style.outlinePx =
                std::max(1, int(std::lround(outlineWidth * f.scale * float(style.pixelSize) /
                                            (fontSize * f.scale))));
    }
}

TextPlacement Text::place(TextRenderer& fonts, const UIFrame& f) const {
    TextPlacement p;
    if (text.empty() || fontSize <= 0) return p;
    TextStyle& style = p.style;
    // A `fontSize` of 16 at scale 0.5 would be 8 pixels; a floor of 10 raises it to 10.
    style.pixelSize = std::max(1, int(std::lround(std::max(fontSize * f.scale, f.smallestTextPx))));
    style.bold = bold;
    style.outlinePx = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * f.scale))) : 0;
    style.wrapWidthPx = wrap && !shrinkToFit ? std::max(1, int(f.rect.w)) : 0;
    style.lineAlign = lineAlign(align);
    if (shrinkToFit) fitOnOneLine(fonts, style, f);
    p.image = fonts.render(text, style);
    if (!p.image) return p;
    Vec2 size = p.image->fill->size();
    // Left, centre and right take none, half and all of the slack. Text larger than the rect has
    // negative slack, so centred text overhangs both sides equally.
    float slackX = f.rect.w - size.x, slackY = f.rect.h - size.y;
    // Whole pixels keep the glyphs as crisp as they were rasterised.
    p.ink = {std::round(f.rect.x + slackX * float(column(align)) / 2),
             std::round(f.rect.y + slackY * float(row(align)) / 2), size.x, size.y};
    return p;
}

void Text::draw(Renderer& r, const UIFrame& f) {
    const TextPlacement p = place(r.text(), f);
    const TextImage* image = p.image;
    if (!image) return;
    const Vec2 size = p.ink.size();
    const float x = p.ink.x, y = p.ink.y;
    if (image->outline) {
        // Drawn before the fill, which lies on top, and shifted by its thickness so that the two
        // line up.
        auto o = float(image->outlinePx);
        r.drawTexture(*image->outline,
                      {x - o, y - o, image->outline->size().x, image->outline->size().y},
                      multiply(outlineColor, f.tint));
    }
    r.drawTexture(*image->fill, {x, y, size.x, size.y}, multiply(color, f.tint));
}

}  // namespace eng
