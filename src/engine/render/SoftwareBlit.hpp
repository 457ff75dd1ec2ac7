#pragma once
#include <cstdint>

namespace eng {

// Rows of 32-bit ARGB pixels, `pitch` bytes apart.
struct PixelRows {
    uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

// Blends `src` (width x height texels from its top-left) at `x`, `y` of `dst`, clipped to it, with
// the colour and alpha modulation `rgba`: the same sums, rounded the same way, as SDL's own
// blitter for a modulated, blended ARGB8888 copy, which is a generic per-pixel loop several
// times slower than its plain blend (a fading picture on the software renderer goes through it
// every frame). Fully transparent texels are skipped.
void blendModulated(const PixelRows& src, const PixelRows& dst, int x, int y,
                    const uint8_t rgba[4]);

// Blends the opaque pixel value `color` (as stored in `dst`) at `alpha` over the pixels [x0, x1)
// x [y0, y1) of `dst` (inside it): each channel d becomes (d (255 - alpha) + c alpha) / 255,
// rounded to nearest. A panel's translucent fill, or a dimmed screen behind a dialog.
void blendFill(const PixelRows& dst, int x0, int y0, int x1, int y1, uint32_t color, uint8_t alpha);

}  // namespace eng
