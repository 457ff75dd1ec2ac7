#include "engine/render/SoftwareBlit.hpp"

#include <algorithm>

namespace eng {

namespace {

inline uint32_t channel(uint32_t p, int shift) {
    return (p >> shift) & 0xFF;
}

// floor(t / 255) for t up to 255 * 255, on the two 16-bit halves of a word at once.
inline uint32_t floorDiv255Pairs(uint32_t t) {
    return ((t + 0x00010001 + ((t >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// Any tint: each channel on its own, as SDL writes it.
void blendRowTinted(const uint32_t* src, uint32_t* dst, int n, const uint32_t mod[4]) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = src[i];
        const uint32_t a = channel(p, 24) * mod[3] / 255;
        if (a == 0) continue;  // leaves the pixel as the sums below would
        uint32_t r = channel(p, 16) * mod[0] / 255, g = channel(p, 8) * mod[1] / 255,
                 b = channel(p, 0) * mod[2] / 255;
        if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
        const uint32_t d = dst[i], keep = 255 - a;
        dst[i] = (a + keep * channel(d, 24) / 255) << 24 | (r + keep * channel(d, 16) / 255) << 16 |
                 (g + keep * channel(d, 8) / 255) << 8 | (b + keep * channel(d, 0) / 255);
    }
}

// An opacity alone (a white tint leaves the colours as they are): the same sums, two channels
// in each multiplication.
void blendRowFaded(const uint32_t* src, uint32_t* dst, int n, uint32_t opacity) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = src[i];
        // No test for a transparent texel: without one the loop is vectorised, and with a zero
        // the sums leave the pixel as it is.
        const uint32_t a = channel(p, 24) * opacity / 255;
        const uint32_t d = dst[i], keep = 255 - a;
        // Red and blue, then green and alpha, each pair premultiplied by a and added to what
        // is there times 255 - a.
        uint32_t rb = floorDiv255Pairs((p & 0x00FF00FF) * a);
        uint32_t g = floorDiv255Pairs(((p >> 8) & 0xFF) * a);
        uint32_t rbOut = rb + floorDiv255Pairs((d & 0x00FF00FF) * keep);
        uint32_t agOut = (a << 16 | g) + floorDiv255Pairs(((d >> 8) & 0x00FF00FF) * keep);
        dst[i] = rbOut | agOut << 8;
    }
}

// (t + 128 + (t + 128) / 256) / 256 is t / 255 rounded, for t up to 255 * 255; here on the two
// 16-bit halves of a word at once.
inline uint32_t divide255Pairs(uint32_t t) {
    t += 0x00800080;
    return ((t + ((t >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

}  // namespace

void blendFill(const PixelRows& dst, int x0, int y0, int x1, int y1, uint32_t color,
               uint8_t alpha) {
    const uint32_t a = alpha, keep = 255 - a;
    const uint32_t low = (color & 0x00FF00FF) * a, high = ((color >> 8) & 0x00FF00FF) * a;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst.pixels + size_t(y) * size_t(dst.pitch));
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = row[x];
            row[x] = divide255Pairs((p & 0x00FF00FF) * keep + low) |
                     divide255Pairs(((p >> 8) & 0x00FF00FF) * keep + high) << 8;
        }
    }
}

void blendModulated(const PixelRows& src, const PixelRows& dst, int x, int y,
                    const uint8_t rgba[4]) {
    int sx = 0, sy = 0, w = src.width, h = src.height;
    if (x < 0) sx = -x, w += x, x = 0;
    if (y < 0) sy = -y, h += y, y = 0;
    w = std::min(w, dst.width - x), h = std::min(h, dst.height - y);
    if (w <= 0 || h <= 0) return;
    const uint32_t mod[4] = {rgba[0], rgba[1], rgba[2], rgba[3]};
    const bool white = (rgba[0] & rgba[1] & rgba[2]) == 255;
    for (int row = 0; row < h; ++row) {
        const auto* s =
            reinterpret_cast<const uint32_t*>(src.pixels + size_t(sy + row) * size_t(src.pitch)) +
            sx;
        auto* d = reinterpret_cast<uint32_t*>(dst.pixels + size_t(y + row) * size_t(dst.pitch)) + x;
        if (white)
            blendRowFaded(s, d, w, mod[3]);
        else
            blendRowTinted(s, d, w, mod);
    }
}

}  // namespace eng
