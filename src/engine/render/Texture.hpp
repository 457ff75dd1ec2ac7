#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"
#include "engine/render/Shape.hpp"

struct SDL_Surface;

namespace eng {

enum class StrokeAlign { Center, Inside, Outside };

// An RGBA8 image built in code: the game's sprites, faces, bursts and backgrounds are painted with
// the methods below, then shared as `std::shared_ptr<const Texture>`. Coordinates are pixels with
// the origin at the top-left and y downwards; shapes are anti-aliased from their distance fields.
// Painting uses straight (not premultiplied) alpha and composites "source over" what is there.
//
// Renderers upload the pixels lazily and keep their copy until `version()` changes, so a texture
// may be repainted at run time (a changing bar, a splatter that grows) and is uploaded again once.
class Texture {
  public:
    Texture(std::string name, int width, int height, Color fill = {0, 0, 0, 0});
    static std::shared_ptr<Texture> make(std::string name, int width, int height,
                                         Color fill = {0, 0, 0, 0});
    // A copy of an SDL surface of any pixel format; an empty 1x1 texture (and a log line) on
    // failure.
    static std::shared_ptr<Texture> fromSurface(std::string name, SDL_Surface* surface);
    // One opaque white pixel: plain-colour quads are drawn with it, tinted.
    static const std::shared_ptr<const Texture>& whitePixel();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {float(width_), float(height_)}; }
    // Pixels, row by row from the top, 4 bytes each in R, G, B, A order.
    const uint8_t* data() const { return pixels_.data(); }
    // Unique for the life of the process; with `version` it tells a renderer when to re-upload.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // The point that sits at the sprite's position and that it rotates about, as a fraction of
    // the size measured from the top-left: (0.5, 0.5) is the centre, (0.5, 0) the top middle.
    Vec2 pivot() const { return pivot_; }
    Texture& setPivot(Vec2 normalized);
    Texture& setPivotPixels(Vec2 pixels);
    // Linear filtering when scaled (the default); off keeps hard pixel edges.
    bool smooth() const { return smooth_; }
    Texture& setSmooth(bool smooth);

    Color pixel(int x, int y) const;  // transparent black outside
    Texture& setPixel(int x, int y, Color c);
    // Composites `c` over the pixel with the given coverage in [0, 1].
    Texture& blendPixel(int x, int y, Color c, float coverage = 1);

    // Painting. Every method returns the texture so calls chain.
    Texture& fill(Color c);  // replaces every pixel
    Texture& clear() { return fill({0, 0, 0, 0}); }
    Texture& fill(const Shape& shape, Color c);
    Texture& fillGradient(const Shape& shape, Color top,
                          Color bottom);                 // vertical, over its bounds
    Texture& verticalGradient(Color top, Color bottom);  // whole texture, replaces
    Texture& stroke(const Shape& shape, float width, Color c,
                    StrokeAlign align = StrokeAlign::Center);
    // Short forms of the common shapes.
    Texture& rect(Rect r, Color c) { return fill(Shape::rect(r), c); }
    Texture& roundedRect(Rect r, float radius, Color c) {
        return fill(Shape::roundedRect(r, radius), c);
    }
    Texture& circle(Vec2 center, float radius, Color c) {
        return fill(Shape::circle(center, radius), c);
    }
    Texture& ellipse(Vec2 center, Vec2 radii, Color c) {
        return fill(Shape::ellipse(center, radii), c);
    }
    Texture& polygon(std::vector<Vec2> points, Color c) {
        return fill(Shape::polygon(std::move(points)), c);
    }
    Texture& line(Vec2 a, Vec2 b, float thickness, Color c) {
        return fill(Shape::line(a, b, thickness), c);
    }
    // A bold outline around everything painted so far: the art's silhouette grown by `width`
    // pixels is put behind it. Leave that much transparent margin around the art.
    Texture& outline(float width, Color c);
    // Draws another texture with its top-left at `at`, unscaled, multiplied by `tint`.
    Texture& stamp(const Texture& other, Vec2 at, Color tint = Color::white());
    // Draws another texture scaled (bilinear) into `dest`, multiplied by `tint`.
    Texture& stamp(const Texture& other, Rect dest, Color tint = Color::white());

    // This picture turned `degrees` counter-clockwise about its middle, as a sprite at that angle
    // shows it, on a square canvas that holds it at any angle; the pivot turns with the picture.
    // A sprite turned by the renderer costs a turned copy every frame on the software renderer;
    // one drawn from such a picture is a plain copy.
    std::shared_ptr<Texture> turned(float degrees) const;

    // The silhouette of this texture grown by `radius` pixels, white, with `padding` transparent
    // pixels added on every side. Text outlines are built from this.
    Texture dilatedSilhouette(float radius, int padding) const;

    // A pixel as stored: straight alpha, 0..255 a channel.
    struct Px {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    static Px toPx(Color c);

  private:
    static uint64_t nextId();
    void touch() { ++version_; }
    uint8_t* at(int x, int y) { return &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4]; }
    // Composites `s` over the stored pixel `p` at `coverage` out of 255, in integers.
    static void blendOver(uint8_t* p, Px s, int coverage);
    // Composites colorAt(x, y) (a Px) over every pixel of `area`, weighted by the coverage that
    // the signed distance distanceAt(centre of the pixel) gives (one pixel of anti-aliasing).
    // With `exact`, the distance changes by at most the distance moved (a true distance field),
    // which lets whole blocks of pixels be found wholly inside or outside from their middle.
    template <class DistanceAt, class ColorAt>
    void paintCoverage(Rect area, DistanceAt distanceAt, ColorAt colorAt, bool exact);

    std::string name_;
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
    Vec2 pivot_{0.5f, 0.5f};
    bool smooth_ = true;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace eng
