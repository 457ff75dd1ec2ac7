/*
 * Paints the weapons and their shots from shapes in code. Each painter opens a canvas measured in
 * the weapon's own units, lays its parts from back to front so that later ones hide the joints of
 * earlier ones, and outlines the result last. The canvas origin becomes the texture's pivot.
 * Callers come in through weaponTexture, which picks the painter by enum value and hands it to the
 * paint cache, and weaponSpriteSize measures that same texture.
 */
#include "content/fighters/weapons/WeaponArt.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/fighters/FighterLayout.hpp"
#include "content/fighters/FighterPaint.hpp"
#include "engine/render/PaintCache.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Shape;
using eng::Texture;
using eng::Vec2;
using paint::inked;
using paint::kInk;
using paint::shade;

constexpr float kPpu = layout::kPixelsPerUnit;
constexpr float kMargin = paint::kOutline + 3;  // room for the bold outline

namespace colour {
constexpr Color kWood = Color::rgb(0xA8723F);
constexpr Color kDarkWood = Color::rgb(0x6B4226);
constexpr Color kLeather = Color::rgb(0x5A3624);
constexpr Color kSteel = Color::rgb(0xCBD5DF);
constexpr Color kIron = Color::rgb(0x5E6873);
constexpr Color kGold = Color::rgb(0xF2C14E);
constexpr Color kRed = Color::rgb(0xD64541);
constexpr Color kGlow = Color::rgb(0x7FE7FF);
constexpr Color kMagic = Color::rgb(0x8E5BD8);
constexpr Color kToy = Color::rgb(0xFFB627);
constexpr Color kShell = Color::rgb(0xFFF4DC);
}  // namespace colour

// A canvas over the weapon's own frame (units, y up, origin at the grip) with the y axis turned
// down for the painter.
struct Canvas {
    std::shared_ptr<Texture> t;
    Vec2 origin;  // pixel of the weapon's (0, 0)

    // Converts a point: y is subtracted because pixel rows count downwards, so (0.5, 0.1) lands
    // half a unit right of the origin and a tenth above it.
    Vec2 p(Vec2 u) const { return {origin.x + u.x * kPpu, origin.y - u.y * kPpu}; }
    Vec2 p(float x, float y) const { return p({x, y}); }
    // Converts a length, which has no origin and no direction, so it is scaled only. Mixing it up
    // with p() would shift a size by the origin.
    static float s(float units) { return units * kPpu; }
    std::vector<Vec2> poly(std::initializer_list<Vec2> units) const {
        std::vector<Vec2> out;
        for (Vec2 u : units) out.push_back(p(u));
        return out;
    }
};

// The corners bound the art in units; the margin is added on all four sides and the size is
// rounded up to whole pixels. The origin is measured from the left and top edges, so a lower left
// x of -0.12 puts it 0.12 units right of the margin. Parts painted beyond the corners eat into the
// room kept for the outline.
Canvas canvas(const char* name, Vec2 lowerLeft, Vec2 upperRight) {
    int w = int(std::ceil((upperRight.x - lowerLeft.x) * kPpu + 2 * kMargin));
    int h = int(std::ceil((upperRight.y - lowerLeft.y) * kPpu + 2 * kMargin));
    Canvas c{Texture::make(std::string("weapon-") + name, w, h),
             {kMargin - lowerLeft.x * kPpu, kMargin + upperRight.y * kPpu}};
    c.t->setPivotPixels(c.origin);
    return c;
}

// A wooden shaft with a lighter upper edge and a few grain strokes.
void shaft(const Canvas& c, Vec2 from, Vec2 to, float thick, Color wood) {
    inked(*c.t, Shape::line(c.p(from), c.p(to), Canvas::s(thick)), wood);
    // The offset is straight up and not turned with the shaft, so the light edge suits shafts that
    // lie nearly level, as those here do.
    Vec2 up{0, thick * 0.22f};
    c.t->line(c.p(from + up), c.p(to + up), Canvas::s(thick * 0.22f), shade(wood, 1.25f));
    // Strokes start at 30% and 62% of the way and run a tenth of the length. On the stick, from
    // -0.1 to 0.75, they start at x 0.155 and 0.427.
    for (float f : {0.3f, 0.62f}) {
        Vec2 a = from + (to - from) * f;
        c.t->line(c.p(a), c.p(a + (to - from) * 0.1f), 2, shade(wood, 0.7f));
    }
}

// Leather wrapped round the grip, so every weapon shows where the fist holds it.
void grip(const Canvas& c, float from, float to, float thick) {
    inked(*c.t, Shape::line(c.p(from, 0), c.p(to, 0), Canvas::s(thick)), colour::kLeather);
    // The wraps lean forward as they rise and repeat every 0.045 units. From -0.08 to 0.08 that
    // makes three, at -0.05, -0.005 and 0.04; the next, at 0.085, would pass the end.
    for (float x = from + 0.03f; x < to; x += 0.045f)
        c.t->line(c.p(x, -thick / 2), c.p(x + 0.025f, thick / 2), 2.5f,
                  shade(colour::kLeather, 0.6f));
}

// Must be the last step of a painter: it outlines what has been painted by then, and a part added
// afterwards would lack the bold edge.
void finish(const Canvas& c) {
    c.t->outline(paint::kOutline, kInk);
}

eng::TexturePtr paintStick() {
    Canvas c = canvas("stick", {-0.12f, -0.08f}, {0.78f, 0.1f});
    shaft(c, {-0.1f, 0}, {0.75f, 0.01f}, 0.075f, colour::kWood);
    inked(*c.t, Shape::line(c.p(0.42f, 0.02f), c.p(0.5f, 0.08f), Canvas::s(0.03f)), colour::kWood);
    // The knot's size is in pixels, unlike its position, so it would not grow with kPixelsPerUnit.
    inked(*c.t, Shape::ellipse(c.p(0.6f, 0.005f), {6, 4}), shade(colour::kWood, 0.75f), 2);
    grip(c, -0.08f, 0.08f, 0.085f);
    finish(c);
    return c.t;
}

// The spikes are painted first so that the ball covers their bases, which start at 0.7 of its
// radius. The spike length counts from the centre and must exceed r to show: with r 0.11 and spike
// 0.18, 0.07 units stick out.
void spikedBall(const Canvas& c, Vec2 centre, float r, float spike) {
    for (int k = 0; k < 8; ++k) {
        float a = float(k) * 45 * eng::kDegToRad;
        // side is dir turned by a quarter turn, which gives the base its width across the spike at
        // every angle.
        Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        inked(*c.t,
              Shape::polygon(c.poly({centre + dir * (r * 0.7f) + side * 0.04f, centre + dir * spike,
                                     centre + dir * (r * 0.7f) - side * 0.04f})),
              colour::kSteel, 2.5f);
    }
    inked(*c.t, Shape::circle(c.p(centre), Canvas::s(r)), colour::kIron);
    c.t->circle(c.p(centre + Vec2{-0.035f, 0.035f}), Canvas::s(r * 0.35f),
                shade(colour::kIron, 1.45f));
}

eng::TexturePtr paintMotuga() {
    Canvas c = canvas("motuga", {-0.12f, -0.19f}, {0.75f, 0.19f});
    shaft(c, {-0.1f, 0}, {0.46f, 0}, 0.075f, colour::kDarkWood);
    // Rectangles take their upper left corner and their size in pixels, so starting at y 0.06 with
    // a height of 0.12 centres this band on the shaft.
    inked(*c.t,
          Shape::rect({c.p(0.4f, 0.06f).x, c.p(0.4f, 0.06f).y, Canvas::s(0.05f), Canvas::s(0.12f)}),
          colour::kIron, 2.5f);
    // The foremost spike ends at 0.57 + 0.18 = 0.75, exactly the right bound of the canvas; a
    // bigger ball or a longer spike needs a wider canvas.
    spikedBall(c, {0.57f, 0}, 0.11f, 0.18f);
    grip(c, -0.08f, 0.1f, 0.085f);
    finish(c);
    return c.t;
}

eng::TexturePtr paintKirka() {
    Canvas c = canvas("kirka", {-0.12f, -0.3f}, {0.74f, 0.3f});
    shaft(c, {-0.1f, 0}, {0.66f, 0}, 0.075f, colour::kWood);
    // The pick: a crescent with two points, bowed away from the hand.
    std::vector<Vec2> head = c.poly({{0.56f, 0.28f},
                                     {0.66f, 0.2f},
                                     {0.72f, 0.08f},
                                     {0.73f, 0},
                                     {0.72f, -0.08f},
                                     {0.66f, -0.2f},
                                     {0.56f, -0.28f},
                                     {0.6f, -0.14f},
                                     {0.62f, 0},
                                     {0.6f, 0.14f}});
    // The points go down the outer curve and back up the inner one. Keep that order when moving
    // them, or the outline crosses itself.
    inked(*c.t, Shape::polygon(head), colour::kSteel);
    c.t->line(c.p(0.665f, 0.16f), c.p(0.695f, 0.02f), 3, Color::white().withAlpha(0.8f));
    // Spans x 0.6 to 0.7 and comes after the head, so it hides the place where the shaft ends at
    // 0.66.
    inked(*c.t,
          Shape::roundedRect(
              {c.p(0.6f, 0.07f).x, c.p(0.6f, 0.07f).y, Canvas::s(0.1f), Canvas::s(0.14f)}, 4),
          colour::kGold, 2.5f);
    grip(c, -0.08f, 0.1f, 0.085f);
    finish(c);
    return c.t;
}

// The sides run level from `from` to `to` and then close to a point at `tip`, so the three must
// rise in that order. half is half the width. The lighter strip covers only the upper side, from
// just above the middle line to 70% of half, which is 0.0336 on the sword.
void blade(const Canvas& c, float from, float to, float tip, float half, Color steel, Color edge) {
    std::vector<Vec2> shape =
        c.poly({{from, -half}, {to, -half}, {tip, 0}, {to, half}, {from, half}});
    inked(*c.t, Shape::polygon(shape), steel);
    c.t->polygon(c.poly({{from, 0.004f},
                         {to, 0.004f},
                         {tip - 0.02f, 0.004f},
                         {to, half * 0.7f},
                         {from, half * 0.7f}}),
                 edge.withAlpha(0.75f));
    c.t->line(c.p(from + 0.04f, 0), c.p(to - 0.04f, 0), 3, shade(steel, 0.7f));
}

eng::TexturePtr paintSword() {
    Canvas c = canvas("sword", {-0.17f, -0.15f}, {0.94f, 0.15f});
    blade(c, 0.08f, 0.82f, 0.93f, 0.048f, colour::kSteel, Color::white());
    // The guard covers x 0.05 to 0.1 and is painted after the blade, so it hides the blunt base at
    // 0.08. The grip then ends where the guard begins.
    inked(*c.t,
          Shape::roundedRect(
              {c.p(0.05f, 0.14f).x, c.p(0.05f, 0.14f).y, Canvas::s(0.05f), Canvas::s(0.28f)}, 5),
          colour::kGold);
    grip(c, -0.11f, 0.05f, 0.07f);
    inked(*c.t, Shape::circle(c.p(-0.13f, 0), Canvas::s(0.04f)), colour::kGold);
    finish(c);
    return c.t;
}

eng::TexturePtr paintLuk() {
    Canvas c = canvas("luk", {-0.2f, -0.45f}, {0.08f, 0.45f});
    std::vector<Vec2> stave;
    for (int k = 0; k <= 16; ++k) {
        // The stave is a parabola: the middle (t = 0) lies at x 0.02 and both ends (t = -1 and 1)
        // at x -0.15, so the bow bulges forward.
        float t = float(k) / 16 * 2 - 1;  // -1 .. 1 along the stave
        stave.push_back(c.p({0.02f - 0.17f * t * t, 0.42f * t}));
    }
    // The string runs at the x of the stave's ends and is painted first, so that the stave lies
    // over its ends.
    c.t->line(c.p(-0.15f, 0.4f), c.p(-0.15f, -0.4f), 2.5f, Color::rgb(0xF3EBD8));
    // Two passes make the inked border: the full width in ink, then wood narrower by two line
    // widths, which leaves one line of ink along each side.
    c.t->fill(Shape::polyline(stave, Canvas::s(0.062f)), kInk);
    c.t->fill(Shape::polyline(stave, Canvas::s(0.062f) - 2 * paint::kLine), colour::kWood);
    for (float y : {0.36f, -0.36f})
        inked(*c.t, Shape::circle(c.p(-0.13f, y), Canvas::s(0.022f)), colour::kRed, 2);
    // grip() can only wrap along the x axis, so the upright bow gets a leather block of its own
    // round the origin.
    inked(*c.t,
          Shape::roundedRect(
              {c.p(-0.03f, 0.09f).x, c.p(-0.03f, 0.09f).y, Canvas::s(0.085f), Canvas::s(0.18f)}, 5),
          colour::kLeather, 2.5f);
    finish(c);
    return c.t;
}

eng::TexturePtr paintMolot() {
    Canvas c = canvas("molot", {-0.12f, -0.21f}, {0.78f, 0.21f});
    shaft(c, {-0.1f, 0}, {0.58f, 0}, 0.08f, colour::kWood);
    // The head spans x 0.5 to 0.76 and is painted over the shaft, hiding its end at 0.58.
    eng::Rect head{c.p(0.5f, 0.19f).x, c.p(0.5f, 0.19f).y, Canvas::s(0.26f), Canvas::s(0.38f)};
    inked(*c.t, Shape::roundedRect(head, 8), colour::kIron);
    // head is already in pixels with y down, so adding 6 moves inwards from the top left, and
    // taking 12 off the height leaves the same 6 at the bottom.
    c.t->rect({head.x + 6, head.y + 6, head.w * 0.35f, head.h - 12}, shade(colour::kIron, 1.35f));
    for (float y : {0.11f, -0.11f}) c.t->line(c.p(0.5f, y), c.p(0.76f, y), 3, kInk.withAlpha(0.8f));
    grip(c, -0.08f, 0.1f, 0.09f);
    finish(c);
    return c.t;
}

eng::TexturePtr paintKosa() {
    Canvas c = canvas("kosa", {-0.24f, -0.42f}, {1.02f, 0.1f});
    shaft(c, {-0.22f, 0}, {0.98f, 0}, 0.07f, colour::kDarkWood);
    inked(*c.t, Shape::line(c.p(0.42f, 0), c.p(0.46f, 0.08f), Canvas::s(0.045f)), colour::kWood);
    std::vector<Vec2> edge;
    for (int k = 0; k <= 12; ++k) {
        float t = float(k) / 12;
        // The lower curve of the blade, from (0.97, -0.02) near the shaft's far end to about
        // (0.47, -0.375) below it.
        edge.push_back({0.97f - 0.5f * t, -0.02f - 0.36f * std::sin(t * 1.4f)});
    }
    std::vector<Vec2> shape;
    for (Vec2 u : edge) shape.push_back(c.p(u));
    // The upper curve is walked backwards so that it begins beside the end of the lower one and
    // both join into one closed outline; walked forwards, the polygon would cross itself.
    for (int k = 12; k >= 0; --k) {
        float t = float(k) / 12;
        shape.push_back(c.p({0.97f - 0.42f * t, -0.02f - 0.26f * std::sin(t * 1.5f) + 0.02f}));
    }
    inked(*c.t, Shape::polygon(shape), colour::kSteel);
    std::vector<Vec2> shine;
    // The lower curve again, shifted mostly upwards, so the shine runs just above that edge.
    for (Vec2 u : edge) shine.push_back(c.p(u + Vec2{0.01f, 0.025f}));
    c.t->fill(Shape::polyline(shine, 3), Color::white().withAlpha(0.85f));
    grip(c, -0.2f, -0.02f, 0.08f);
    finish(c);
    return c.t;
}

eng::TexturePtr paintSuperSword() {
    Canvas c = canvas("supersword", {-0.2f, -0.24f}, {1.2f, 0.24f});
    // The halo goes down first, under everything else. It is 0.26 wide against the blade's 0.14,
    // so 0.06 shows on either side.
    c.t->fill(Shape::polyline(c.poly({{0.12f, 0}, {1.1f, 0}}), Canvas::s(0.26f)),
              colour::kGlow.withAlpha(0.22f));
    blade(c, 0.1f, 1.04f, 1.18f, 0.07f, shade(colour::kMagic, 1.3f), colour::kGlow);
    c.t->line(c.p(0.16f, 0), c.p(0.98f, 0), 5, colour::kGlow);
    for (Vec2 at : {Vec2{0.45f, 0.035f}, Vec2{0.8f, -0.03f}})
        c.t->polygon(paint::star(c.p(at), 9, 3.5f), Color::white());
    // The last point, (0.07, 0), pulls the hand side inwards and makes a bow shape instead of a
    // flat plate. Painted after the blade, the guard hides its base at 0.1.
    std::vector<Vec2> guard = c.poly(
        {{0.04f, 0.22f}, {0.12f, 0.1f}, {0.13f, 0}, {0.12f, -0.1f}, {0.04f, -0.22f}, {0.07f, 0}});
    inked(*c.t, Shape::polygon(guard), colour::kGold);
    grip(c, -0.13f, 0.06f, 0.08f);
    inked(*c.t, Shape::circle(c.p(-0.15f, 0), Canvas::s(0.05f)), colour::kRed);
    c.t->circle(c.p(-0.163f, 0.013f), Canvas::s(0.016f), Color::white().withAlpha(0.8f));
    finish(c);
    return c.t;
}

eng::TexturePtr paintEggLauncher() {
    Canvas c = canvas("egg", {-0.14f, -0.2f}, {0.56f, 0.3f});
    // A pistol grip under a fat toy barrel, with the egg hopper on top.
    inked(*c.t,
          Shape::polygon(
              c.poly({{-0.05f, 0.02f}, {0.06f, 0.02f}, {0.04f, -0.17f}, {-0.07f, -0.15f}})),
          colour::kRed);
    // Covers y -0.03 to 0.15, so it hides the top of the pistol grip at 0.02; the grip has to be
    // painted first.
    inked(*c.t,
          Shape::roundedRect(
              {c.p(-0.12f, 0.15f).x, c.p(-0.12f, 0.15f).y, Canvas::s(0.58f), Canvas::s(0.18f)}, 10),
          colour::kToy);
    c.t->rect({c.p(-0.09f, 0.13f).x, c.p(-0.09f, 0.13f).y, Canvas::s(0.5f), Canvas::s(0.04f)},
              shade(colour::kToy, 1.35f));
    for (float x : {0.02f, 0.3f})
        c.t->rect({c.p(x, 0.15f).x, c.p(x, 0.15f).y, Canvas::s(0.04f), Canvas::s(0.18f)},
                  colour::kRed);
    // The muzzle starts at 0.44, while the barrel ends at 0.46, so the overlap leaves no gap. Both
    // are centred on y 0.06, which is also the height of the dark bore.
    inked(*c.t,
          Shape::roundedRect(
              {c.p(0.44f, 0.18f).x, c.p(0.44f, 0.18f).y, Canvas::s(0.1f), Canvas::s(0.24f)}, 6),
          colour::kRed);
    c.t->circle(c.p(0.52f, 0.06f), Canvas::s(0.05f), kInk);
    inked(*c.t, Shape::ellipse(c.p(0.12f, 0.22f), {Canvas::s(0.07f), Canvas::s(0.08f)}),
          colour::kShell);
    finish(c);
    return c.t;
}

eng::TexturePtr paintArrow() {
    Canvas c = canvas("arrow", {-0.28f, -0.07f}, {0.3f, 0.07f});
    // The factor s mirrors one feather to the other side of the shaft. The two meet at y 0, where
    // the shaft painted next covers the seam.
    for (float s : {1.0f, -1.0f})
        inked(*c.t,
              Shape::polygon(c.poly(
                  {{-0.27f, 0.0f}, {-0.22f, 0.06f * s}, {-0.12f, 0.06f * s}, {-0.15f, 0.0f}})),
              colour::kRed, 2);
    inked(*c.t, Shape::line(c.p(-0.26f, 0), c.p(0.2f, 0), Canvas::s(0.026f)), colour::kWood, 2);
    inked(*c.t, Shape::polygon(c.poly({{0.18f, 0.045f}, {0.3f, 0}, {0.18f, -0.045f}})),
          colour::kSteel, 2);
    // A fixed width of 4 pixels in place of finish(), for the small shots only.
    c.t->outline(4, kInk);
    return c.t;
}

eng::TexturePtr paintEggShot() {
    Canvas c = canvas("eggshot", {-0.12f, -0.09f}, {0.12f, 0.09f});
    // The narrow end leads.
    std::vector<Vec2> shell;
    for (int k = 0; k < 32; ++k) {
        float a = float(k) / 32 * 2 * eng::kPi;
        // Two half ellipses of different length, 0.115 ahead and 0.095 behind, share the height
        // 0.08. They meet where the cosine is 0 and the length no longer counts, so the shell has
        // no step.
        float rx = std::cos(a) > 0 ? 0.115f : 0.095f;
        shell.push_back(c.p({rx * std::cos(a), 0.08f * std::sin(a)}));
    }
    inked(*c.t, Shape::polygon(shell), colour::kShell);
    for (Vec2 at : {Vec2{-0.04f, 0.03f}, Vec2{0.03f, -0.03f}, Vec2{-0.01f, -0.045f}})
        c.t->circle(c.p(at), 3, Color::rgb(0xC9A27A));
    c.t->ellipse(c.p(0.03f, 0.035f), {Canvas::s(0.035f), Canvas::s(0.018f)},
                 Color::white().withAlpha(0.9f));
    c.t->outline(4, kInk);
    return c.t;
}

}  // namespace

eng::TexturePtr weaponTexture(WeaponArt art) {
    using Painter = eng::TexturePtr (*)();
    // Indexed by the enum value, so the order must match WeaponArt, and a new art needs its
    // painter at the same place. The argument must be one of these eleven.
    static constexpr std::array<Painter, 11> kPainters = {
        paintStick, paintMotuga,     paintKirka,       paintSword, paintLuk,    paintMolot,
        paintKosa,  paintSuperSword, paintEggLauncher, paintArrow, paintEggShot};
    // The painter is passed on, not called here. The key holds the enum's number, so the third art
    // is "WeaponArt/2" and no two arts share a key.
    return eng::paintCache().get("WeaponArt/" + std::to_string(int(art)), kPainters[size_t(art)]);
}

// In units, and larger than the painted box: the margin for the outline is part of the texture.
// The stick's box is 0.9 wide, and its sprite is wider by two margins and the rounding.
eng::Vec2 weaponSpriteSize(WeaponArt art) {
    return weaponTexture(art)->size() / kPpu;
}

}  // namespace content
