/*
 * Paints the start-up pictures in code, each through the paint cache under its own key. Both
 * backdrops start from one sky painter with a darkening factor; the title then adds two mirrored
 * figures and a spark. Shapes are laid down back to front with y growing downward, so the order of
 * calls decides what covers what.
 */
#include "content/services/StartupArt.hpp"
#include "engine/render/PaintCache.hpp"

#include <cmath>

namespace content::startupart {
namespace {

using eng::Color;
using eng::Vec2;

constexpr int kWidth = 640, kHeight = 360;

// Darkening scales the colour channels and leaves alpha at 1. The floor must follow the sun's
// discs: the larger one reaches down to y = 370 and has to vanish behind the floor's edge.
void sky(eng::Texture& t, float darken) {
    auto shade = [darken](uint32_t rgb) {
        Color c = Color::rgb(rgb);
        return Color{c.r * darken, c.g * darken, c.b * darken, 1};
    };
    t.verticalGradient(shade(0x2A1F4F), shade(0xC4577A));
    t.circle({kWidth / 2.0f, 250}, 120, shade(0xF6B26B).withAlpha(0.55f));
    t.circle({kWidth / 2.0f, 250}, 80, shade(0xFFD98A).withAlpha(0.7f));
    // The dojo floor and its boards.
    t.rect({0, 280, float(kWidth), 80}, shade(0x3B2A22));
    for (int x = 0; x < kWidth; x += 64) t.rect({float(x), 280, 3, 80}, shade(0x2A1D17));
    t.rect({0, 278, float(kWidth), 4}, shade(0x6B4A35));
}

// A ragdoll as the game builds one: a head, a body of two parts and four limbs of two parts,
// posed by the angles of its upper and lower arm and leg.
void ragdoll(eng::Texture& t, Vec2 hip, float facing, Color c) {
    // Angles are radians from straight down, positive towards `facing`; past a quarter turn the
    // limb points up. From hip {262, 222}, facing 1, the chest is {270, 170} and the striking fist
    // ends near {311, 140}.
    auto limb = [&](Vec2 from, float a1, float a2, float len) {
        Vec2 mid{from.x + facing * std::sin(a1) * len, from.y + std::cos(a1) * len};
        Vec2 end{mid.x + facing * std::sin(a2) * len, mid.y + std::cos(a2) * len};
        t.line(from, mid, 11, c);
        t.line(mid, end, 10, c);
        t.circle(mid, 6, c);
    };
    Vec2 chest{hip.x + facing * 8, hip.y - 52};
    t.line(hip, chest, 18, c);
    t.circle({chest.x + facing * 6, chest.y - 26}, 17, c);
    limb(hip, 0.5f, 0.1f, 30);     // front leg
    limb(hip, -0.6f, 0.2f, 30);    // back leg
    limb(chest, 2.0f, 2.4f, 26);   // the striking arm, raised forward
    limb(chest, -0.4f, 0.9f, 24);  // the guard
}

}  // namespace

eng::TexturePtr titleBackdrop() {
    return eng::paintCache().get("StartupArt/titleBackdrop", [] {
        auto t = eng::Texture::make("splash-title", kWidth, kHeight);
        sky(*t, 1);
        ragdoll(*t, {262, 222}, 1, Color::rgb(0x1B1B24));
        // Both hips lie 58 from the centre, so the fists end near x = 311 and 329, either side of
        // the spark.
        ragdoll(*t, {378, 222}, -1, Color::rgb(0x1B1B24));
        // The spark where the two fists meet.
        t->circle({320, 150}, 14, Color::rgb(0xFFF3C4, 0.9f));
        t->circle({320, 150}, 26, Color::rgb(0xFFD54F, 0.35f));
        return t;
    });
}

eng::TexturePtr loadingBackdrop() {
    return eng::paintCache().get("StartupArt/loadingBackdrop", [] {
        auto t = eng::Texture::make("splash-loading", kWidth, kHeight);
        sky(*t, 0.45f);
        return t;
    });
}

eng::TexturePtr privacyBadge() {
    return eng::paintCache().get("StartupArt/privacyBadge", [] {
        auto t = eng::Texture::make("privacy-badge", 128, 128);
        std::vector<Vec2> shield = {{64, 8}, {114, 26}, {108, 78}, {64, 120}, {20, 78}, {14, 26}};
        t->polygon(shield, Color::rgb(0x43C463));
        t->stroke(eng::Shape::polygon(shield), 6, Color::rgb(0x1B1B24));
        t->circle({64, 56}, 14, Color::rgb(0x1B1B24));
        t->polygon({{56, 60}, {72, 60}, {76, 92}, {52, 92}}, Color::rgb(0x1B1B24));
        return t;
    });
}

eng::TexturePtr spinner() {
    return eng::paintCache().get("StartupArt/spinner", [] {
        auto t = eng::Texture::make("loading-spinner", 96, 96);
        for (int k = 0; k < 10; ++k) {
            // A tenth of a turn per dot, clockwise from the top. Dot 0 has radius 9 and full
            // alpha, dot 9 radius 5.4 and alpha 0.235.
            float a = float(k) * 0.6283185f;
            Vec2 at{48 + std::sin(a) * 34, 48 - std::cos(a) * 34};
            t->circle(at, 5 + float(10 - k) * 0.4f,
                      Color::white().withAlpha(1 - float(k) * 0.085f));
        }
        return t;
    });
}

}  // namespace content::startupart
