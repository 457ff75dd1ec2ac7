/*
 * Paints the star, coin, pause and booster pictures from plain shapes and hands them out as shared
 * textures. The public functions give the paint cache a key and a painter, so painting happens on
 * the first request for a key and later requests share the result. A booster painter starts with
 * iconCanvas() for the disc, lays its glyph on top and ends with finish(). Later shapes cover
 * earlier ones, so the order of calls inside a painter is part of the picture.
 */
#include "content/scenes/LevelArt.hpp"
#include "engine/render/PaintCache.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace content::levelart {
namespace {

using eng::Color;
using eng::Texture;
using eng::Vec2;

constexpr Color kInk = Color::rgb(0x1B1B24);
// The booster painters use fixed coordinates around the centre {48, 48}, so changing this size
// alone would leave their glyphs off centre.
constexpr int kIcon = 96;  // booster pictures, square

// Goes round the centre in ten steps of 36 degrees, switching between the outer and inner radius.
// It starts at -90 degrees, which is straight up because y grows downwards. With c = {64, 68},
// outer 56 and inner 24 the first point is {64, 12} and the second, at -54 degrees, about {78.1,
// 48.6}.
std::vector<Vec2> starPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int k = 0; k < 10; ++k) {
        float r = k % 2 == 0 ? outer : inner;
        float a = (-90.0f + 36.0f * float(k)) * eng::kDegToRad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::shared_ptr<Texture> paintStar(const char* name, Color top, Color bottom, Color shine) {
    auto t = Texture::make(name, 128, 128);
    // A star reaches 56 above its centre but only about 45 below it. Centring it at y 68 rather
    // than 64 evens the margins, to 12 above and about 15 below.
    auto shape = eng::Shape::polygon(starPoints({64, 68}, 56, 24));
    t->fillGradient(shape, top, bottom);
    t->fill(eng::Shape::polygon(starPoints({56, 56}, 18, 8)), shine);
    t->outline(5, kInk);
    return t;
}

// A heavy ink outline on every icon so it reads on any panel colour.
std::shared_ptr<Texture> iconCanvas(const std::string& name, Color disc) {
    auto t = Texture::make("booster-" + name, kIcon, kIcon);
    t->circle({48, 48}, 40, disc);
    t->ellipse({40, 26}, {22, 10}, Color::rgb(0xFFFFFF, 0.18f));
    return t;
}

void finish(Texture& t) {
    t.outline(4, kInk);
}

eng::TexturePtr paintShield() {
    auto t = iconCanvas("shield", Color::rgb(0x3D8BFD));
    std::vector<Vec2> body{{48, 18}, {72, 28}, {70, 54}, {48, 78}, {26, 54}, {24, 28}};
    t->fillGradient(eng::Shape::polygon(body), Color::rgb(0xE8F1FF), Color::rgb(0x9EC2FF));
    t->fill(eng::Shape::polygon({{48, 26}, {64, 33}, {62, 52}, {48, 68}}), Color::rgb(0x6FA4FF));
    finish(*t);
    return t;
}

eng::TexturePtr paintPower() {
    auto t = iconCanvas("power", Color::rgb(0x8E44AD));
    std::vector<Vec2> bolt{{54, 14}, {28, 52}, {46, 52}, {40, 82}, {68, 40}, {50, 40}, {58, 14}};
    t->fillGradient(eng::Shape::polygon(bolt), Color::rgb(0xFFF59D), Color::rgb(0xFFB300));
    finish(*t);
    return t;
}

eng::TexturePtr paintForce() {
    auto t = iconCanvas("force", Color::rgb(0xE5483B));
    // A fist: four knuckles over a palm, the thumb across.
    t->roundedRect({28, 40, 40, 32}, 9, Color::rgb(0xFFCC99));
    // The knuckles start at x 26, 37, 48 and 59 and are 12 wide, so neighbours overlap by one
    // pixel and leave no gap.
    for (int k = 0; k < 4; ++k)
        t->roundedRect({26.0f + 11.0f * float(k), 28, 12, 18}, 6, Color::rgb(0xFFD9B0));
    t->roundedRect({30, 50, 28, 10}, 5, Color::rgb(0xF0B27A));
    t->line({20, 30}, {12, 22}, 4, Color::rgb(0xFFF59D));
    t->line({22, 48}, {10, 48}, 4, Color::rgb(0xFFF59D));
    t->line({70, 26}, {78, 16}, 4, Color::rgb(0xFFF59D));
    finish(*t);
    return t;
}

eng::TexturePtr paintHealth() {
    auto t = iconCanvas("health", Color::rgb(0x2EAD4B));
    t->circle({37, 38}, 15, Color::rgb(0xFF5A6E));
    t->circle({59, 38}, 15, Color::rgb(0xFF5A6E));
    // At y 44 the two circles span about x 23.3 to 72.7, so the triangle's top corners at 23 and
    // 73 meet their sides without a visible step.
    t->polygon({{23, 44}, {73, 44}, {48, 76}}, Color::rgb(0xFF5A6E));
    t->rect({44, 32, 8, 24}, Color::white());
    t->rect({36, 40, 24, 8}, Color::white());
    finish(*t);
    return t;
}

eng::TexturePtr paintInvulnerability() {
    auto t = iconCanvas("invulnerability", Color::rgb(0xF2A541));
    t->stroke(eng::Shape::circle({48, 48}, 30), 6, Color::rgb(0xFFF8E1));
    t->fillGradient(eng::Shape::polygon(starPoints({48, 50}, 22, 10)), Color::rgb(0xFFFFFF),
                    Color::rgb(0xFFE082));
    finish(*t);
    return t;
}

eng::TexturePtr paintSpeed() {
    auto t = iconCanvas("speed", Color::rgb(0x00ACC1));
    for (float x : {24.0f, 44.0f})
        t->polygon({{x, 26}, {x + 12, 26}, {x + 32, 48}, {x + 12, 70}, {x, 70}, {x + 20, 48}},
                   Color::rgb(0xE0F7FA));
    finish(*t);
    return t;
}

eng::TexturePtr paintDead() {
    auto t = iconCanvas("dead", Color::rgb(0x455A64));
    t->circle({48, 42}, 24, Color::rgb(0xF5F5F5));
    t->roundedRect({36, 56, 24, 16}, 4, Color::rgb(0xF5F5F5));
    t->circle({39, 42}, 7, kInk);
    t->circle({57, 42}, 7, kInk);
    t->polygon({{48, 50}, {44, 57}, {52, 57}}, kInk);
    t->rect({42, 66, 3, 6}, kInk);
    t->rect({51, 66, 3, 6}, kInk);
    finish(*t);
    return t;
}

}  // namespace

eng::TexturePtr star() {
    return eng::paintCache().get("LevelArt/star", [] {
        return paintStar("level-star", Color::rgb(0xFFE26A), Color::rgb(0xF59E0B),
                         Color::rgb(0xFFF8D6));
    });
}

// Shares its painter with star(), so a gold star drawn at the same place and size covers its empty
// slot exactly.
eng::TexturePtr emptyStar() {
    return eng::paintCache().get("LevelArt/emptyStar", [] {
        return paintStar("level-star-empty", Color::rgb(0x4A5068), Color::rgb(0x353A4F),
                         Color::rgb(0x575E7A));
    });
}

eng::TexturePtr coin() {
    return eng::paintCache().get("LevelArt/coin", [] {
        auto c = Texture::make("level-coin", 96, 96);
        c->circle({48, 48}, 40, Color::rgb(0xE0A526));
        c->fillGradient(eng::Shape::circle({48, 48}, 33), Color::rgb(0xFFE58A),
                        Color::rgb(0xF2B233));
        c->stroke(eng::Shape::circle({48, 48}, 25), 4, Color::rgb(0xD4941C));
        c->rect({43, 32, 10, 32}, Color::rgb(0xD4941C));
        c->ellipse({36, 34}, {8, 5}, Color::rgb(0xFFF6D0, 0.8f));
        c->outline(4, kInk);
        return c;
    });
}

eng::TexturePtr pauseIcon() {
    return eng::paintCache().get("LevelArt/pauseIcon", [] {
        auto p = Texture::make("level-pause", 64, 64);
        p->roundedRect({18, 14, 10, 36}, 3, Color::white());
        p->roundedRect({36, 14, 10, 36}, 3, Color::white());
        p->outline(3, kInk);
        return p;
    });
}

// The kind's number serves twice, in the cache key and as the painter's index: Health is 3, so it
// asks for "LevelArt/booster/3" and is painted by paintHealth().
eng::TexturePtr booster(BoosterIcon kind) {
    using Painter = eng::TexturePtr (*)();
    // Has to follow the order of BoosterIcon; a kind added in the middle needs its painter at the
    // same position.
    static constexpr std::array<Painter, 7> kPainters = {
        paintShield,          paintPower, paintForce, paintHealth,
        paintInvulnerability, paintSpeed, paintDead};
    return eng::paintCache().get("LevelArt/booster/" + std::to_string(int(kind)),
                                 kPainters[size_t(kind)]);
}

}  // namespace content::levelart
