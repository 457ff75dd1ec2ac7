/*
 * Builds and edits an RGBA8 image in memory, four bytes a pixel in one row-by-row buffer whose
 * size is fixed at construction. Colours arrive as floats, become bytes through `toPx`, and are
 * then either stored outright or composited in integers by `blendOver`. Edits to the pixels or the
 * sampling mode end up raising the version, which tells a renderer holding a copy to upload again.
 * Pixel access outside the image is ignored, or reads as transparent.
 */
#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <atomic>

#include "engine/Log.hpp"

namespace eng {

namespace {

// Larger than any texture the game paints; guards against a bad size from data or a typo.
constexpr int kMaxSide = 8192;

// Rounds to nearest; the painter calls this for every pixel it writes, where libm's lround was
// a tenth of a cold start.
uint8_t toByte(float v) {
    return uint8_t(clamp01(v) * 255.0f + 0.5f);
}

// t / 255 rounded to nearest, for t up to 255 * 255 * 2.
inline uint32_t div255(uint32_t t) {
    // Exact without a division: for 65025 (255 * 255), 65153 >> 8 is 254, and (65153 + 254) >> 8
    // gives 255.
    return (t + 128 + ((t + 128) >> 8)) >> 8;
}

// A bad side is logged and clamped instead of failing, so the buffer always has at least one pixel
// and the sides can be divided by.
int checkedSide(int side, const std::string& name) {
    if (side >= 1 && side <= kMaxSide) return side;
    Log::error("Texture '" + name + "': side " + std::to_string(side) + " is outside 1.." +
               std::to_string(kMaxSide) + "; using " + (side < 1 ? "1" : std::to_string(kMaxSide)));
    return side < 1 ? 1 : kMaxSide;
}

}  // namespace

uint64_t Texture::nextId() {
    static std::atomic<uint64_t> counter{1};
    return counter++;
}

// Members are initialised in declaration order: `name_` must come before the sides, whose check
// logs it, and the sides before the buffer sized from them.
Texture::Texture(std::string name, int width, int height, Color fillColor)
    : name_(std::move(name)),
      width_(checkedSide(width, name_)),
      height_(checkedSide(height, name_)),
      pixels_(size_t(width_) * size_t(height_) * 4),
      id_(nextId()) {
    fill(fillColor);
}

std::shared_ptr<Texture> Texture::make(std::string name, int width, int height, Color fillColor) {
    return std::make_shared<Texture>(std::move(name), width, height, fillColor);
}

std::shared_ptr<Texture> Texture::fromSurface(std::string name, SDL_Surface* surface) {
    SDL_Surface* rgba =
        surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) {
        Log::error("Texture '" + name + "' could not be read from a surface: " + SDL_GetError());
        return make(std::move(name), 1, 1);
    }
    auto texture = make(std::move(name), rgba->w, rgba->h);
    // The sides differ when `make` had to clamp them; the rows would not line up then, so the
    // texture stays transparent.
    if (texture->width_ == rgba->w && texture->height_ == rgba->h) {
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        // Copied by row because a surface's pitch may be larger than its width * 4.
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(src + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4,
                        texture->pixels_.data() + size_t(y) * size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return texture;
}

const std::shared_ptr<const Texture>& Texture::whitePixel() {
    static const std::shared_ptr<const Texture> white = [] {
        auto t = make("white", 1, 1, Color::white());
        t->setSmooth(false);
        return t;
    }();
    return white;
}

Texture& Texture::setPivot(Vec2 normalized) {
    pivot_ = normalized;
    return *this;
}

Texture& Texture::setPivotPixels(Vec2 pixels) {
    return setPivot({pixels.x / float(width_), pixels.y / float(height_)});
}

Texture& Texture::setSmooth(bool smooth) {
    // `TextureCache` sets the scale mode only while uploading, so a real change has to count as a
    // new version; setting the same value costs no upload.
    if (smooth_ != smooth) touch();
    smooth_ = smooth;
    return *this;
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Texture::Px Texture::toPx(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Texture& Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return *this;
    Px px = toPx(c);
    uint8_t* p = at(x, y);
    p[0] = px.r, p[1] = px.g, p[2] = px.b, p[3] = px.a;
    touch();
    return *this;
}

// Source over, straight alpha: out = s + d (1 - s) in alpha, and the colours weighed by the
// alpha each brings, all scaled by 255 * 255 so that it stays in integers.
void Texture::blendOver(uint8_t* p, Px s, int coverage) {
    const uint32_t a = coverage >= 255 ? s.a : div255(uint32_t(s.a) * uint32_t(coverage));
    if (a == 0) return;
    const uint32_t d = p[3];
    // Nothing to mix: the source hides the pixel, or the pixel is fully transparent and its colour
    // must not bleed in.
    if (a == 255 || d == 0) {
        p[0] = s.r, p[1] = s.g, p[2] = s.b, p[3] = uint8_t(a);
        return;
    }
    // White at a = 128 over opaque black: under = 32385 and total = 65025, so each colour becomes
    // 128 and the alpha stays 255. `total` cannot be zero, as a is at least 1 here.
    const uint32_t under = d * (255 - a), total = a * 255 + under;
    auto mix = [&](uint32_t sc, uint32_t dc) {
        return uint8_t((sc * a * 255 + dc * under + total / 2) / total);
    };
    p[0] = mix(s.r, p[0]), p[1] = mix(s.g, p[1]), p[2] = mix(s.b, p[2]);
    p[3] = uint8_t(div255(total));
}

Texture& Texture::blendPixel(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return *this;
    blendOver(at(x, y), toPx(c), toByte(coverage));
    touch();
    return *this;
}

Texture& Texture::fill(Color c) {
    const Px px = toPx(c);
    const uint8_t bytes[4] = {px.r, px.g, px.b, px.a};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy_n(bytes, 4, &pixels_[i]);
    touch();
    return *this;
}

Texture& Texture::verticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // The first row is exactly `top` and the last exactly `bottom`; with 5 rows, row 1 has t =
        // 0.25. A single row takes `top`, avoiding a division by zero.
        float t = height_ > 1 ? float(y) / float(height_ - 1) : 0;
        Px px = toPx({lerp(top.r, bottom.r, t), lerp(top.g, bottom.g, t), lerp(top.b, bottom.b, t),
                      lerp(top.a, bottom.a, t)});
        const uint8_t bytes[4] = {px.r, px.g, px.b, px.a};
        for (int x = 0; x < width_; ++x) std::copy_n(bytes, 4, at(x, y));
    }
    touch();
    return *this;
}

}  // namespace eng
