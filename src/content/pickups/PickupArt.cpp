// The coin, its "+50", the health pickup and the bonus bumper: round, flat-coloured and
// heavily outlined so they read at a glance on a phone.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/pickups/Pickups.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/TextRenderer.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Texture;
using eng::Vec2;

// Paints four pickup pictures from flat shapes laid back to front, and caches each under its own
// key. The coin painter serves both the plain coin and the "+50" effect, while the star and shine
// helpers are shared with the bumper. Helpers for the coin and heart leave out the outer ink
// outline, which the picture functions add once the silhouette is complete.
constexpr Color kInk = Color::rgb(0x1B1B24);
constexpr Color kGold = Color::rgb(0xFFC928), kGoldDeep = Color::rgb(0xD99A00),
                kGoldLight = Color::rgb(0xFFE98A);

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Starting at -90
// degrees points the first tip up, as y grows downwards: around (64, 64) with outer 22 it lies at
// (64, 42).
std::vector<Vec2> star(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int k = 0; k < 10; ++k) {
        float a = (-90 + 36 * float(k)) * eng::kDegToRad;
        float r = k % 2 == 0 ? outer : inner;
        points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
}

void shine(Texture& t, Vec2 at, float r) {
    t.ellipse(at, {r, r * 0.55f}, Color::white().withAlpha(0.55f));
    t.circle(at + Vec2{r * 1.1f, r * 0.9f}, r * 0.25f, Color::white().withAlpha(0.7f));
}

// Sizes are fractions of r, so the coin keeps its proportions at radius 52 and 38. The lighter
// face is shifted up and left, which leaves the deep gold rim thicker at the lower right.
void paintCoin(Texture& t, Vec2 c, float r) {
    t.circle(c, r, kGoldDeep);
    t.circle(c + Vec2{-r * 0.06f, -r * 0.06f}, r * 0.9f, kGold);
    t.stroke(eng::Shape::circle(c, r * 0.68f), r * 0.08f, kGoldDeep);
    auto s = eng::Shape::polygon(star(c, r * 0.46f, r * 0.2f));
    t.fill(s, kGoldLight);
    t.stroke(s, r * 0.06f, kGoldDeep);
    shine(t, c + Vec2{-r * 0.42f, -r * 0.5f}, r * 0.22f);
}

// The word in bold with a darker copy below for depth, outlined in ink; null without a font.
std::shared_ptr<Texture> lettering(const std::string& word, Color fill, Color depth) {
    eng::TextRenderer text;
    const eng::TextImage* image = text.render(word, {.pixelSize = 80, .bold = true});
    if (!image || !image->fill) return nullptr;
    const Texture& glyphs = *image->fill;
    const int pad = 10;
    auto art =
        Texture::make("lettering:" + word, glyphs.width() + 2 * pad, glyphs.height() + 2 * pad);
    // The depth copy must be stamped before the fill, which lies 5 pixels higher and would
    // otherwise be covered. Outlining afterwards puts one line around both together.
    art->stamp(glyphs, Vec2{float(pad), float(pad + 5)}, depth);
    art->stamp(glyphs, Vec2{float(pad), float(pad)}, fill);
    art->outline(7, kInk);
    return art;
}

void heart(Texture& t, Color c, float k) {
    Vec2 o{64, 64};
    // Scales offsets about the centre (64, 64), so hearts of different k are concentric. The
    // bottom tip is at y = 110 for k = 1 and 105.4 for k = 0.9.
    auto at = [&](float x, float y) { return o + Vec2{x, y} * k; };
    t.circle(at(-21, -14), 26 * k, c);
    t.circle(at(21, -14), 26 * k, c);
    t.polygon({at(-45, -6), at(0, -22), at(45, -6), at(0, 46)}, c);
}

}  // namespace

eng::TexturePtr coinPicture() {
    return eng::paintCache().get("PickupArt/coinPicture", [] {
        auto t = Texture::make("coin", 128, 128);
        paintCoin(*t, {64, 64}, 52);
        t->outline(6, kInk);
        return t;
    });
}

eng::TexturePtr coinEffectPicture() {
    return eng::paintCache().get("PickupArt/coinEffectPicture", [] {
        const int w = 256, h = 128;
        auto t = Texture::make("coin-plus-50", w, h);
        paintCoin(*t, {54, 64}, 38);
        // The outline is added before the word is stamped, because the lettering brings its own
        // and would otherwise get a second one.
        t->outline(5, kInk);
        if (auto word = lettering("+50", kGoldLight, kGoldDeep)) {
            // Fits the word into 150 by 108 without distorting it. A 300 by 120 word gets min(0.5,
            // 0.9) = 0.5, becoming 150 by 60 with its top at 34. Without lettering the picture
            // shows just the coin.
            float scale = std::min(150.0f / float(word->width()), 108.0f / float(word->height()));
            float ww = float(word->width()) * scale, wh = float(word->height()) * scale;
            t->stamp(*word, eng::Rect{100, (float(h) - wh) / 2, ww, wh});
        }
        return t;
    });
}

eng::TexturePtr healthPicture() {
    return eng::paintCache().get("PickupArt/healthPicture", [] {
        auto t = Texture::make("health-pickup", 128, 128);
        heart(*t, Color::rgb(0xB71C1C), 1.0f);
        // The smaller, brighter heart leaves a border of the darker one showing.
        heart(*t, Color::rgb(0xE53935), 0.9f);
        const Color cross = Color::rgb(0xFFFFFF);
        // Both bars are centred on (64, 56), above the texture's centre, where the heart is
        // widest.
        t->roundedRect({56, 34, 16, 44}, 4, cross);
        t->roundedRect({42, 48, 44, 16}, 4, cross);
        shine(*t, {38, 40}, 9);
        t->outline(6, kInk);
        return t;
    });
}

eng::TexturePtr bumperPicture() {
    return eng::paintCache().get("PickupArt/bumperPicture", [] {
        auto t = Texture::make("bumper", 128, 128);
        Vec2 c{64, 64};
        t->circle(c, 56, Color::rgb(0xC62828));
        t->circle(c + Vec2{-2, -2}, 50, Color::rgb(0xEF5350));
        for (int k = 0; k < 10; ++k) {  // studs round the rim
            float a = float(k) / 10 * 2 * eng::kPi;
            // Studs sit 44 from the centre and reach from 39.5 to 48.5, clear of the inner disc of
            // radius 32 painted next.
            t->circle(c + Vec2{std::cos(a), std::sin(a)} * 44, 4.5f, Color::rgb(0xFFF3E0));
        }
        t->circle(c, 32, Color::rgb(0xFFB300));
        t->circle(c + Vec2{-2, -2}, 28, Color::rgb(0xFFD54F));
        auto s = eng::Shape::polygon(star(c, 22, 9));
        t->fill(s, Color::white());
        t->stroke(s, 3, kInk);
        shine(*t, {40, 34}, 10);
        t->outline(6, kInk);
        return t;
    });
}

}  // namespace content
