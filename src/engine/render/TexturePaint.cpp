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

// Samples with bilinear filtering in premultiplied space, so transparent neighbours do not
// bleed their (meaningless) colour into the edge of the art. Beyond the edge the texture goes
// on as its edge pixels, or as nothing when `clearOutside`.
// Worked on the stored bytes: a stamp or a turn samples every pixel it paints.
Texture::Px sampleBilinear(const Texture& t, float u, float v, bool clearOutside = false) {
    int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    float fx = u - float(x0), fy = v - float(y0);
    float r = 0, g = 0, b = 0, a = 0;  // colours weighed by alpha; alpha, 0..255
    for (int k = 0; k < 4; ++k) {
        int x = x0 + (k & 1), y = y0 + (k >> 1);
        if (!clearOutside)
            x = std::clamp(x, 0, t.width() - 1), y = std::clamp(y, 0, t.height() - 1);
        else if (x < 0 || y < 0 || x >= t.width() || y >= t.height())
            continue;
        const uint8_t* p = t.data() + (size_t(y) * size_t(t.width()) + size_t(x)) * 4;
        float wa = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy) * float(p[3]);
        r += float(p[0]) * wa, g += float(p[1]) * wa, b += float(p[2]) * wa, a += wa;
    }
    if (a <= 255e-6f) return {};
    auto byte = [](float v) { return uint8_t(std::min(255.0f, v + 0.5f)); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
}

uint8_t times(uint8_t a, uint8_t b) {
    return uint8_t((uint32_t(a) * b + 127) / 255);
}

Texture::Px tinted(Texture::Px p, Texture::Px k) {
    return {times(p.r, k.r), times(p.g, k.g), times(p.b, k.b), times(p.a, k.a)};
}

}  // namespace

// Blocks of kBlock x kBlock pixels are first judged from the distance at their middle: with a true
// distance field, no pixel of the block is nearer the outline than that distance less the
// block's half diagonal, so a block far enough inside is covered whole and one far enough
// outside is left alone, without a distance for each of its pixels (a polygon's costs a sum over
// all its edges).
constexpr int kBlock = 8;
constexpr float kBlockReach = 0.5f + float(kBlock - 1) * 0.70710678f;  // AA band + half diagonal

template <class DistanceAt, class ColorAt>
void Texture::paintCoverage(Rect area, DistanceAt distanceAt, ColorAt colorAt, bool exact) {
    int x0 = std::max(0, int(std::floor(area.x))), y0 = std::max(0, int(std::floor(area.y)));
    int x1 = std::min(width_, int(std::ceil(area.right())));
    int y1 = std::min(height_, int(std::ceil(area.bottom())));
    auto paintPixel = [&](int x, int y) {
        float coverage = clamp01(0.5f - distanceAt(Vec2{float(x) + 0.5f, float(y) + 0.5f}));
        if (coverage > 0) blendOver(at(x, y), colorAt(x, y), int(coverage * 255.0f + 0.5f));
    };
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(x1, bx + kBlock), ey = std::min(y1, by + kBlock);
            float middle =
                exact && ex - bx == kBlock && ey - by == kBlock
                    ? distanceAt(Vec2{float(bx) + kBlock / 2.0f, float(by) + kBlock / 2.0f})
                    : 0;
            if (middle >= kBlockReach) continue;
            const bool inside = middle <= -kBlockReach;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x)
                    if (inside)
                        blendOver(at(x, y), colorAt(x, y), 255);
                    else
                        paintPixel(x, y);
        }
    touch();
}

Texture& Texture::fill(const Shape& shape, Color c) {
    if (shape.empty()) return *this;
    const Px px = toPx(c);
    paintCoverage(
        shape.bounds(), [&](Vec2 p) { return shape.distance(p); }, [&](int, int) { return px; },
        shape.exactDistance());
    return *this;
}

Texture& Texture::fillGradient(const Shape& shape, Color top, Color bottom) {
    if (shape.empty()) return *this;
    Rect b = shape.bounds();
    // One colour a row, worked out when the row is first asked for.
    int row = -1;
    Px px;
    paintCoverage(
        b, [&](Vec2 p) { return shape.distance(p); },
        [&](int, int y) {
            if (y != row) {
                float t = b.h > 1 ? clamp01((float(y) + 0.5f - b.y) / b.h) : 0;
                px = toPx(lerpColor(top, bottom, t));
                row = y;
            }
            return px;
        },
        shape.exactDistance());
    return *this;
}

Texture& Texture::stroke(const Shape& shape, float width, Color c, StrokeAlign align) {
    if (shape.empty() || width <= 0) return *this;
    Rect b = shape.bounds();
    float grow =
        align == StrokeAlign::Inside ? 0 : (align == StrokeAlign::Center ? width / 2 : width);
    b = {b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow};
    paintCoverage(
        b,
        [&](Vec2 p) {
            float d = shape.distance(p);
            switch (align) {
                case StrokeAlign::Inside:
                    return std::max(d, -d - width);
                case StrokeAlign::Outside:
                    return std::max(-d, d - width);
                case StrokeAlign::Center:
                    break;
            }
            return std::fabs(d) - width / 2;
        },
        [px = toPx(c)](int, int) { return px; }, shape.exactDistance());
    return *this;
}

std::shared_ptr<Texture> Texture::turned(float degrees) const {
    const int side = int(std::ceil(std::hypot(float(width_), float(height_)))) + 2;
    auto out = make(name_ + ":turned", side, side);
    const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    const Vec2 from{float(width_) / 2, float(height_) / 2}, to{float(side) / 2, float(side) / 2};
    // Screen y points down, so turning counter-clockwise on screen takes (1, 0) to (c, -s).
    auto forward = [&](Vec2 p) { return Vec2{p.x * c + p.y * s, -p.x * s + p.y * c}; };
    auto back = [&](Vec2 p) { return Vec2{p.x * c - p.y * s, p.x * s + p.y * c}; };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            Vec2 q = back(Vec2{float(x) + 0.5f, float(y) + 0.5f} - to) + from;
            Px px = sampleBilinear(*this, q.x - 0.5f, q.y - 0.5f, true);
            uint8_t* p = out->at(x, y);
            p[0] = px.r, p[1] = px.g, p[2] = px.b, p[3] = px.a;
        }
    Vec2 pivot = forward(Vec2{pivot_.x * float(width_), pivot_.y * float(height_)} - from) + to;
    out->setPivotPixels(pivot);
    out->setSmooth(smooth_);
    return out;
}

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
        if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1) return false;
        uint8_t a = alphaAt(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (alphaAt(x + dx, y + dy) < a) return false;
        return true;
    };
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
                if (ox < 0 || oy < 0 || ox >= out.width_ || oy >= out.height_) continue;
                float& dst = alpha[size_t(oy) * size_t(out.width_) + size_t(ox)];
                dst = std::max(dst, a * t.weight);
            }
        }
    for (size_t i = 0; i < alpha.size(); ++i) {
        uint8_t* p = &out.pixels_[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = uint8_t(clamp01(alpha[i]) * 255.0f + 0.5f);
    }
    out.pivot_ = pivot_;
    return out;
}

Texture& Texture::outline(float width, Color c) {
    if (width <= 0) return *this;
    Texture under = dilatedSilhouette(width, 0);
    // The art goes over its grown silhouette: composite each pixel of this texture onto the
    // outline colour at the silhouette's alpha.
    const Px ink = toPx(c);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        uint8_t* p = &under.pixels_[i];
        const uint8_t* art = &pixels_[i];
        uint8_t a = uint8_t((uint32_t(ink.a) * p[3] + 127) / 255);
        p[0] = ink.r, p[1] = ink.g, p[2] = ink.b, p[3] = a;
        blendOver(p, {art[0], art[1], art[2], art[3]}, 255);
    }
    pixels_ = std::move(under.pixels_);
    touch();
    return *this;
}

Texture& Texture::stamp(const Texture& other, Vec2 at, Color tint) {
    const int ox = int(std::lround(at.x)), oy = int(std::lround(at.y));
    const Px k = toPx(tint);
    for (int y = std::max(0, -oy); y < other.height_ && oy + y < height_; ++y)
        for (int x = std::max(0, -ox); x < other.width_ && ox + x < width_; ++x) {
            const uint8_t* s = &other.pixels_[(size_t(y) * size_t(other.width_) + size_t(x)) * 4];
            blendOver(this->at(ox + x, oy + y), tinted({s[0], s[1], s[2], s[3]}, k), 255);
        }
    touch();
    return *this;
}

Texture& Texture::stamp(const Texture& other, Rect dest, Color tint) {
    if (dest.w <= 0 || dest.h <= 0) return *this;
    float sx = float(other.width_) / dest.w, sy = float(other.height_) / dest.h;
    const Px k = toPx(tint);
    paintCoverage(
        dest, [&](Vec2 p) { return dest.contains(p) ? -1.0f : 1.0f; },
        [&](int x, int y) {
            float u = (float(x) + 0.5f - dest.x) * sx - 0.5f;
            float v = (float(y) + 0.5f - dest.y) * sy - 0.5f;
            return tinted(sampleBilinear(other, u, v), k);
        },
        false);
    return *this;
}

}  // namespace eng
