/*
 * Paints icons, a flag, gift boxes and a glow from basic shapes instead of loading pictures. The
 * public functions ask the paint cache for a key and hand it a painter to fill that entry. Every
 * icon passes through one dispatcher, which makes the canvas, lets a helper draw the shape and
 * adds the ink outline last. Coordinates are pixels with y growing downward, so angles run
 * clockwise from the right: 90 points down and 270 up.
 */
#include "content/scenes/HubArt.hpp"
#include "engine/render/PaintCache.hpp"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace content::hubart {
namespace {

using eng::Color;
using eng::Shape;
using eng::Texture;
using eng::Vec2;

constexpr Color kInk = Color::rgb(0x1B1B24);
constexpr Color kWhite = Color::white();
constexpr int kSize = 128;

// Every icon helper draws with fixed coordinates meant for this 128 by 128 square, so changing
// kSize alone would leave the drawings off centre or cut off.
std::shared_ptr<Texture> canvas(const std::string& name) {
    return Texture::make("hub-" + name, kSize, kSize);
}

// Adding the sine to y makes angles turn clockwise on the picture: around (64, 64), radius 46 at
// 90 degrees gives (64, 110), below the centre.
Vec2 polar(Vec2 c, float r, float degrees) {
    float a = degrees * eng::kDegToRad;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// Eight teeth stand 45 degrees apart. Each starts at radius 30, inside the disc of radius 36, so
// no gap shows at its root, and reaches out to 46.
void gear(Texture& t) {
    Vec2 c{64, 64};
    for (int k = 0; k < 8; ++k)
        t.fill(Shape::line(polar(c, 30, 45.0f * float(k)), polar(c, 46, 45.0f * float(k)), 20),
               kWhite);
    t.circle(c, 36, kWhite);
    // The painter composites, so the hole is punched by rewriting pixels.
    for (int y = 48; y < 80; ++y)
        for (int x = 48; x < 80; ++x)
            if (std::hypot(float(x) + 0.5f - 64, float(y) + 0.5f - 64) < 13.5f)
                t.setPixel(x, y, {0, 0, 0, 0});
}

void power(Texture& t) {
    // The arc sweeps 280 degrees and leaves an 80-degree gap from 230 to 310, centred on 270,
    // which is straight up. The vertical bar comes down through that gap.
    t.fill(Shape::arc({64, 68}, 38, -50, 230, 14), kWhite);
    t.line({64, 18}, {64, 64}, 14, kWhite);
}

void cart(Texture& t) {
    t.fill(Shape::polyline({{14, 28}, {32, 28}, {44, 80}, {100, 80}}, 10), kWhite);
    t.polygon({{36, 38}, {112, 38}, {102, 70}, {44, 70}}, kWhite);
    t.circle({52, 98}, 10, kWhite);
    t.circle({94, 98}, 10, kWhite);
}

void coinStack(Texture& t) {
    const Color gold = Color::rgb(0xFFD54F), edge = Color::rgb(0xE0A526);
    for (int k = 3; k >= 0; --k) {
        float y = 92 - 16 * float(k);
        t.ellipse({64, y + 6}, {40, 14}, edge);
        t.ellipse({64, y}, {40, 14}, gold);
    }
    t.ellipse({58, 40}, {16, 5}, Color::rgb(0xFFF3C4));
}

void video(Texture& t) {
    t.roundedRect({10, 34, 80, 60}, 12, kWhite);
    t.polygon({{92, 54}, {118, 38}, {118, 90}, {92, 74}}, kWhite);
    t.polygon({{40, 48}, {40, 80}, {64, 64}}, Color::rgb(0x8E44AD));
}

void play(Texture& t) {
    t.polygon({{38, 22}, {38, 106}, {106, 64}}, kWhite);
}

void trophy(Texture& t) {
    // The handles are half rings: 90 to 270 bulges to the left, -90 to 90 to the right. The cup is
    // painted over their inner ends.
    t.fill(Shape::arc({34, 46}, 16, 90, 270, 8), kWhite);
    t.fill(Shape::arc({94, 46}, 16, -90, 90, 8), kWhite);
    t.polygon({{30, 22}, {98, 22}, {92, 58}, {76, 76}, {52, 76}, {36, 58}}, kWhite);
    t.rect({56, 74, 16, 18}, kWhite);
    t.roundedRect({38, 92, 52, 16}, 4, kWhite);
}

// `at` lies just below the top of the shoulders, and everything scales around it: the head's
// centre is 30 * s above, the body ends 44 * s below. The canvas limits s: the single figure at y
// = 70 with s = 1.3 already reaches from about 7.6 to 127.2.
void person(Texture& t, Vec2 at, float s, Color c) {
    t.circle({at.x, at.y - 30 * s}, 18 * s, c);
    t.fill(Shape::roundedRect({at.x - 28 * s, at.y - 6 * s, 56 * s, 50 * s}, 22 * s), c);
}

// The rings share the dot's centre with radii 26, 48 and 70. The span from 225 to 315 is a quarter
// turn centred on straight up.
void wifi(Texture& t) {
    for (int k = 0; k < 3; ++k)
        t.fill(Shape::arc({64, 100}, 26 + 22 * float(k), 225, 315, 11), kWhite);
    t.circle({64, 100}, 9, kWhite);
}

void music(Texture& t) {
    t.fill(Shape::polyline({{50, 90}, {50, 26}, {100, 16}, {100, 80}}, 10), kWhite);
    t.line({50, 34}, {100, 24}, 14, kWhite);
    t.ellipse({38, 92}, {16, 12}, kWhite);
    t.ellipse({88, 82}, {16, 12}, kWhite);
}

void speaker(Texture& t) {
    t.polygon({{16, 48}, {38, 48}, {66, 22}, {66, 106}, {38, 80}, {16, 80}}, kWhite);
    t.fill(Shape::arc({66, 64}, 22, -50, 50, 9), kWhite);
    t.fill(Shape::arc({66, 64}, 40, -50, 50, 9), kWhite);
}

// The triangle's base is made to meet the circle: at y = 66 the circle is about 27.5 pixels wide
// to each side and the triangle 28, so the two join without a visible step.
void drop(Texture& t) {
    t.polygon({{64, 14}, {92, 66}, {36, 66}}, kWhite);
    t.circle({64, 78}, 30, kWhite);
}

void stick(Texture& t) {
    t.roundedRect({24, 84, 80, 24}, 10, kWhite);
    t.line({64, 88}, {64, 44}, 12, kWhite);
    t.circle({64, 36}, 22, kWhite);
}

// `line` has to contrast with the white disc. The upper and lower parallels lie 24 pixels from the
// centre, where the disc is about 41.6 wide to each side, so their half length of 38 stays inside
// it.
void globe(Texture& t, Color line) {
    Vec2 c{64, 64};
    t.circle(c, 48, kWhite);
    t.fill(Shape::arc(c, 48, 0, 360, 1), line);
    t.stroke(Shape::ellipse(c, {20, 46}), 5, line);
    t.line({18, 64}, {110, 64}, 5, line);
    t.line({26, 40}, {102, 40}, 4, line);
    t.line({26, 88}, {102, 88}, 4, line);
    t.line({64, 16}, {64, 112}, 5, line);
}

void back(Texture& t) {
    t.polygon({{14, 64}, {58, 24}, {58, 50}, {112, 50}, {112, 78}, {58, 78}, {58, 104}}, kWhite);
}

// Mirror image of back(): each x is 128 minus the x there, such as 14 to 114. Change both together
// to keep the pair matched.
void forward(Texture& t) {
    t.polygon({{114, 64}, {70, 24}, {70, 50}, {16, 50}, {16, 78}, {70, 78}, {70, 104}}, kWhite);
}

void check(Texture& t) {
    t.fill(Shape::polyline({{22, 66}, {52, 94}, {106, 32}}, 18), kWhite);
}

// Plus and minus share the horizontal bar, so the two icons have the same length and thickness
// when shown side by side.
void plus(Texture& t, bool vertical) {
    t.line({24, 64}, {104, 64}, 20, kWhite);
    if (vertical) t.line({64, 24}, {64, 104}, 20, kWhite);
}

void pencil(Texture& t) {
    t.fill(Shape::line({36, 92}, {96, 32}, 24), kWhite);
    t.polygon({{20, 108}, {28, 80}, {48, 100}}, kWhite);
}

void shirt(Texture& t) {
    t.polygon({{40, 18},
               {88, 18},
               {118, 40},
               {104, 62},
               {92, 54},
               {92, 110},
               {36, 110},
               {36, 54},
               {24, 62},
               {10, 40}},
              kWhite);
}

void sword(Texture& t) {
    t.polygon({{100, 14}, {114, 14}, {114, 28}, {54, 88}, {40, 74}}, kWhite);
    t.line({30, 64}, {64, 98}, 12, kWhite);
    t.line({40, 88}, {18, 110}, 14, kWhite);
}

void bolt(Texture& t) {
    t.polygon({{74, 10}, {30, 70}, {60, 70}, {50, 118}, {98, 52}, {68, 52}, {82, 10}}, kWhite);
}

void landscape(Texture& t) {
    // The stroke is laid inside the rectangle, so the 9-pixel frame does not grow outward and the
    // 12 pixels at the left stay free for the outline.
    t.stroke(Shape::roundedRect({12, 24, 104, 80}, 10), 9, kWhite, eng::StrokeAlign::Inside);
    t.polygon({{20, 96}, {52, 52}, {72, 78}, {86, 62}, {108, 96}}, kWhite);
    t.circle({86, 44}, 9, kWhite);
}

// There is no default case: a kind added to the enum without a case here would give an empty
// canvas. The enum's number also goes into the texture name.
std::shared_ptr<Texture> paintIcon(Icon kind) {
    auto t = canvas("icon-" + std::to_string(int(kind)));
    switch (kind) {
        case Icon::Gear:
            gear(*t);
            break;
        case Icon::Power:
            power(*t);
            break;
        case Icon::Cart:
            cart(*t);
            break;
        case Icon::CoinStack:
            coinStack(*t);
            break;
        case Icon::Video:
            video(*t);
            break;
        case Icon::Play:
            play(*t);
            break;
        case Icon::Trophy:
            trophy(*t);
            break;
        case Icon::Person:
            person(*t, {64, 70}, 1.3f, kWhite);
            break;
        case Icon::TwoPeople:
            // The smaller figure stands at y = 74 and the larger at 70, so both bodies end near y
            // = 118 (74 + 44 and 70 + 48.4). They overlap in x from about 57 to 70 and, both being
            // white, merge into one silhouette.
            person(*t, {42, 74}, 1.0f, kWhite);
            person(*t, {88, 70}, 1.1f, kWhite);
            break;
        case Icon::Wifi:
            wifi(*t);
            break;
        case Icon::Music:
            music(*t);
            break;
        case Icon::Speaker:
            speaker(*t);
            break;
        case Icon::Drop:
            drop(*t);
            break;
        case Icon::Stick:
            stick(*t);
            break;
        case Icon::Globe:
            globe(*t, Color::rgb(0x3D8BFD));
            break;
        case Icon::Back:
            back(*t);
            break;
        case Icon::Forward:
            forward(*t);
            break;
        case Icon::Check:
            check(*t);
            break;
        case Icon::Plus:
            plus(*t, true);
            break;
        case Icon::Minus:
            plus(*t, false);
            break;
        case Icon::Pencil:
            pencil(*t);
            break;
        case Icon::Shirt:
            shirt(*t);
            break;
        case Icon::Sword:
            sword(*t);
            break;
        case Icon::Bolt:
            bolt(*t);
            break;
        case Icon::Landscape:
            landscape(*t);
            break;
    }
    // The outline comes after all shapes so that it follows the finished silhouette and not each
    // part. This test and the next are opposites, so an icon gets exactly one outline: the coins
    // and the globe a thinner, opaque one.
    if (kind != Icon::CoinStack && kind != Icon::Globe) t->outline(5, kInk.withAlpha(0.85f));
    if (kind == Icon::CoinStack || kind == Icon::Globe) t->outline(4, kInk);
    return t;
}

// The number of colours is tied to the 4 in boxColour(), which keeps the painters' index inside
// this array.
constexpr std::array<Color, 4> kBoxColours = {Color::rgb(0xE5483B), Color::rgb(0x3D8BFD),
                                              Color::rgb(0x43C463), Color::rgb(0x8E44AD)};

// Scales the three colour channels and leaves alpha alone. A factor above 1 lightens instead, as
// the lid's gradient does with 1.1.
Color darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

eng::TexturePtr icon(Icon kind) {
    // The key carries the kind's number, so each icon has its own cache entry.
    return eng::paintCache().get("HubArt/icon/" + std::to_string(int(kind)),
                                 [kind] { return paintIcon(kind); });
}

eng::TexturePtr flagRussian() {
    return eng::paintCache().get("HubArt/flagRussian", [] {
        auto t = Texture::make("hub-flag-ru", 128, 96);
        auto shape = Shape::roundedRect({8, 8, 112, 80}, 10);
        // Red fills the whole rounded shape and the other stripes go over it. They take 27 and 26
        // of the 80 pixels, which leaves 27 red at the bottom with its corners still rounded.
        t->fill(shape, Color::rgb(0xD52B1E));
        t->fill(Shape::rect({8, 8, 112, 27}), Color::white());
        t->fill(Shape::rect({8, 35, 112, 26}), Color::rgb(0x0039A6));
        t->fill(Shape::roundedRect({8, 8, 112, 27}, 10), Color::white());
        t->stroke(shape, 4, kInk);
        return t;
    });
}

namespace {

// `i` indexes the colours directly and must be 0 to 3; giftBox() sees to that through boxColour().
eng::TexturePtr paintGiftBox(int i) {
    const Color body = kBoxColours[size_t(i)], ribbon = Color::rgb(0xFFD54F);
    auto t = Texture::make("hub-gift-" + std::to_string(i), 160, 160);
    t->fillGradient(Shape::roundedRect({18, 52, 124, 96}, 10), body, darker(body, 0.72f));
    t->rect({70, 52, 20, 96}, ribbon);
    t->rect({18, 52, 124, 10}, darker(body, 0.6f).withAlpha(0.6f));
    t->ellipse({48, 74}, {14, 26}, Color::rgb(0xFFFFFF, 0.16f));
    t->outline(5, kInk);
    return t;
}

// Uses the same 160 by 160 canvas and ribbon position (x from 70 to 90) as the box. Drawn at the
// same place and size, the lid overhangs the box by 8 pixels on each side and covers its top 22.
eng::TexturePtr paintGiftLid(int i) {
    const Color body = kBoxColours[size_t(i)], ribbon = Color::rgb(0xFFD54F);
    auto t = Texture::make("hub-lid-" + std::to_string(i), 160, 160);
    // The bow on top, then the lid itself.
    t->fill(Shape::ellipse({58, 34}, {24, 14}), ribbon);
    t->fill(Shape::ellipse({102, 34}, {24, 14}), ribbon);
    t->circle({80, 40}, 10, darker(ribbon, 0.85f));
    // Painted after the bow, so the lid hides whatever part of the loops and knot falls below y =
    // 44.
    t->fillGradient(Shape::roundedRect({10, 44, 140, 30}, 8), darker(body, 1.1f), body);
    t->rect({70, 44, 20, 30}, ribbon);
    t->outline(5, kInk);
    return t;
}

// Wraps any number into 0 to 3. The remainder of a negative number is negative or zero in C++,
// hence the added 4: -1 gives -1, then 3, then 3; 5 gives 1.
int boxColour(int colour) {
    return ((colour % 4) + 4) % 4;
}

}  // namespace

eng::TexturePtr giftBox(int colour) {
    // The colour is wrapped before the lookup, so 1 and 5 share one cached picture and the painter
    // gets a valid index.
    return eng::paintCache().get("HubArt/gift", boxColour(colour), paintGiftBox);
}

eng::TexturePtr giftLid(int colour) {
    return eng::paintCache().get("HubArt/lid", boxColour(colour), paintGiftLid);
}

eng::TexturePtr glow() {
    return eng::paintCache().get("HubArt/glow", [] {
        auto t = Texture::make("hub-glow", 256, 256);
        // Twelve rays, 30 degrees apart and 12 wide, run from the centre to the edge with
        // 18-degree gaps between them.
        for (int k = 0; k < 12; ++k)
            t->polygon({{128, 128},
                        polar({128, 128}, 128, 30.0f * float(k) - 6),
                        polar({128, 128}, 128, 30.0f * float(k) + 6)},
                       Color::rgb(0xFFF3B0, 0.35f));
        // Nine faint discs with radii from 90 down to 10 pile up toward the middle. Only one
        // covers the outermost ring, at 9 percent, while all nine overlap at the centre and add up
        // to about 57 percent (1 - 0.91^9), which makes a soft falloff without a gradient.
        for (int r = 90; r > 0; r -= 10)
            t->circle({128, 128}, float(r), Color::rgb(0xFFE680, 0.09f));
        return t;
    });
}

}  // namespace content::hubart
