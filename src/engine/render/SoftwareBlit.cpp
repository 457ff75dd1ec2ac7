#include "engine/render/SoftwareBlit.hpp"

#include <algorithm>

namespace eng {

namespace {

inline uint32_t channel(uint32_t p, int shift) {
    return (p >> shift) & 0xFF;
}

void blendRow(const uint32_t* src, uint32_t* dst, int n, const uint32_t mod[4]) {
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

}  // namespace

void blendModulated(const PixelRows& src, const PixelRows& dst, int x, int y,
                    const uint8_t rgba[4]) {
    int sx = 0, sy = 0, w = src.width, h = src.height;
    if (x < 0) sx = -x, w += x, x = 0;
    if (y < 0) sy = -y, h += y, y = 0;
    w = std::min(w, dst.width - x), h = std::min(h, dst.height - y);
    if (w <= 0 || h <= 0) return;
    const uint32_t mod[4] = {rgba[0], rgba[1], rgba[2], rgba[3]};
    for (int row = 0; row < h; ++row) {
        const auto* s =
            reinterpret_cast<const uint32_t*>(src.pixels + size_t(sy + row) * size_t(src.pitch)) +
            sx;
        auto* d = reinterpret_cast<uint32_t*>(dst.pixels + size_t(y + row) * size_t(dst.pitch)) + x;
        blendRow(s, d, w, mod);
    }
}

}  // namespace eng
