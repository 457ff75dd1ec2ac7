/*
 * Paints one of three advert scenes and returns it with its texts and a colour. The seed alone
 * picks the scene and places the sparkles, so the same seed repeats the same picture. Painters
 * work from back to front, because later shapes cover earlier ones, and y grows downward.
 */
#include "platform/ads/AdArt.hpp"

#include <cmath>

namespace plat::ads {
namespace {

using eng::Color;
using eng::Rect;
using eng::Texture;
using eng::Vec2;

// The scenes use fixed coordinates meant for this size; changing it would not scale them.
constexpr int kW = 640, kH = 360;

void sparkles(Texture& t, Color c, int count, uint64_t seed) {
    for (int i = 0; i < count; ++i) {
        // A small hash spreads them without another random source.
        uint64_t h = (seed + uint64_t(i) * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
        // The low bits give x in 0..639 and higher bits give y in 0..179, keeping sparkles in the
        // upper half.
        float x = float(h % kW), y = float((h >> 20) % (kH / 2));
        // The radius is 1.5, 2.5 or 3.5.
        float r = 1.5f + float((h >> 40) % 3);
        t.circle({x, y}, r, c);
    }
}

// A floating island with a tree under a midday sky.
void paintGarden(Texture& t, uint64_t seed) {
    t.verticalGradient(Color::rgb(0x4FA3E0), Color::rgb(0xCDEBFF));
    t.circle({520, 80}, 46, Color::rgb(0xFFE066));
    t.circle({520, 80}, 62, Color::rgb(0xFFE066, 0.25f));
    t.ellipse({180, 70}, {70, 22}, Color::rgb(0xFFFFFF, 0.85f));
    t.ellipse({230, 60}, {50, 26}, Color::rgb(0xFFFFFF, 0.9f));
    t.polygon({{190, 220}, {450, 220}, {350, 330}, {300, 345}, {250, 320}}, Color::rgb(0x8A5A3B));
    // Drawn after the rock so that the grass covers its flat top edge at y 220.
    t.ellipse({320, 222}, {135, 26}, Color::rgb(0x57B84A));
    t.line({300, 215}, {300, 150}, 12, Color::rgb(0x6B4226));
    t.circle({300, 130}, 42, Color::rgb(0x2E8B3E));
    t.circle({275, 150}, 26, Color::rgb(0x3FA34D));
    t.circle({330, 148}, 28, Color::rgb(0x3FA34D));
    sparkles(t, Color::rgb(0xFFFFFF, 0.8f), 10, seed);
}

// A racing snail on a road at sunset.
void paintSnail(Texture& t, uint64_t seed) {
    t.verticalGradient(Color::rgb(0xFF7E47), Color::rgb(0x6B2D8C));
    t.circle({320, 250}, 120, Color::rgb(0xFFC15E, 0.9f));
    t.rect({0, 260, kW, 100}, Color::rgb(0x2D2A3A));
    // Dashes 60 wide with gaps of 60; the last starts at 620 and runs past the right edge.
    for (int x = 20; x < kW; x += 120) t.rect({float(x), 305, 60, 8}, Color::rgb(0xF2E8A0));
    t.ellipse({300, 262}, {120, 18}, Color::rgb(0x9FD86B));
    t.circle({410, 240}, 16, Color::rgb(0x9FD86B));
    t.line({410, 228}, {425, 195}, 5, Color::rgb(0x9FD86B));
    t.line({405, 228}, {400, 196}, 5, Color::rgb(0x9FD86B));
    // Largest first, or the bigger discs would hide the smaller ones. Radii 72 and 36 divide by 36
    // and get the dark colour, so the shell's rings alternate.
    for (float r : {72.f, 54.f, 36.f, 18.f})
        t.circle({290, 200}, r, int(r) % 36 == 0 ? Color::rgb(0xC2562F) : Color::rgb(0xE8864A));
    // Speed lines behind the snail, each 18 lower and 8 further left than the one before.
    for (int i = 0; i < 4; ++i)
        t.line({120 - i * 8.f, 200.f + i * 18}, {40 - i * 8.f, 200.f + i * 18}, 6,
               Color::rgb(0xFFFFFF, 0.7f));
    sparkles(t, Color::rgb(0xFFF3C4, 0.7f), 14, seed);
}

// A tower of cookies against a candy backdrop.
void paintCookies(Texture& t, uint64_t seed) {
    t.verticalGradient(Color::rgb(0xFF9EC7), Color::rgb(0xFFF1D6));
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees make a full circle of rays. Their length of 420 exceeds the
        // roughly 367 from centre to corner, so they reach every edge.
        float a = float(i) * eng::kPi / 6;
        t.line({320, 180}, {320 + 420 * std::cos(a), 180 + 420 * std::sin(a)}, 40,
               Color::rgb(0xFFFFFF, 0.18f));
    }
    for (int i = 0; i < 5; ++i) {
        // Stacks upward from y 320 to 128, each cookie overlapping the one below; x alternates
        // between 310 and 334 for a crooked tower.
        float y = 320 - i * 48.f, x = 320 + (i % 2 ? 14.f : -10.f);
        // The darker copy, 6 lower, shows as the cookie's underside.
        t.ellipse({x, y + 6}, {96, 26}, Color::rgb(0x8C5A2B));
        t.ellipse({x, y}, {96, 26}, Color::rgb(0xD9A05B));
        // In C++ -1 % 2 is -1, so the chip at k = -1 sits 8 higher and the one at k = 1 sits 8
        // lower than the rest.
        for (int k = -2; k <= 2; ++k)
            t.circle({x + k * 32.f + (i % 2) * 8, y - 4 + (k % 2) * 8}, 6, Color::rgb(0x4A2C17));
    }
    sparkles(t, Color::rgb(0xFFFFFF, 0.9f), 12, seed);
}

}  // namespace

AdArt paintAdArt(uint64_t seed) {
    auto tex = Texture::make("ad-picture", kW, kH);
    // A seed of 7 leaves 1 and paints the snail; the default branch takes remainder 2.
    switch (seed % 3) {
        case 0:
            paintGarden(*tex, seed);
            return {tex, "Sky Garden", "Grow your own floating island", "ad.slogan.garden",
                    Color::rgb(0x2E8B3E)};
        case 1:
            paintSnail(*tex, seed);
            return {tex, "Turbo Snail", "The slowest race is the wildest", "ad.slogan.snail",
                    Color::rgb(0xC2562F)};
        default:
            paintCookies(*tex, seed);
            return {tex, "Cookie Tower", "Stack the cookies to the sky", "ad.slogan.cookies",
                    Color::rgb(0xB5651D)};
    }
}

}  // namespace plat::ads
