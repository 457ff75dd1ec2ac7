#include "engine/render/TextureBake.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.hpp"

namespace eng {

namespace {

constexpr float kSmallSprite = 32;

// Premultiplied colour, so that averaging weighs each texel's colour by its coverage.
std::vector<float> premultiplied(const Texture& t) {
    const size_t n = size_t(t.width()) * size_t(t.height());
    std::vector<float> out(n * 4);
    const uint8_t* p = t.data();
    for (size_t i = 0; i < n; ++i) {
        float a = float(p[i * 4 + 3]) / 255.0f;
        for (size_t c = 0; c < 3; ++c) out[i * 4 + c] = float(p[i * 4 + c]) / 255.0f * a;
        out[i * 4 + 3] = a;
    }
    return out;
}

// Averages `count` lines of `from` texels (texel k of line l at l * lineStep + k * step) down to
// `to` texels each, by the share of every source texel that each output texel covers.
std::vector<float> shrinkAxis(const std::vector<float>& in, int from, int to, int count,
                              bool alongRows) {
    std::vector<float> out(size_t(to) * size_t(count) * 4);
    const float scale = float(from) / float(to);
    for (int line = 0; line < count; ++line) {
        for (int o = 0; o < to; ++o) {
            float start = float(o) * scale, end = start + scale;
            float sum[4] = {0, 0, 0, 0};
            for (int k = int(start); k < from && float(k) < end; ++k) {
                float w = std::min(end, float(k + 1)) - std::max(start, float(k));
                size_t at = alongRows ? (size_t(line) * size_t(from) + size_t(k)) * 4
                                      : (size_t(k) * size_t(count) + size_t(line)) * 4;
                for (size_t c = 0; c < 4; ++c) sum[c] += in[at + c] * w;
            }
            size_t put = alongRows ? (size_t(line) * size_t(to) + size_t(o)) * 4
                                   : (size_t(o) * size_t(count) + size_t(line)) * 4;
            for (size_t c = 0; c < 4; ++c) out[put + c] = sum[c] / scale;
        }
    }
    return out;
}

Pixels shrunk(const Texture& t, int width, int height) {
    std::vector<float> p = premultiplied(t);
    if (width < t.width()) p = shrinkAxis(p, t.width(), width, t.height(), true);
    if (height < t.height()) p = shrinkAxis(p, t.height(), height, width, false);
    Pixels out{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (size_t i = 0; i < out.rgba.size() / 4; ++i) {
        float a = p[i * 4 + 3];
        for (size_t c = 0; c < 3; ++c) out.rgba[i * 4 + c] = a > 0 ? byte(p[i * 4 + c] / a) : 0;
        out.rgba[i * 4 + 3] = byte(a);
    }
    return out;
}

void mirror(Pixels& p, Mirror m) {
    const size_t row = size_t(p.width) * 4;
    if (m.y)
        for (int y = 0; y < p.height / 2; ++y)
            std::swap_ranges(p.rgba.begin() + long(size_t(y) * row),
                             p.rgba.begin() + long(size_t(y + 1) * row),
                             p.rgba.begin() + long(size_t(p.height - 1 - y) * row));
    if (m.x)
        for (int y = 0; y < p.height; ++y) {
            uint8_t* line = p.rgba.data() + size_t(y) * row;
            for (int a = 0, b = p.width - 1; a < b; ++a, --b) {
                uint8_t tmp[4];
                std::memcpy(tmp, line + size_t(a) * 4, 4);
                std::memcpy(line + size_t(a) * 4, line + size_t(b) * 4, 4);
                std::memcpy(line + size_t(b) * 4, tmp, 4);
            }
        }
}

void tint(Pixels& p, uint32_t rgba) {
    if (rgba == 0xFFFFFFFF) return;
    const unsigned k[4] = {rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF};
    for (size_t i = 0; i < p.rgba.size(); ++i)
        p.rgba[i] = uint8_t((unsigned(p.rgba[i]) * k[i % 4] + 127) / 255);
}

}  // namespace

Pixels bake(const Texture& t, const Variant& v) {
    int w = v.width > 0 && v.width < t.width() ? v.width : t.width();
    int h = v.height > 0 && v.height < t.height() ? v.height : t.height();
    Pixels p;
    if (w < t.width() || h < t.height()) {
        p = shrunk(t, w, h);
    } else {
        p = {w, h, std::vector<uint8_t>(t.data(), t.data() + size_t(w) * size_t(h) * 4)};
    }
    mirror(p, v.mirror);
    tint(p, v.tint);
    return p;
}

int bakedSide(int side, float shown) {
    if (side <= 1 || !(shown > 0)) return 0;
    // Small sprites (drops of a spray, by the hundred at as many sizes) take whole octaves: the
    // few copies serve them all, and at that size a step more or less does not show.
    const float stepsPerOctave = shown < kSmallSprite ? 1 : 8;
    float steps = std::round(-stepsPerOctave * std::log2(shown / float(side)));
    if (steps <= 0) return 0;
    return std::max(1, int(std::lround(float(side) * std::exp2(-steps / stepsPerOctave))));
}

}  // namespace eng
