// The painter half of Texture: shapes, gradients, outlines and stamping.
#include <cmath>

#include "engine/render/Texture.hpp"

namespace eng {

namespace {

// All four channels, alpha included, are mixed as they are, not weighted by alpha: halfway from
// opaque red to transparent black is {0.5, 0, 0, 0.5}.
Color lerpColor(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Samples with bilinear filtering in premultiplied space, so transparent neighbours do not
// bleed their (meaningless) colour into the edge of the art.
Color sampleBilinear(const Texture& t, float u, float v) {
    // floor rather than a plain cast, because u and v go below zero at the left and top edges: u =
    // -0.25 must give x0 = -1 and fx = 0.75, while a cast would give 0 and a negative weight.
    int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    float fx = u - float(x0), fy = v - float(y0);
    float r = 0, g = 0, b = 0, a = 0;
    for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks the column and bit 1 the row. Clamping repeats the border texels, so a
        // sample at the rim never mixes in anything from beyond the texture.
        int x = std::clamp(x0 + (k & 1), 0, t.width() - 1);
        int y = std::clamp(y0 + (k >> 1), 0, t.height() - 1);
        float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        Color c = t.pixel(x, y);
        r += c.r * c.a * w, g += c.g * c.a * w, b += c.b * c.a * w, a += c.a * w;
    }
    // The sums are premultiplied, so they are divided by alpha on return; a sample with next to no
    // alpha has no colour to recover and would divide by zero.
    if (a <= 1e-6f) return {0, 0, 0, 0};
    return {r / a, g / a, b / a, a};
}

}  // namespace

// Turns a signed distance (negative inside) at each pixel centre into coverage: 1 from half a
// pixel inside the edge, 0.5 on it, 0 from half a pixel outside. `area` only limits the pixels
// visited, so it has to enclose everything distanceAt counts as inside.
template <class DistanceAt, class ColorAt>
void Texture::paintCoverage(Rect area, DistanceAt distanceAt, ColorAt colorAt) {
    int x0 = std::max(0, int(std::floor(area.x))), y0 = std::max(0, int(std::floor(area.y)));
    // Clipping to the texture lets a shape hang over its borders; an area wholly outside leaves
    // the loops nothing to do.
    int x1 = std::min(width_, int(std::ceil(area.right())));
    int y1 = std::min(height_, int(std::ceil(area.bottom())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float coverage = clamp01(0.5f - distanceAt(Vec2{float(x) + 0.5f, float(y) + 0.5f}));
            if (coverage > 0) blendPixel(x, y, colorAt(x, y), coverage);
        }
}

Texture& Texture::fill(const Shape& shape, Color c) {
    if (shape.empty()) return *this;
    paintCoverage(
        shape.bounds(), [&](Vec2 p) { return shape.distance(p); }, [&](int, int) { return c; });
    return *this;
}

Texture& Texture::fillGradient(const Shape& shape, Color top, Color bottom) {
    if (shape.empty()) return *this;
    Rect b = shape.bounds();
    paintCoverage(
        b, [&](Vec2 p) { return shape.distance(p); },
        [&](int, int y) {
            // Taken at the row's centre: over a height of 10 starting at 0, row 0 gets 0.05 and
            // row 9 gets 0.95. Shapes no taller than one pixel take the top colour alone.
            float t = b.h > 1 ? clamp01((float(y) + 0.5f - b.y) / b.h) : 0;
            return lerpColor(top, bottom, t);
        });
    return *this;
}

Texture& Texture::stroke(const Shape& shape, float width, Color c, StrokeAlign align) {
    if (shape.empty() || width <= 0) return *this;
    Rect b = shape.bounds();
    // How far the band reaches past the shape's own edge; without it the bounds would cut off the
    // outer part of the stroke.
    float grow =
        align == StrokeAlign::Inside ? 0 : (align == StrokeAlign::Center ? width / 2 : width);
    b = {b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow};
    paintCoverage(
        b,
        [&](Vec2 p) {
            float d = shape.distance(p);
            switch (align) {
                case StrokeAlign::Inside:
                    // Inside the shape but no deeper than `width`. With width 3, d = -1 gives -1
                    // (painted) and d = -5 gives 2 (left alone).
                    return std::max(d, -d - width);
                case StrokeAlign::Outside:
                    return std::max(-d, d - width);
                case StrokeAlign::Center:
                    break;
            }
            return std::fabs(d) - width / 2;
        },
        [&](int, int) { return c; });
    return *this;
}

// Builds a white picture whose alpha is this texture's alpha grown by `radius`. Where discs
// overlap the strongest value wins; adding them up would thicken soft edges.
Texture Texture::dilatedSilhouette(float radius, int padding) const {
    padding = std::max(0, padding);
    Texture out(name_ + ":silhouette", width_ + 2 * padding, height_ + 2 * padding);
    radius = std::max(0.0f, radius);
    // Each opaque source pixel spreads its alpha over a disc whose rim is anti-aliased.
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    // The half pixel makes room for the soft rim: with radius 2, a tap at distance 2 weighs 0.5
    // and one at distance 1 the full 1.
    int reach = int(std::ceil(radius + 0.5f));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            float w = clamp01(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)));
            if (w > 0) taps.push_back({dx, dy, w});
        }
    std::vector<float> alpha(size_t(out.width_) * size_t(out.height_), 0.0f);
    auto alphaAt = [this](int x, int y) {
        return pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4 + 3];
    };
    // A pixel whose eight neighbours are all at least as opaque spreads nothing beyond itself
    // that they do not outdo: towards any other pixel one of them is nearer. Inside the art
    // that is nearly every pixel, so only the edge pays for the whole disc.
    auto covered = [&](int x, int y) {
        // Border pixels lack some neighbours to compare with, and their discs may have to spread
        // into the padding, so they take the full path.
        if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1) return false;
        uint8_t a = alphaAt(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (alphaAt(x + dx, y + dy) < a) return false;
        return true;
    };
    // Equals the weight of the disc's centre tap, so the shortcut writes what the full disc would
    // have written at that pixel.
    const float selfWeight = clamp01(radius + 0.5f);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float a = alphaAt(x, y) / 255.0f;
            if (a <= 0) continue;
            if (covered(x, y)) {
                float& dst = alpha[size_t(y + padding) * size_t(out.width_) + size_t(x + padding)];
                dst = std::max(dst, a * selfWeight);
                continue;
            }
            for (const Tap& t : taps) {
                int ox = x + padding + t.dx, oy = y + padding + t.dy;
                // With less padding than the disc's reach, the part beyond the output is cut off.
                if (ox < 0 || oy < 0 || ox >= out.width_ || oy >= out.height_) continue;
                float& dst = alpha[size_t(oy) * size_t(out.width_) + size_t(ox)];
                dst = std::max(dst, a * t.weight);
            }
        }
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x)
            out.setPixel(x, y, {1, 1, 1, alpha[size_t(y) * size_t(out.width_) + size_t(x)]});
    out.pivot_ = pivot_;
    return out;
}

// The texture keeps its size, so an outline around art that touches the border is cut off there.
Texture& Texture::outline(float width, Color c) {
    if (width <= 0) return *this;
    Texture under = dilatedSilhouette(width, 0);
    // The art goes over its grown silhouette: composite each pixel of this texture onto the
    // outline colour at the silhouette's alpha.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color art = pixel(x, y);
            // The silhouette's alpha is read before this same pixel is overwritten with the
            // outline colour; the art is then blended on top.
            under.setPixel(x, y, c.withAlpha(c.a * under.pixel(x, y).a));
            under.blendPixel(x, y, art);
        }
    // The buffer can be taken over whole because a padding of 0 gave the silhouette the same
    // dimensions.
    pixels_ = std::move(under.pixels_);
    touch();
    return *this;
}

// Copies texel for pixel at the nearest whole position, so nothing is resampled.
Texture& Texture::stamp(const Texture& other, Vec2 at, Color tint) {
    int ox = int(std::lround(at.x)), oy = int(std::lround(at.y));
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x)
            blendPixel(ox + x, oy + y, multiply(other.pixel(x, y), tint));
    return *this;
}

Texture& Texture::stamp(const Texture& other, Rect dest, Color tint) {
    if (dest.w <= 0 || dest.h <= 0) return *this;
    float sx = float(other.width_) / dest.w, sy = float(other.height_) / dest.h;
    // The distance is only ever -1 or 1, so coverage is all or nothing: a pixel is painted when
    // its centre lies in `dest`, and fractional edges are not softened.
    paintCoverage(
        dest, [&](Vec2 p) { return dest.contains(p) ? -1.0f : 1.0f; },
        [&](int x, int y) {
            // Maps pixel centres to texel centres. Stretching 4 texels over 8 pixels from x = 0
            // makes sx 0.5, so pixel 0 samples u = -0.25 and pixel 1 samples u = 0.25.
            float u = (float(x) + 0.5f - dest.x) * sx - 0.5f;
            float v = (float(y) + 0.5f - dest.y) * sy - 0.5f;
            return multiply(sampleBilinear(other, u, v), tint);
        });
    return *this;
}

}  // namespace eng
