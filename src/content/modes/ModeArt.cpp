// A treasure chest brimming with coins and crowned with a gem, painted flat and outlined like the
// rest of the game's art; its ruin is painted over the same drawing, stage by stage.
#include "content/modes/ModeArt.hpp"
#include "engine/render/PaintCache.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace content::modeart {
namespace {

using eng::Color;
using eng::Rect;
using eng::Texture;
using eng::Vec2;

// Ties the picture to the chest's world size: 3.0 by 2.4 units become 210 by 168 pixels, before
// the padding.
constexpr float kPixelsPerUnit = 70;
// Free pixels on each side, for the ink outline and for parts that reach past the chest, such as
// the torn band that ends 4 below its floor.
constexpr int kPad = 10;
constexpr Color kInk = Color::rgb(0x1B1B24);
constexpr Color kWood = Color::rgb(0x9A5B2E), kWoodDark = Color::rgb(0x6B3B1C),
                kWoodLight = Color::rgb(0xC07A3F);
constexpr Color kBrass = Color::rgb(0xE3AE3B), kBrassDark = Color::rgb(0xA8741B);
constexpr Color kGold = Color::rgb(0xFFC928), kGoldDeep = Color::rgb(0xD99A00),
                kGoldLight = Color::rgb(0xFFEB94);
constexpr Color kGem = Color::rgb(0xE0245E), kGemDark = Color::rgb(0x8E1240),
                kGemLight = Color::rgb(0xFF8FB4);

// The chest's parts, in pixels of its picture.
struct Layout {
    Rect body, lid;
    Vec2 lock, gem;
};

// Places the parts within `b`, the picture without its padding. The body takes its share from the
// world sizes, so the painted box matches the solid one: of 210 by 168 it gets 184.8 by 102.9,
// inset 12.6 on each side and resting on the bottom edge. The lid reaches about 9 pixels below the
// body's top, which leaves no gap between them once the body is painted over it.
Layout layout(const Rect& b) {
    Layout l;
    float bodyH = b.h * (kChestBodySize.y / kChestSize.y);
    float inset = (b.w - b.w * (kChestBodySize.x / kChestSize.x)) / 2;
    l.body = {b.x + inset, b.bottom() - bodyH, b.w - 2 * inset, bodyH};
    l.lid = {l.body.x + 6, b.y + b.h * 0.08f, l.body.w - 12, b.h * 0.36f};
    l.lock = {b.x + b.w / 2, l.body.y + bodyH * 0.42f};
    l.gem = {b.x + b.w * 0.5f, b.y + b.h * 0.30f};
    return l;
}

// Three circles, each smaller and shifted further up and left, which leaves a dark rim at the
// lower right as if lit from the upper left.
void coin(Texture& t, Vec2 c, float r) {
    t.circle(c, r, kGoldDeep);
    t.circle(c - Vec2{r * 0.12f, r * 0.12f}, r * 0.84f, kGold);
    t.circle(c - Vec2{r * 0.35f, r * 0.35f}, r * 0.25f, kGoldLight);
}

// The open lid leaning back behind the heap.
void lid(Texture& t, const Rect& r) {
    t.roundedRect(r, r.h * 0.45f, kWoodDark);
    t.roundedRect({r.x + 8, r.y + 8, r.w - 16, r.h - 12}, r.h * 0.35f, kWood);
    // Each x is a strap's left edge. The middle one steps back half its width of 14 and the right
    // one its whole width, which keeps the three symmetrical.
    for (float x : {r.x + r.w * 0.14f, r.x + r.w * 0.5f - 7, r.right() - r.w * 0.14f - 14})
        t.rect({x, r.y + 2, 14, r.h - 4}, kBrass);
}

// Coins heaped above the rim; `fill` from 0 (none) to 1 (brimming).
void heap(Texture& t, const Layout& l, float fill) {
    if (fill <= 0) return;
    const Rect& body = l.body;
    // The heap's top rises with `fill`: 34 pixels above the rim when brimming, about 12 at 0.35.
    float top = body.y - 34 * fill;
    // Both ellipses are centred just below the rim. Their lower halves vanish only because the
    // body is painted afterwards.
    t.ellipse({body.x + body.w / 2, body.y + 4}, {body.w * 0.47f, 10 + 30 * fill}, kGoldDeep);
    t.ellipse({body.x + body.w / 2, body.y + 2}, {body.w * 0.44f, 6 + 26 * fill}, kGold);
    // A few coins standing out of the heap, fixed so the picture never changes between runs.
    const std::array<Vec2, 7> spots{{{0.18f, 0.55f},
                                     {0.32f, 0.2f},
                                     {0.46f, 0.7f},
                                     {0.62f, 0.3f},
                                     {0.76f, 0.6f},
                                     {0.26f, 0.85f},
                                     {0.86f, 0.9f}}};
    for (size_t k = 0; k < spots.size(); ++k) {
        // The number of loose coins follows `fill`: 1 shows seven, 0.75 gives a limit of 5.25 and
        // so six, 0.35 gives 2.45 and so three.
        if (float(k) >= 7 * fill) break;
        // A spot's x is a share of the body's width, its y a share of the way from the heap's top
        // down to the rim. The extra 8 sinks the coin a little into the heap.
        Vec2 c{body.x + body.w * spots[k].x, top + (body.y - top) * spots[k].y + 8};
        coin(t, c, 11);
    }
}

// `s` is half the gem's width. The stone is a dark five-cornered cut with a smaller face inside
// it, so the dark edge stays visible all round, then a light facet and a glint.
void gem(Texture& t, Vec2 c, float s) {
    std::vector<Vec2> cut{{c.x - s, c.y - s * 0.35f},
                          {c.x - s * 0.55f, c.y - s},
                          {c.x + s * 0.55f, c.y - s},
                          {c.x + s, c.y - s * 0.35f},
                          {c.x, c.y + s * 1.05f}};
    t.polygon(cut, kGemDark);
    std::vector<Vec2> face{{c.x - s * 0.78f, c.y - s * 0.35f},
                           {c.x - s * 0.42f, c.y - s * 0.82f},
                           {c.x + s * 0.42f, c.y - s * 0.82f},
                           {c.x + s * 0.78f, c.y - s * 0.35f},
                           {c.x, c.y + s * 0.8f}};
    t.polygon(face, kGem);
    t.polygon({{c.x - s * 0.42f, c.y - s * 0.82f},
               {c.x, c.y - s * 0.35f},
               {c.x - s * 0.78f, c.y - s * 0.35f}},
              kGemLight);
    t.circle({c.x + s * 0.25f, c.y - s * 0.5f}, s * 0.12f, Color::white().withAlpha(0.9f));
}

// Layers go from back to front: dark box, wood, planks, rim, upright bands, lock. The bands come
// after the rim so that they cross over it, and the lock comes last so that nothing cuts through
// its plate.
void body(Texture& t, const Layout& l) {
    const Rect& b = l.body;
    t.roundedRect(b, 8, kWoodDark);
    t.rect({b.x + 6, b.y + 6, b.w - 12, b.h - 12}, kWood);
    for (int k = 1; k < 3; ++k) {  // the planks
        float y = b.y + b.h * float(k) / 3;
        t.rect({b.x + 6, y - 2, b.w - 12, 4}, kWoodDark);
        t.rect({b.x + 6, y + 2, b.w - 12, 3}, kWoodLight.withAlpha(0.6f));
    }
    t.rect({b.x, b.y, b.w, 10}, kBrass);  // the rim
    t.rect({b.x, b.y + 8, b.w, 3}, kBrassDark);
    // Left edges of the two bands, a tenth of the width in from either side; the right one also
    // steps back by its own width of 16.
    for (float x : {b.x + b.w * 0.1f, b.right() - b.w * 0.1f - 16}) {
        t.rect({x, b.y, 16, b.h}, kBrass);
        t.rect({x + 12, b.y, 4, b.h}, kBrassDark);
        for (float y : {b.y + 22, b.bottom() - 16}) t.circle({x + 8, y}, 3.5f, kBrassDark);
    }
    // The lock plate with its keyhole.
    Rect plate{l.lock.x - 18, l.lock.y - 20, 36, 42};
    t.roundedRect(plate, 8, kBrassDark);
    t.roundedRect({plate.x + 3, plate.y + 3, plate.w - 6, plate.h - 8}, 6, kBrass);
    t.circle({l.lock.x, l.lock.y - 3}, 5, kInk);
    t.polygon({{l.lock.x - 3, l.lock.y},
               {l.lock.x + 3, l.lock.y},
               {l.lock.x + 5, l.lock.y + 12},
               {l.lock.x - 5, l.lock.y + 12}},
              kInk);
}

void crack(Texture& t, std::vector<Vec2> points, float width) {
    t.fill(eng::Shape::polyline(std::move(points), width, false), kInk);
}

// Scratches, dents and split boards painted over the whole chest.
void ruin(Texture& t, const Layout& l, int stage) {
    const Rect& b = l.body;
    // Damage adds up: the tests are not exclusive, so stage 2 keeps the scratches and dent of
    // stage 1 beneath its own splits.
    if (stage >= 1) {
        crack(t, {{b.x + 30, b.y + 24}, {b.x + 44, b.y + 40}, {b.x + 40, b.y + 58}}, 3);
        crack(t, {{b.right() - 38, b.bottom() - 10}, {b.right() - 50, b.bottom() - 30}}, 3);
        t.ellipse({b.x + b.w * 0.68f, b.y + b.h * 0.7f}, {10, 6}, kWoodDark);
    }
    if (stage >= 2) {
        crack(t,
              {{b.x + b.w * 0.3f, b.y + 12},
               {b.x + b.w * 0.36f, b.y + b.h * 0.5f},
               {b.x + b.w * 0.28f, b.bottom() - 8}},
              5);
        crack(t,
              {{b.right() - b.w * 0.22f, b.y + 14},
               {b.right() - b.w * 0.3f, b.y + 44},
               {b.right() - b.w * 0.24f, b.y + 70}},
              4);
        // A band torn loose, hanging askew.
        t.polygon({{b.x + b.w * 0.1f, b.y + b.h * 0.5f},
                   {b.x + b.w * 0.1f + 16, b.y + b.h * 0.5f},
                   {b.x + b.w * 0.1f + 4, b.bottom() + 4},
                   {b.x + b.w * 0.1f - 12, b.bottom()}},
                  kBrassDark);
    }
}

// Makes a texture with padding on every side and reports through `body` the area inside it, where
// the caller should paint. For the chest that is a 230 by 188 texture with its area at 10, 10.
// Rounding, rather than cutting off, keeps a product such as 2.4 * 70 from losing a pixel to float
// error.
std::shared_ptr<Texture> canvas(const std::string& name, Vec2 size, Rect& body) {
    int w = int(std::lround(size.x * kPixelsPerUnit)),
        h = int(std::lround(size.y * kPixelsPerUnit));
    body = {float(kPad), float(kPad), float(w), float(h)};
    return Texture::make(name, w + 2 * kPad, h + 2 * kPad);
}

eng::TexturePtr paintChest(int stage) {
    Rect b;
    auto t = canvas("chest-" + std::to_string(stage), kChestSize, b);
    Layout l = layout(b);
    // Order matters here: lid, heap and gem are painted whole, and the body then hides their lower
    // parts, so they seem to stand inside the chest.
    if (stage < 3) {
        lid(*t, l.lid);
        heap(*t, l, stage == 0 ? 1.0f : stage == 1 ? 0.75f : 0.35f);
        // The gem is gone from stage 2 on, when the heap has sunk to about a third.
        if (stage < 2) gem(*t, l.gem, 20);
        body(*t, l);
    } else {
        // Broken open: the lid knocked flat behind, the chest empty and split.
        lid(*t, {l.lid.x - 10, l.body.y - 24, l.lid.w + 20, 30});
        body(*t, l);
        // A dark strip across the rim reads as the opening of an empty chest.
        t->rect({l.body.x + 8, l.body.y + 2, l.body.w - 16, 12}, kInk.withAlpha(0.7f));
    }
    // There are two degrees of painted damage, so the broken chest takes the second.
    ruin(*t, l, stage >= 3 ? 2 : stage);
    // Comes last so the ink follows the final silhouette, hanging band included.
    t->outline(5, kInk);
    return t;
}

}  // namespace

// A stage out of range shows the nearest one: -1 gives the whole chest, 7 the broken one. Each
// stage is cached under its own number.
eng::TexturePtr chest(int stage) {
    return eng::paintCache().get("ModeArt/chest", std::clamp(stage, 0, kChestStages - 1),
                                 paintChest);
}

eng::TexturePtr clockIcon() {
    return eng::paintCache().get("ModeArt/clockIcon", [] {
        auto t = Texture::make("icon-clock", 96, 96);
        Vec2 c{48, 52};
        t->rect({40, 4, 16, 12}, kBrassDark);
        t->circle(c, 38, kBrassDark);
        t->circle(c, 32, Color::rgb(0xF5F1E6));
        for (int k = 0; k < 12; ++k) {
            float a = float(k) * 30 * eng::kDegToRad;
            // Angles run clockwise from twelve, and y grows downward, hence the minus: k = 3 gives
            // 90 degrees and the direction {1, 0}, the mark at three o'clock. Every third mark is
            // thicker.
            Vec2 d{std::sin(a), -std::cos(a)};
            t->line(c + d * 25, c + d * 29, k % 3 == 0 ? 4.0f : 2.0f, kInk);
        }
        t->line(c, c + Vec2{0, -22}, 5, kInk);
        t->line(c, c + Vec2{15, 6}, 5, kInk);
        // The red hub covers the spot where the hands meet.
        t->circle(c, 5, Color::rgb(0xE0245E));
        t->outline(4, kInk);
        return t;
    });
}

eng::TexturePtr pickaxeIcon() {
    return eng::paintCache().get("ModeArt/pickaxeIcon", [] {
        auto t = Texture::make("icon-pickaxe", 96, 96);
        // One line drawn twice, wide and dark then narrow and light, gives the handle a highlight.
        // The head follows, to cover its upper end.
        t->line({24, 84}, {66, 30}, 10, kWood);
        t->line({24, 84}, {66, 30}, 4, kWoodLight);
        std::vector<Vec2> head{{20, 28}, {48, 12}, {80, 20}, {90, 44}, {70, 30}, {48, 26}};
        t->polygon(head, Color::rgb(0x8A94A6));
        t->polygon({{48, 12}, {80, 20}, {70, 24}, {48, 18}}, Color::rgb(0xC9D1DE));
        t->outline(4, kInk);
        return t;
    });
}

eng::TexturePtr dugEarth() {
    return eng::paintCache().get("ModeArt/dugEarth", [] {
        auto t = Texture::make("dug-earth", 128, 128, Color::rgb(0x2A1C14));
        // Pebbles and roots, in a fixed pattern that tiles without a seam.
        for (int k = 0; k < 18; ++k) {
            // The multipliers are odd and so share no factor with 128, which gives the 18 pebbles
            // 18 different columns and rows: k = 4 lands at 20, 28.
            float x = float((k * 37) % 128), y = float((k * 71) % 128);
            t->ellipse({x, y}, {5.0f + float(k % 3) * 2, 3.5f + float(k % 2) * 2},
                       Color::rgb(0x3B2A1E));
        }
        for (int k = 0; k < 5; ++k) {
            float x = float((k * 53) % 128);
            t->line({x, float(k * 25)}, {x + 14, float(k * 25 + 20)}, 2,
                    Color::rgb(0x4A3526).withAlpha(0.8f));
        }
        return t;
    });
}

}  // namespace content::modeart
