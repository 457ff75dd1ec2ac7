/*
 * Checks blendModulated against SDL itself: both draw the same random source over identical random
 * targets at the same place, and the targets must end equal in each pixel. The tint and opacity
 * reach SDL as colour and alpha modulation and blendModulated as four bytes. The surfaces are made
 * anew for each copy, so a difference belongs to the copy named in the trace.
 */
#include "engine/render/SoftwareBlit.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace eng;

namespace {

struct Surface {
    explicit Surface(int w, int h)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    PixelRows rows() const { return {static_cast<uint8_t*>(s->pixels), s->pitch, s->w, s->h}; }
    uint32_t& at(int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
    }
    SDL_Surface* s;
};

// Against SDL's own blit of the same copy, pixel for pixel: random pictures with transparent,
// opaque and part-covered texels, random tints and opacities, placed across every edge.
TEST(SoftwareBlit, BlendsExactlyAsSdlDoesAndClipsToTheTarget) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255), pos(-30, 50), alphaKind(0, 3);
    for (int n = 0; n < 60; ++n) {
        Surface src(23, 17), mine(48, 40), sdl(48, 40);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 23; ++x) {
                // Kinds 2 and 3 both take a random alpha, so about half the texels are
                // part-covered and a quarter each are transparent or opaque.
                int kind = alphaKind(random);
                uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : uint32_t(byte(random));
                src.at(x, y) = a << 24 | uint32_t(byte(random)) << 16 |
                               uint32_t(byte(random)) << 8 | uint32_t(byte(random));
            }
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x)
                mine.at(x, y) = sdl.at(x, y) = uint32_t(byte(random)) << 24 |
                                               uint32_t(byte(random)) << 16 |
                                               uint32_t(byte(random)) << 8 | uint32_t(byte(random));
        uint8_t rgba[4] = {uint8_t(byte(random)), uint8_t(byte(random)), uint8_t(byte(random)),
                           uint8_t(byte(random))};
        if (n % 3 == 0) {  // an opacity alone (a full one is SDL's plain blend, not this)
            rgba[0] = rgba[1] = rgba[2] = 255;
            rgba[3] = std::min<uint8_t>(rgba[3], 254);
        }
        // The source is 23 by 17 and the target 48 by 40, so -30 puts it wholly off the left or
        // top and 50 wholly off the right or bottom.
        int x = pos(random), y = pos(random);
        SCOPED_TRACE(testing::Message() << "copy " << n << " at " << x << ", " << y);

        SDL_SetSurfaceBlendMode(src.s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(src.s, rgba[0], rgba[1], rgba[2]);
        SDL_SetSurfaceAlphaMod(src.s, rgba[3]);
        // SDL_BlitSurface writes the clipped rectangle back into this one, so blendModulated below
        // is given x and y instead.
        SDL_Rect at{x, y, 23, 17};
        ASSERT_EQ(SDL_BlitSurface(src.s, nullptr, sdl.s, &at), 0);
        blendModulated(src.rows(), mine.rows(), x, y, rgba);
        for (int py = 0; py < 40; ++py)
            for (int px = 0; px < 48; ++px)
                ASSERT_EQ(mine.at(px, py), sdl.at(px, py)) << "pixel " << px << ", " << py;
    }
}

}  // namespace
