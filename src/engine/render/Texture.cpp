/*
 * Holds the basic pixel work of an image in memory: creation, copying from an SDL surface, single
 * pixels, whole fills and gradients. Changes to pixels or to the filtering raise the version
 * through touch(), which is how a renderer learns that its copy is stale. Pixel access is
 * bounds-checked, so painting may run over the edges without harm to the buffer.
 */
#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <atomic>

#include "engine/Log.hpp"

namespace eng {

namespace {

// Larger than any texture the game paints; guards against a bad size from data or a typo.
constexpr int kMaxSide = 8192;

uint8_t toByte(float v) {
    return uint8_t(std::lround(clamp01(v) * 255.0f));
}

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

// The initialisers rely on the declaration order of the members: name_ comes before the sides that
// may log it, and the sides, already clamped, before the pixel count.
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
    // The sizes differ when checkedSide() had to clamp, for example for a surface 9000 texels
    // wide. The copy is then skipped and the texture stays transparent, because the rows would not
    // fit its buffer.
    if (texture->width_ == rgba->w && texture->height_ == rgba->h) {
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        // Rows are copied one at a time because the surface's pitch may be larger than width * 4.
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
    // The pivot is not part of the uploaded picture, so the version stays as it is.
    pivot_ = normalized;
    return *this;
}

Texture& Texture::setPivotPixels(Vec2 pixels) {
    return setPivot({pixels.x / float(width_), pixels.y / float(height_)});
}

Texture& Texture::setSmooth(bool smooth) {
    // No pixel changes here, but the version must still rise for a renderer to take up the new
    // filtering.
    if (smooth_ != smooth) touch();
    smooth_ = smooth;
    return *this;
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Texture& Texture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return *this;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = toByte(c.r), p[1] = toByte(c.g), p[2] = toByte(c.b), p[3] = toByte(c.a);
    touch();
    return *this;
}

Texture& Texture::blendPixel(int x, int y, Color c, float coverage) {
    float sa = clamp01(c.a) * clamp01(coverage);
    if (sa <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return *this;
    Color d = pixel(x, y);
    // Source over in straight alpha: the colours are weighted by their alphas and divided by the
    // resulting one, which is at least sa and so above 0. Red at alpha 0.5 over a transparent
    // pixel stays full red at 0.5; over opaque blue it gives half red, half blue at alpha 1.
    float outA = sa + d.a * (1 - sa);
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1 - sa)) / outA; };
    return setPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

Texture& Texture::fill(Color c) {
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy_n(px, 4, &pixels_[i]);
    touch();
    return *this;
}

Texture& Texture::verticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // The first row is exactly top and the last exactly bottom; three rows get t = 0, 0.5 and
        // 1. A single row takes top.
        float t = height_ > 1 ? float(y) / float(height_ - 1) : 0;
        Color c{lerp(top.r, bottom.r, t), lerp(top.g, bottom.g, t), lerp(top.b, bottom.b, t),
                lerp(top.a, bottom.a, t)};
        for (int x = 0; x < width_; ++x) setPixel(x, y, c);
    }
    return *this;
}

}  // namespace eng
