// The gold mode's ground: turf, packed earth, rock and gold-veined rock, and the cracks that
// spread over a block as it is dug.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/pickups/Pickups.hpp"
#include "engine/render/PaintCache.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Texture;
using eng::Vec2;

// Paints square block textures in layers and hands them out through the paint cache. A block
// starts as a bevelled tile, takes on speckles, turf, facets or nuggets according to its kind, and
// gets its ink edge last. A cracked block is a copy of the finished block, shaded and then
// overdrawn with crack strokes and missing corners. The random shapes draw from one Dice seeded by
// the kind, so the order and number of draws are part of the picture. Coordinates are texture
// pixels with y growing downwards.
constexpr int kPx = 80;  // texture pixels per block side
constexpr float kS = float(kPx);
constexpr Color kInk = Color::rgb(0x1B1B24);

// A small deterministic sequence, so that every run paints the same speckles.
struct Dice {
    // The unsigned product wraps, which is well defined. The result uses bits 8 to 23, because the
    // lowest bits of such a sequence repeat quickly, and runs from 0 to 1 with both ends included.
    unsigned s;
    float next() {
        s = s * 1664525u + 1013904223u;
        return float((s >> 8) & 0xFFFF) / 65535.0f;
    }
};

// Scales the colour channels and keeps alpha; a k of 0.8 takes a fifth off the brightness.
Color darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Covers 2 to 78 on both axes, leaving a margin of 2 pixels. The tile, its edge and the crack
// shading share this rectangle, so they stay aligned.
eng::Rect body() {
    return {2, 2, kS - 4, kS - 4};
}

// A bevelled tile: light top, shaded bottom, and a dark edge so neighbours read apart.
void tile(Texture& t, Color base) {
    t.roundedRect(body(), 7, base);
    t.rect({6, 6, kS - 12, 5}, Color::white().withAlpha(0.18f));
    t.rect({6, kS - 12, kS - 12, 6}, Color::black().withAlpha(0.18f));
}

// Stroked inside the body's outline, so the 3.5-pixel line does not widen the block into its
// margin.
void edge(Texture& t) {
    t.stroke(eng::Shape::roundedRect(body(), 7), 3.5f, kInk, eng::StrokeAlign::Inside);
}

// Centres fall between 10 and 70 across and between top and 70 down. A speckle takes four draws,
// so changing count shifts whatever is drawn from the same dice afterwards.
void speckle(Texture& t, Dice& dice, Color c, int count, float top) {
    for (int k = 0; k < count; ++k) {
        Vec2 at{10 + dice.next() * (kS - 20), top + dice.next() * (kS - 10 - top)};
        t.ellipse(at, {2.5f + 2.5f * dice.next(), 2 + 1.5f * dice.next()}, c);
    }
}

void turf(Texture& t) {
    const Color green = Color::rgb(0x6CC644), dark = Color::rgb(0x3F8F2A);
    std::vector<Vec2> band{{2, 2}, {kS - 2, 2}};
    // Runs from right to left, because the band's first two points went left to right along the
    // top; the outline then closes without crossing itself. Even k gives 26 and odd k 33, so both
    // sides end at 26.
    for (int k = 8; k >= 0; --k) {  // a scalloped lower edge, like hanging grass
        float x = 2 + (kS - 4) * float(k) / 8;
        band.push_back({x, k % 2 == 0 ? 26.0f : 33.0f});
    }
    t.polygon(band, green);
    for (int k = 0; k < 8; ++k) {
        float x = 6 + float(k) * 9.5f;
        t.line({x, 28}, {x + 3, 20}, 2.5f, dark);
    }
    t.rect({4, 4, kS - 8, 6}, Color::rgb(0xA5E67A));
}

void facets(Texture& t, Dice& dice, Color base) {
    for (int k = 0; k < 5; ++k) {
        // Kept clear of the edge: nothing may spill into the margin between blocks.
        float r = 9 + 7 * dice.next();
        // The centre keeps r + 5 away from the sides. With r at its largest, 16, lo is 21 and span
        // 38, so centres lie in 21 to 59 and the facet stays within 5 to 75.
        float lo = r + 5, span = kS - 2 * lo;
        Vec2 c{lo + dice.next() * span, lo + dice.next() * span};
        bool light = k % 2 == 0;
        std::vector<Vec2> facet{{c.x - r, c.y + r * 0.3f},
                                {c.x - r * 0.2f, c.y - r},
                                {c.x + r, c.y - r * 0.1f},
                                {c.x + r * 0.3f, c.y + r * 0.8f}};
        t.polygon(facet, light ? Color::rgb(0xB3B8C2) : darker(base, 0.8f));
        t.line(facet[1], facet[2], 1.5f, Color::white().withAlpha(0.35f));
    }
}

void nuggets(Texture& t, Dice& dice) {
    const Vec2 spots[] = {{22, 24}, {54, 30}, {30, 56}, {58, 60}};
    for (Vec2 c : spots) {
        float r = 8 + 4 * dice.next();
        std::vector<Vec2> n;
        for (int k = 0; k < 6; ++k) {
            // Corners are 60 degrees apart and the jitter adds less than 29, so they stay in
            // angular order and the outline cannot fold over itself.
            float a = float(k) / 6 * 2 * eng::kPi + dice.next() * 0.5f;
            float reach = r * (0.75f + 0.35f * dice.next());
            n.push_back({c.x + reach * std::cos(a), c.y + reach * std::sin(a)});
        }
        t.fill(eng::Shape::polygon(n), Color::rgb(0xFFC928));
        t.stroke(eng::Shape::polygon(n), 2.5f, Color::rgb(0x7A4E00));
        t.circle(c + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.28f, Color::rgb(0xFFF6C2));
    }
}

eng::TexturePtr paintBlock(BlockKind kind) {
    auto t = Texture::make("block-" + std::to_string(int(kind)), kPx, kPx);
    // The seed depends on the kind alone: value 0 gives 101, value 1 gives 138. A kind therefore
    // looks the same whenever it is painted, yet differs from the others.
    Dice dice{101u + unsigned(kind) * 37u};
    switch (kind) {
        case BlockKind::GrassSurface:
            tile(*t, Color::rgb(0x9A6432));
            // Speckles start at 36, just below the turf's lowest point at 33, and the turf is
            // painted afterwards to cover any that reach up into it.
            speckle(*t, dice, Color::rgb(0x6E4220), 6, 36);
            turf(*t);
            break;
        case BlockKind::Grass:
            tile(*t, Color::rgb(0x8A5A2E));
            speckle(*t, dice, Color::rgb(0x5E3A1A), 8, 10);
            speckle(*t, dice, Color::rgb(0xB98A5A), 4, 10);
            break;
        case BlockKind::Rock:
            tile(*t, Color::rgb(0x8A8F98));
            facets(*t, dice, Color::rgb(0x8A8F98));
            break;
        case BlockKind::Gold:
            tile(*t, Color::rgb(0x7D828C));
            facets(*t, dice, Color::rgb(0x7D828C));
            nuggets(*t, dice);
            break;
    }
    // Comes last so that the ink lies over details reaching the sides, such as the turf, which
    // spans the full width of the body.
    edge(*t);
    return t;
}

// The crack network, in block fractions: each stage adds one stroke to those before it, so the
// damage spreads from a first split at the top edge.
const std::array<std::vector<Vec2>, kCrackStages>& crackStrokes() {
    // After the first, each stroke starts at a point of an earlier one, so the cracks stay
    // connected. The final entry holds two separate pairs of points, which paintCracked must draw
    // apart. Moving a shared point means changing it in every stroke that uses it.
    static const std::array<std::vector<Vec2>, kCrackStages> strokes = {{
        {{0.55f, 0.04f}, {0.5f, 0.22f}, {0.58f, 0.34f}},
        {{0.58f, 0.34f}, {0.48f, 0.5f}},
        {{0.5f, 0.22f}, {0.34f, 0.3f}, {0.22f, 0.25f}},
        {{0.48f, 0.5f}, {0.62f, 0.64f}, {0.6f, 0.8f}},
        {{0.48f, 0.5f}, {0.3f, 0.58f}, {0.06f, 0.54f}},
        {{0.62f, 0.64f}, {0.8f, 0.58f}, {0.96f, 0.66f}},
        {{0.6f, 0.8f}, {0.5f, 0.96f}},
        {{0.3f, 0.58f}, {0.33f, 0.78f}, {0.2f, 0.95f}},
        {{0.58f, 0.34f}, {0.76f, 0.3f}, {0.92f, 0.12f}},
        {{0.34f, 0.3f}, {0.28f, 0.06f}, {0.8f, 0.58f}, {0.78f, 0.84f}},
    }};
    return strokes;
}

std::vector<Vec2> inPixels(const std::vector<Vec2>& stroke, size_t from, size_t count) {
    std::vector<Vec2> out;
    // Stops at the stroke's end if count asks for too much. The fraction (0.5, 0.25) becomes pixel
    // (40, 20).
    for (size_t k = from; k < from + count && k < stroke.size(); ++k) out.push_back(stroke[k] * kS);
    return out;
}

// The pale copy goes first, shifted right and down; the ink then covers most of it and leaves a
// lit lip on one side of the crack.
void crackLine(Texture& t, const std::vector<Vec2>& points, float width) {
    std::vector<Vec2> lit;
    for (Vec2 p : points) lit.push_back(p + Vec2{1.5f, 1.5f});
    t.fill(eng::Shape::polyline(lit, width * 0.6f), Color::white().withAlpha(0.35f));
    t.fill(eng::Shape::polyline(points, width), kInk);
}

// Corners knocked off in the later stages.
void chip(Texture& t, int stage) {
    const std::array<std::array<Vec2, 3>, 4> chips = {{
        {{{kS - 2, 2}, {kS - 18, 2}, {kS - 2, 16}}},
        {{{2, kS - 2}, {2, kS - 20}, {16, kS - 2}}},
        {{{2, 2}, {14, 2}, {2, 12}}},
        {{{kS - 2, kS - 2}, {kS - 2, kS - 18}, {kS - 20, kS - 2}}},
    }};
    // Zero-based stages matched by index to chips: stage 6 has lost the top right and bottom left
    // corners, stage 9 all four.
    constexpr std::array<int, 4> fromStage = {4, 6, 8, 9};
    for (size_t k = 0; k < chips.size(); ++k)
        if (stage >= fromStage[k])
            t.polygon({chips[k].begin(), chips[k].end()}, kInk.withAlpha(0.9f));
}

// Expects a stage already clamped by crackedBlockPicture, since it indexes the strokes unchecked.
// Earlier strokes are redrawn at the current width, so old cracks widen too: 2.5 pixels at stage
// 0, 4.75 at stage 9.
eng::TexturePtr paintCracked(BlockKind kind, int stage) {
    auto t = Texture::make("block-" + std::to_string(int(kind)) + "-crack-" + std::to_string(stage),
                           kPx, kPx);
    // Fetches the whole block through the cache from within a cache builder, so get is called
    // again while this picture is being made.
    t->stamp(*blockPicture(kind), Vec2{0, 0});
    t->rect(body(), Color::black().withAlpha(0.035f * float(stage)));
    float width = 2.5f + 0.25f * float(stage);
    const auto& strokes = crackStrokes();
    for (int s = 0; s <= stage; ++s) {
        const auto& stroke = strokes[size_t(s)];
        if (s == kCrackStages - 1) {  // the last stage opens two short splits
            crackLine(*t, inPixels(stroke, 0, 2), width);
            crackLine(*t, inPixels(stroke, 2, 2), width);
        } else {
            crackLine(*t, inPixels(stroke, 0, stroke.size()), width);
        }
    }
    chip(*t, stage);
    return t;
}

}  // namespace

eng::TexturePtr blockPicture(BlockKind kind) {
    return eng::paintCache().get("BlockArt/block/" + std::to_string(int(kind)),
                                 [kind] { return paintBlock(kind); });
}

eng::TexturePtr crackedBlockPicture(BlockKind kind, int stage) {
    // Clamping before the key is built lets out-of-range stages share the entry of the nearest
    // valid one. Stage 0 already shows the first crack; the unbroken block comes from
    // blockPicture.
    if (stage < 0) stage = 0;
    if (stage >= kCrackStages) stage = kCrackStages - 1;
    return eng::paintCache().get(
        "BlockArt/cracked/" + std::to_string(int(kind)) + "/" + std::to_string(stage),
        [kind, stage] { return paintCracked(kind, stage); });
}

}  // namespace content
