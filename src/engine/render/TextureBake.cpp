/*
 * Makes ready-to-blit copies of a texture: mirrored, cropped, resized and tinted on the CPU.
 * bake() runs these steps in that fixed order on its own copy of the pixels, so the source texture
 * is left alone. bakedSide() picks the size for a copy, rounding the shown size to a coarse scale
 * of steps so that nearby sizes share one copy. Its 0 matches the 0 in a variant's width or
 * height, which keeps the picture's own size.
 */
#include "engine/render/TextureBake.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.hpp"

namespace eng {

namespace {

constexpr float kSmallSprite = 32;
constexpr int kMaxBakedSide = 4096;

// Premultiplied colour, so that averaging weighs each texel's colour by its coverage.
std::vector<float> premultiplied(const Pixels& in) {
    const size_t n = size_t(in.width) * size_t(in.height);
    std::vector<float> out(n * 4);
    const uint8_t* p = in.rgba.data();
    for (size_t i = 0; i < n; ++i) {
        float a = float(p[i * 4 + 3]) / 255.0f;
        for (size_t c = 0; c < 3; ++c) out[i * 4 + c] = float(p[i * 4 + c]) / 255.0f * a;
        out[i * 4 + 3] = a;
    }
    return out;
}

// Resizes `count` lines of `from` texels (along rows, or down columns) to `to` texels each:
// smaller by the share of every source texel that each output texel covers, larger by linear
// interpolation between texel centres.
std::vector<float> resizeAxis(const std::vector<float>& in, int from, int to, int count,
                              bool alongRows) {
    std::vector<float> out(size_t(to) * size_t(count) * 4);
    const float scale = float(from) / float(to);
    // Finds texel k of a line in the input. Down columns, a line is one column and count is the
    // row width, so neighbouring texels lie count apart.
    auto at = [&](int line, int k) {
        return alongRows ? (size_t(line) * size_t(from) + size_t(k)) * 4
                         : (size_t(k) * size_t(count) + size_t(line)) * 4;
    };
    for (int line = 0; line < count; ++line) {
        for (int o = 0; o < to && to > from; ++o) {
            // Maps the centre of the output texel to the input and clamps it at the edges. From 2
            // to 4 texels, u is 0, 0.25, 0.75 and 1. The last one uses k = 0 with f = 1, since k
            // stops at from - 2 so that k + 1 stays inside the line.
            float u = std::clamp((float(o) + 0.5f) * scale - 0.5f, 0.0f, float(from - 1));
            int k = std::min(int(u), from - 2 < 0 ? 0 : from - 2);
            float f = from > 1 ? u - float(k) : 0;
            size_t a = at(line, k), b = at(line, std::min(k + 1, from - 1));
            size_t put = alongRows ? (size_t(line) * size_t(to) + size_t(o)) * 4
                                   : (size_t(o) * size_t(count) + size_t(line)) * 4;
            for (size_t c = 0; c < 4; ++c) out[put + c] = in[a + c] * (1 - f) + in[b + c] * f;
        }
        for (int o = 0; o < to && to <= from; ++o) {
            float start = float(o) * scale, end = start + scale;
            float sum[4] = {0, 0, 0, 0};
            // From 3 to 2 texels the scale is 1.5: the first output covers 0 to 1.5, so it takes
            // texel 0 with weight 1 and texel 1 with weight 0.5. The weights add up to the scale,
            // which is divided out below.
            for (int k = int(start); k < from && float(k) < end; ++k) {
                float w = std::min(end, float(k + 1)) - std::max(start, float(k));
                size_t texel = at(line, k);
                for (size_t c = 0; c < 4; ++c) sum[c] += in[texel + c] * w;
            }
            size_t put = alongRows ? (size_t(line) * size_t(to) + size_t(o)) * 4
                                   : (size_t(o) * size_t(count) + size_t(line)) * 4;
            for (size_t c = 0; c < 4; ++c) out[put + c] = sum[c] / scale;
        }
    }
    return out;
}

// Enlarging is SDL's own linear stretch, which is what the software renderer would have drawn
// without the copy, at a fraction of the cost of the float path below.
bool enlargedBySdl(const Pixels& in, Pixels& out) {
    // Both surfaces wrap the vectors' memory without copying it, so the stretch writes straight
    // into out, and freeing the surfaces leaves the pixels alone. The source is only read, in
    // spite of the cast.
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(in.rgba.data()), in.width,
                                           in.height, 32, in.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.rgba.data(), out.width, out.height, 32,
                                                         out.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return ok;
}

Pixels resized(const Pixels& in, int width, int height) {
    // The SDL path is for pictures that shrink on neither axis. If one side shrinks, or SDL fails,
    // the float path does the work.
    if (width >= in.width && height >= in.height && in.width > 1 && in.height > 1) {
        Pixels out{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
        if (enlargedBySdl(in, out)) return out;
    }
    std::vector<float> p = premultiplied(in);
    if (width != in.width) p = resizeAxis(p, in.width, width, in.height, true);
    // The rows already have their new width here, so the number of columns to resize is width, not
    // in.width.
    if (height != in.height) p = resizeAxis(p, in.height, height, width, false);
    Pixels out{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (size_t i = 0; i < out.rgba.size() / 4; ++i) {
        float a = p[i * 4 + 3];
        // Dividing by alpha goes back to straight colour. Opaque red averaged with a transparent
        // texel holds 0.5 red at alpha 0.5 and comes out as full red, not as a dark fringe. Alpha
        // 0 has no colour to recover.
        for (size_t c = 0; c < 3; ++c) out.rgba[i * 4 + c] = a > 0 ? byte(p[i * 4 + c] / a) : 0;
        out.rgba[i * 4 + 3] = byte(a);
    }
    return out;
}

void mirror(Pixels& p, Mirror m) {
    const size_t row = size_t(p.width) * 4;
    // Swapping stops at half the height, so rows are not swapped back; with an odd height the
    // middle row stays in place.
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
    // Adding 127 makes the division round to nearest: 200 * 128 gives 25727 / 255 = 100. The
    // tint's alpha scales only the alpha byte, as the colours are not premultiplied.
    for (size_t i = 0; i < p.rgba.size(); ++i)
        p.rgba[i] = uint8_t((unsigned(p.rgba[i]) * k[i % 4] + 127) / 255);
}

Pixels cropped(const Pixels& in, const int crop[4]) {
    // The rectangle is pulled inside the picture and keeps at least one texel: x = 60 with width
    // 10 in a 64-wide picture becomes width 4.
    int x = std::clamp(crop[0], 0, in.width - 1), y = std::clamp(crop[1], 0, in.height - 1);
    int w = std::clamp(crop[2], 1, in.width - x), h = std::clamp(crop[3], 1, in.height - y);
    Pixels out{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int row = 0; row < h; ++row)
        std::memcpy(out.rgba.data() + size_t(row) * size_t(w) * 4,
                    in.rgba.data() + (size_t(y + row) * size_t(in.width) + size_t(x)) * 4,
                    size_t(w) * 4);
    return out;
}

}  // namespace

Pixels bake(const Texture& t, const Variant& v) {
    Pixels p{t.width(), t.height(),
             std::vector<uint8_t>(t.data(), t.data() + size_t(t.width()) * size_t(t.height()) * 4)};
    // Mirroring comes first, so the crop is measured in the mirrored picture: with m.x set,
    // columns 0 to 15 of a 64-wide texture are its columns 63 down to 48.
    mirror(p, v.mirror);
    if (v.crop[2] > 0 && v.crop[3] > 0) p = cropped(p, v.crop);
    int w = v.width > 0 ? std::min(v.width, kMaxBakedSide) : p.width;
    int h = v.height > 0 ? std::min(v.height, kMaxBakedSide) : p.height;
    if (w != p.width || h != p.height) p = resized(p, w, h);
    tint(p, v.tint);
    return p;
}

int bakedSide(int side, float shown) {
    if (side <= 1 || !(shown > 0)) return 0;
    // Small sprites (drops of a spray, by the hundred at as many sizes) take whole octaves: the
    // few copies serve them all, and at that size a step more or less does not show.
    const float stepsPerOctave = shown < kSmallSprite ? 1 : 8;
    // Counts how many steps the shown size lies below the full one. Side 100 shown at 70 gives
    // 4.1, so 4 steps of an eighth octave and a copy of 71; side 64 shown at 20 gives 2 whole
    // octaves and 16. At 97 of 100 the count rounds to 0, and the full size serves.
    float steps = std::round(-stepsPerOctave * std::log2(shown / float(side)));
    if (steps <= 0) return 0;
    return std::max(1, int(std::lround(float(side) * std::exp2(-steps / stepsPerOctave))));
}

}  // namespace eng
