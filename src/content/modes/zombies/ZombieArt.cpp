/*
 * Paints the zombie games' pictures from plain shapes in code, with no image files. The four
 * public functions each ask the paint cache for a key and pass a lambda that paints the texture.
 * The backdrop is put together by small helpers that draw onto the same texture from back to
 * front, so the order of their calls decides what covers what. Coordinates are pixels with y
 * growing downwards, and the helpers place the scenery relative to kGround. Scattered details come
 * from Scatter with fixed seeds.
 */
#include "content/modes/zombies/ZombieArt.hpp"
#include "engine/render/PaintCache.hpp"

#include <cmath>
#include <vector>

namespace content::zombieart {
namespace {

using eng::Color;
using eng::Texture;
using eng::Vec2;

// With this height kGround comes to 576 * 0.75 = 432, which leaves 144 rows below the floor line.
constexpr int kWidth = 1024, kHeight = 576;
// Where the arena's floor meets the picture: the backdrop reaches 4.5 units below the floor out
// of 18, so the floor line lies a quarter of the height above the bottom edge.
constexpr float kGround = kHeight * (1 - 4.5f / 18);

constexpr Color kSkyTop = Color::rgb(0x080B1F);
constexpr Color kSkyLow = Color::rgb(0x1F3A44);
constexpr Color kMoon = Color::rgb(0xE4EEC4);
// Nearer layers are darker: kFar paints the chapel and the second hills, kNear the trees, kIron
// the fence.
constexpr Color kFar = Color::rgb(0x18223A);
constexpr Color kNear = Color::rgb(0x0E1424);
constexpr Color kIron = Color::rgb(0x070A14);
constexpr Color kStone = Color::rgb(0x46506A);
constexpr Color kStoneDark = Color::rgb(0x2C3347);
constexpr Color kMist = Color::rgb(0xB9DCCF);

// A small fixed-seed generator, so the picture is the same on every run and machine.
class Scatter {
  public:
    explicit Scatter(unsigned seed) : s_(seed) {}
    float next() {
        // A linear congruential step; unsigned overflow simply wraps. The result is taken from
        // bits 8 to 23, since the lowest bits of such a generator repeat in short cycles, and
        // dividing by 65535 makes both 0 and 1 reachable.
        s_ = s_ * 1103515245u + 12345u;
        return float((s_ >> 8) & 0xFFFF) / 65535.0f;
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }

  private:
    unsigned s_;
};

void stars(Texture& t) {
    Scatter r(31);
    // Each star takes four draws in a fixed order: x, y, size, alpha. One more draw in here would
    // shift all the stars after it.
    for (int n = 0; n < 70; ++n) {
        Vec2 at{r.between(0, kWidth), r.between(0, kGround * 0.55f)};
        float size = r.between(0.8f, 2.2f);
        t.circle(at, size, Color::white().withAlpha(r.between(0.35f, 0.9f)));
    }
}

void moon(Texture& t) {
    const Vec2 c{780, 150};
    // Three faint discs of radius 93.6, 68.4 and 50.4 overlap, so the glow grows stronger towards
    // the moon's edge.
    for (float k : {2.6f, 1.9f, 1.4f}) t.circle(c, 36 * k, kMoon.withAlpha(0.05f));
    t.circle(c, 36, kMoon);
    t.circle(c + Vec2{-11, -6}, 7, Color::rgb(0xC9D6A6, 0.8f));
    t.circle(c + Vec2{12, 10}, 5.5f, Color::rgb(0xC9D6A6, 0.7f));
    t.circle(c + Vec2{4, -17}, 3.5f, Color::rgb(0xC9D6A6, 0.7f));
    // Thin clouds drifting over it.
    t.ellipse(c + Vec2{-26, 18}, {80, 7}, Color::rgb(0x121A30, 0.75f));
    t.ellipse(c + Vec2{44, -8}, {60, 5}, Color::rgb(0x121A30, 0.6f));
    t.ellipse({250, 150}, {170, 12}, Color::rgb(0x1A2440, 0.55f));
}

// Rolling hills along the horizon, seeded so they are stable.
void hills(Texture& t, float base, float height, int bumps, unsigned seed, Color c) {
    Scatter r(seed);
    // The outline starts and ends in the picture's bottom corners, so the polygon fills everything
    // under the ridge. With 6 bumps the ridge has 7 points about 171 pixels apart, each between
    // base - height and base; bumps must not be zero.
    std::vector<Vec2> pts{{0, float(kHeight)}};
    float step = float(kWidth) / float(bumps);
    for (int i = 0; i <= bumps; ++i) pts.push_back({float(i) * step, base - height * r.next()});
    pts.push_back({float(kWidth), float(kHeight)});
    t.polygon(pts, c);
}

// Draws one limb and then two shorter, thinner ones from its tip, turned to either side. Depth 4
// gives 1 + 2 + 4 + 8 + 16 = 31 lines. The recursion stops only at exactly 0, so depth must not
// start negative. The sine is negated because y grows downwards.
void branch(Texture& t, Vec2 from, float angle, float length, float width, int depth) {
    Vec2 to = from + Vec2{std::cos(angle), -std::sin(angle)} * length;
    t.line(from, to, width, kNear);
    if (depth == 0) return;
    branch(t, to, angle + 0.55f, length * 0.68f, width * 0.62f, depth - 1);
    branch(t, to, angle - 0.42f, length * 0.72f, width * 0.62f, depth - 1);
}

void deadTree(Texture& t, Vec2 foot, float size) {
    branch(t, foot, eng::kPi / 2 + 0.06f, size, size * 0.16f, 4);
}

void chapel(Texture& t) {
    // The foot lies at 410, below the second hills' ridge, which runs between 358 and 392. Those
    // hills are painted later and so hide the chapel's base, while its window, from 310 to 344,
    // stays in view.
    const float x = 360, foot = kGround - 22;
    t.rect({x, foot - 120, 120, 120}, kFar);
    t.polygon({{x - 10, foot - 118}, {x + 60, foot - 180}, {x + 130, foot - 118}}, kFar);
    t.rect({x + 44, foot - 250, 32, 90}, kFar);
    t.polygon({{x + 38, foot - 248}, {x + 60, foot - 300}, {x + 82, foot - 248}}, kFar);
    t.rect({x + 58, foot - 332, 4, 30}, kFar);
    t.rect({x + 49, foot - 322, 22, 4}, kFar);
    // One lit window, faint.
    t.roundedRect({x + 50, foot - 100, 20, 34}, 9, Color::rgb(0xC8E07A, 0.35f));
}

void fence(Texture& t) {
    const float top = kGround - 70, bottom = kGround - 8;
    t.rect({0, top + 12, float(kWidth), 4}, kIron);
    t.rect({0, bottom - 18, float(kWidth), 4}, kIron);
    // Pickets stand at 6, 28, 50 and so on up to 1018, and their tips rise 9 pixels above `top`.
    for (float x = 6; x < kWidth; x += 22) {
        t.rect({x, top, 3, bottom - top}, kIron);
        t.polygon({{x - 3, top + 2}, {x + 1.5f, top - 9}, {x + 6, top + 2}}, kIron);
    }
}

void tombstone(Texture& t, Vec2 foot, Vec2 size, float lean, bool cross) {
    // Shears instead of rotating: a point moves sideways in proportion to its height, so the foot
    // stays on the ground. Up is negative y, so a positive lean tips the stone right; 0.05 at
    // height 52 shifts the top by 2.6 pixels.
    auto tilt = [&](Vec2 p) {
        Vec2 d = p - foot;
        return foot + Vec2{d.x + d.y * -lean, d.y};
    };
    if (cross) {
        float w = size.x * 0.3f;
        t.polygon({tilt(foot + Vec2{-w / 2, 0}), tilt(foot + Vec2{w / 2, 0}),
                   tilt(foot + Vec2{w / 2, -size.y}), tilt(foot + Vec2{-w / 2, -size.y})},
                  kStoneDark);
        float arm = -size.y * 0.7f;
        t.polygon({tilt(foot + Vec2{-size.x / 2, arm}), tilt(foot + Vec2{size.x / 2, arm}),
                   tilt(foot + Vec2{size.x / 2, arm + w}), tilt(foot + Vec2{-size.x / 2, arm + w})},
                  kStoneDark);
        return;
    }
    std::vector<Vec2> slab;
    // Thirteen points run a half circle from the left side over the top to the right. For a slab
    // 34 wide and 52 high the curve starts at y = -35 and peaks at -52. The height must be at
    // least half the width, or the curve would start below the foot.
    for (int k = 0; k <= 12; ++k) {  // a rounded top
        float a = eng::kPi * float(k) / 12;
        slab.push_back(tilt(foot + Vec2{-std::cos(a) * size.x / 2,
                                        -size.y + size.x / 2 - std::sin(a) * size.x / 2}));
    }
    slab.push_back(tilt(foot + Vec2{size.x / 2, 0}));
    slab.push_back(tilt(foot + Vec2{-size.x / 2, 0}));
    t.polygon(slab, kStone);
    // The moonlit side is lighter, the carving a dark groove.
    t.line(tilt(foot + Vec2{size.x * 0.32f, -size.y * 0.15f}),
           tilt(foot + Vec2{size.x * 0.32f, -size.y * 0.75f}), 3, Color::rgb(0x6A7792, 0.8f));
    t.line(tilt(foot + Vec2{-size.x * 0.18f, -size.y * 0.55f}),
           tilt(foot + Vec2{size.x * 0.12f, -size.y * 0.55f}), 3, kStoneDark);
    t.line(tilt(foot + Vec2{-size.x * 0.18f, -size.y * 0.4f}),
           tilt(foot + Vec2{size.x * 0.05f, -size.y * 0.4f}), 3, kStoneDark);
}

void graves(Texture& t) {
    struct Grave {
        float x, w, h, lean;
        bool cross;
    };
    const Grave row[] = {{70, 34, 52, 0.05f, false},   {160, 44, 30, 0.0f, true},
                         {250, 30, 44, -0.08f, false}, {540, 40, 58, 0.03f, false},
                         {620, 46, 36, -0.04f, true},  {700, 28, 40, 0.1f, false},
                         {860, 38, 50, -0.06f, false}, {950, 42, 32, 0.0f, true}};
    // The feet reach 2 pixels below the floor line; mist() later covers that strip.
    for (const Grave& g : row) tombstone(t, {g.x, kGround + 2}, {g.w, g.h}, g.lean, g.cross);
}

void mist(Texture& t) {
    Scatter r(77);
    for (int n = 0; n < 14; ++n) {
        Vec2 at{r.between(-60, kWidth + 60), kGround + r.between(-26, 10)};
        t.ellipse(at, {r.between(90, 190), r.between(10, 22)}, kMist.withAlpha(0.07f));
    }
    // Painted last and opaque, so it cuts off whatever the hills, graves and mist left below the
    // floor line.
    t.rect({0, kGround, float(kWidth), float(kHeight) - kGround}, Color::rgb(0x0B1220));
}

}  // namespace

eng::TexturePtr graveyardBackdrop() {
    return eng::paintCache().get("ZombieArt/graveyardBackdrop", [] {
        auto t = Texture::make("backdrop-graveyard", kWidth, kHeight);
        t->verticalGradient(kSkyTop, kSkyLow);
        stars(*t);
        moon(*t);
        // The farther ridge lies between 262 and 312, above the nearer one, so both stay visible.
        hills(*t, kGround - 120, 50, 6, 5, Color::rgb(0x1B2944));
        chapel(*t);
        hills(*t, kGround - 40, 34, 9, 19, kFar);
        deadTree(*t, {120, kGround - 20}, 70);
        deadTree(*t, {905, kGround - 26}, 86);
        deadTree(*t, {640, kGround - 34}, 44);
        fence(*t);
        graves(*t);
        mist(*t);
        return eng::TexturePtr(t);
    });
}

eng::TexturePtr graveyardFloor() {
    return eng::paintCache().get("ZombieArt/graveyardFloor", [] {
        auto t = Texture::make("floor-graveyard", 256, 32);
        t->fill(Color::rgb(0x2A241E));
        Scatter r(3);
        for (int n = 0; n < 26; ++n)  // pebbles and clods
            t->ellipse({r.between(0, 256), r.between(12, 30)}, {r.between(2, 5), r.between(1, 3)},
                       Color::rgb(0x3A3229, 0.9f));
        // The moss fills rows 0 to 6; the pebbles' centres start at 12, which keeps them out of
        // it.
        t->rect({0, 0, 256, 7}, Color::rgb(0x3C5A36));
        for (int x = 2; x < 256; x += 5)  // blades of grass hanging over the edge
            t->line({float(x), 7}, {float(x) + r.between(-2, 2), 7 + r.between(2, 6)}, 1.6f,
                    Color::rgb(0x2F4A2B));
        t->rect({0, 7, 256, 2}, Color::rgb(0x12100C, 0.5f));
        return eng::TexturePtr(t);
    });
}

eng::TexturePtr skull() {
    return eng::paintCache().get("ZombieArt/skull", [] {
        auto t = Texture::make("zombie-skull", 96, 96);
        const Color bone = Color::rgb(0xF1EEDC);
        const Color ink = Color::rgb(0x1B1B24);
        t->circle({48, 42}, 30, bone);
        t->roundedRect({31, 56, 34, 24}, 6, bone);
        t->ellipse({37, 44}, {9, 10}, ink);
        t->ellipse({59, 44}, {9, 10}, ink);
        t->polygon({{48, 54}, {43, 63}, {53, 63}}, ink);
        for (float x : {38.0f, 46.0f, 54.0f}) t->rect({x, 70, 3, 10}, ink);
        t->ellipse({38, 26}, {10, 5}, Color::white().withAlpha(0.5f));
        t->outline(4, ink);
        return eng::TexturePtr(t);
    });
}

eng::TexturePtr clock() {
    return eng::paintCache().get("ZombieArt/clock", [] {
        auto t = Texture::make("zombie-clock", 96, 96);
        const Color ink = Color::rgb(0x1B1B24);
        t->roundedRect({40, 8, 16, 12}, 3, Color::rgb(0xB9C0DA));
        t->circle({48, 54}, 34, Color::rgb(0xB9C0DA));
        t->circle({48, 54}, 27, Color::rgb(0xF4F6FB));
        for (int k = 0; k < 12; ++k) {
            // Steps of 30 degrees clockwise from the top: k = 0 gives (0, -1) and k = 3 gives (1,
            // 0). The marks run from 21 to 25 pixels out, inside the face's radius of 27.
            float a = float(k) * eng::kPi / 6;
            Vec2 d{std::sin(a), -std::cos(a)};
            t->line(Vec2{48, 54} + d * 21, Vec2{48, 54} + d * 25, 2.5f, ink);
        }
        t->line({48, 54}, {48, 35}, 4, ink);
        t->line({48, 54}, {61, 62}, 4, Color::rgb(0xE5483B));
        t->circle({48, 54}, 4, ink);
        t->outline(4, ink);
        return eng::TexturePtr(t);
    });
}

}  // namespace content::zombieart
