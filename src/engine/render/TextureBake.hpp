#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Texture;

// Which way a copy is mirrored against its texture.
struct Mirror {
    bool x = false, y = false;
    constexpr bool operator==(const Mirror&) const = default;
};

// How an uploaded copy differs from its texture's own pixels. The software renderer draws from
// such copies what a GPU does while it draws: mirroring, tinting and fine downscaling.
struct Variant {
    Mirror mirror;
    int width = 0, height = 0;   // resized to this size; 0: the texture's own
    uint32_t tint = 0xFFFFFFFF;  // 0xRRGGBBAA multiplied into every pixel; white keeps them
    int crop[4] = {0, 0, 0, 0};  // x, y, w, h of the (mirrored) texels kept; w 0: all of them
    constexpr bool operator==(const Variant&) const = default;
};

// RGBA8 pixels, row by row from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The texture's pixels with the variant applied: mirrored, cropped, resized (smaller by area
// averaging, larger by linear interpolation, both with alpha-weighted colour, so transparent
// texels do not darken the edges), then tinted.
Pixels bake(const Texture& texture, const Variant& variant);

// The smaller side, in a step of eight to an octave (a whole octave for small sprites), that a
// turned sprite drawn `shown` pixels long is best sampled from; 0 when the painted `side` itself
// is as good (it is not much larger). The steps keep a camera's zoom from asking for a new copy
// every frame.
int bakedSide(int side, float shown);

}  // namespace eng
