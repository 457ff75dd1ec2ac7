// The hit pictures and the blood: comic impact bursts with a word, and a splat of droplets.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/effects/Effects.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/TextRenderer.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Texture;
using eng::Vec2;

constexpr Color kInk = Color::rgb(0x1B1B24);

struct BurstStyle {
    const char* word;
    Color outer, inner, letters;
    int spikes;
    unsigned seed;
};

const BurstStyle& style(HitWord word) {
    static const std::array<BurstStyle, 7> styles = {{
        {"POW!", Color::rgb(0xE53935), Color::rgb(0xFFD54F), Color::rgb(0xFFFFFF), 14, 11},
        {"WHAM!", Color::rgb(0xFB8C00), Color::rgb(0xFFF176), Color::rgb(0xD50000), 16, 23},
        {"BAM!", Color::rgb(0xFDD835), Color::rgb(0xFFFDE7), Color::rgb(0xE53935), 12, 37},
        {"KRAK!", Color::rgb(0x1E88E5), Color::rgb(0x81D4FA), Color::rgb(0xFFEB3B), 15, 41},
        {"BONK!", Color::rgb(0x8E24AA), Color::rgb(0xF48FB1), Color::rgb(0xFFFFFF), 13, 53},
        {"BIFF!", Color::rgb(0x43A047), Color::rgb(0xDCE775), Color::rgb(0xFFFFFF), 14, 67},
        {"THUD!", Color::rgb(0x6D4C41), Color::rgb(0xFFB74D), Color::rgb(0xFFF8E1), 12, 71},
    }};
    return styles[size_t(word)];
}

// A small deterministic sequence, so that every run paints the same spikes.
struct Dice {
    unsigned s;
    float next() {
        s = s * 1664525u + 1013904223u;
        return float((s >> 8) & 0xFFFF) / 65535.0f;
    }
};

// An uneven star: spike tips at varying reach, valleys close to the middle.
std::vector<Vec2> burst(Vec2 c, Vec2 radii, float valley, int spikes, unsigned seed) {
    Dice dice{seed};
    std::vector<Vec2> points;
    for (int k = 0; k < spikes * 2; ++k) {
        float a = (float(k) / float(spikes * 2)) * 2 * eng::kPi + 0.2f * dice.next();
        bool tip = k % 2 == 0;
        float reach = tip ? 0.78f + 0.22f * dice.next() : valley * (0.85f + 0.3f * dice.next());
        points.push_back(
            {c.x + radii.x * reach * std::cos(a), c.y + radii.y * reach * std::sin(a)});
    }
    return points;
}

std::vector<Vec2> scaled(const std::vector<Vec2>& points, Vec2 c, float k) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back(c + (p - c) * k);
    return out;
}

// The word in bold capitals with a heavy ink outline, ready to be stamped; null without a font.
std::shared_ptr<Texture> lettering(const std::string& word, Color letters) {
    eng::TextRenderer text;
    const eng::TextImage* image = text.render(word, {.pixelSize = 72, .bold = true});
    if (!image || !image->fill) return nullptr;
    const Texture& glyphs = *image->fill;
    const int pad = 9;
    auto art =
        Texture::make("lettering:" + word, glyphs.width() + 2 * pad, glyphs.height() + 2 * pad);
    // A darker copy a little lower gives the letters depth before the outline closes round both.
    art->stamp(glyphs, Vec2{float(pad), float(pad + 4)}, Color::rgb(0x000000, 0.9f));
    art->stamp(glyphs, Vec2{float(pad), float(pad)}, letters);
    art->outline(6, kInk);
    return art;
}

void paintBurst(Texture& t, const BurstStyle& s) {
    Vec2 size = t.size();
    Vec2 c = size * 0.5f;
    Vec2 radii = size * 0.5f - Vec2{10, 10};
    std::vector<Vec2> outer = burst(c, radii, 0.68f, s.spikes, s.seed);
    t.polygon(outer, s.outer);
    t.polygon(scaled(outer, c, 0.72f), s.inner);
    t.fill(eng::Shape::ellipse(c, radii * 0.36f), Color::white().withAlpha(0.55f));
    t.outline(7, kInk);
    // Short action lines in the spikes read as the burst flying out.
    Dice dice{s.seed * 7u};
    for (int k = 0; k < 6; ++k) {
        float a = 2 * eng::kPi * (float(k) + dice.next() * 0.5f) / 6.0f;
        Vec2 dir{std::cos(a) * radii.x, std::sin(a) * radii.y};
        t.line(c + dir * 0.5f, c + dir * 0.66f, 3, s.outer.withAlpha(0.8f));
    }
}

eng::TexturePtr makeHitPicture(HitWord word) {
    const BurstStyle& s = style(word);
    const float width = 340, height = 260;
    auto t = Texture::make(std::string("hit-") + s.word, int(width), int(height));
    paintBurst(*t, s);
    if (auto art = lettering(s.word, s.letters)) {
        // The word sits inside the spikes, stretched a little taller than the font.
        float scale = std::min(210.0f / float(art->width()), 1.0f);
        float w = float(art->width()) * scale;
        float h = std::min(120.0f, float(art->height()) * scale * 1.2f);
        t->stamp(*art, eng::Rect{(width - w) / 2, (height - h) / 2 + 2, w, h});
    }
    return t;
}

}  // namespace

eng::TexturePtr hitPicture(HitWord word) {
    return eng::paintCache().get("EffectArt/hit/" + std::to_string(int(word)),
                                 [word] { return makeHitPicture(word); });
}

// A splash as it lands: a lumpy pool, tapered spikes thrown out unevenly, loose drops beyond.
eng::TexturePtr bloodSplat() {
    return eng::paintCache().get("EffectArt/bloodSplat", [] {
        const Color dark = Color::rgb(0x5E0008), red = Color::rgb(0xB3121B);
        auto t = Texture::make("blood-splat", 192, 192);
        Vec2 c{96, 96};
        Dice dice{977};
        for (int k = 0; k < 7; ++k) {
            Vec2 off{dice.next() * 36 - 18, dice.next() * 36 - 18};
            t->circle(c + off, 13 + 11 * dice.next(), red);
        }
        for (int k = 0; k < 7; ++k) {
            float a = 2 * eng::kPi * (float(k) + dice.next() * 0.8f) / 7.0f;
            Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
            float reach = 40 + 40 * dice.next(), base = 6 + 5 * dice.next();
            t->polygon({c + dir * 14 + side * base, c + dir * reach, c + dir * 14 - side * base},
                       red);
            t->circle(c + dir * reach, 2.5f + 2 * dice.next(), red);
            if (dice.next() < 0.6f)  // a drop that flew clear of the spike
                t->circle(c + dir * (reach + 10 + 14 * dice.next()) + side * (dice.next() * 12 - 6),
                          3 + 4 * dice.next(), red);
        }
        t->outline(2.5f, dark);
        t->ellipse(c + Vec2{-10, -12}, {11, 6}, Color::rgb(0xFF6F60, 0.55f));
        t->circle(c + Vec2{-16, -15}, 3.5f, Color::rgb(0xFFFFFF, 0.8f));
        return t;
    });
}

eng::TexturePtr bloodDroplet() {
    return eng::paintCache().get("EffectArt/bloodDroplet", [] {
        auto t = Texture::make("blood-drop", 32, 32);
        t->circle({16, 18}, 10, Color::rgb(0xC62828));
        t->polygon({{9, 15}, {16, 2}, {23, 15}}, Color::rgb(0xC62828));
        t->outline(2, Color::rgb(0x7F0000));
        t->circle({13, 16}, 3, Color::rgb(0xFF8A80, 0.8f));
        return t;
    });
}

int bloodTurnOf(float degrees) {
    int turn = int(std::lround(degrees / 360.0f * float(kBloodTurns))) % kBloodTurns;
    return turn < 0 ? turn + kBloodTurns : turn;
}

namespace {

// The art shrunk to `side` pixels by averaging, kept: blood is shown far smaller than it is
// painted, and turning the full picture would keep detail nobody sees.
eng::TexturePtr shrunk(const char* key, const eng::TexturePtr& art, int side) {
    return eng::paintCache().get(key, [&art, side] {
        auto t = Texture::make(art->name() + "-small", side, side);
        t->stamp(*art, eng::Rect{0, 0, float(side), float(side)});
        return t;
    });
}

float turnDegrees(int turn) {
    return float(turn) * 360.0f / float(kBloodTurns);
}

}  // namespace

eng::TexturePtr bloodSplat(int turn) {
    turn = bloodTurnOf(turnDegrees(turn));
    return eng::paintCache().get("EffectArt/bloodSplat", turn, [](int k) -> eng::TexturePtr {
        return shrunk("EffectArt/bloodSplat/small", bloodSplat(), kSplatTurnedFrom)
            ->turned(turnDegrees(k));
    });
}

eng::TexturePtr bloodDroplet(int turn) {
    turn = bloodTurnOf(turnDegrees(turn));
    return eng::paintCache().get("EffectArt/bloodDroplet", turn, [](int k) -> eng::TexturePtr {
        return shrunk("EffectArt/bloodDroplet/small", bloodDroplet(), kDropTurnedFrom)
            ->turned(turnDegrees(k));
    });
}

}  // namespace content
