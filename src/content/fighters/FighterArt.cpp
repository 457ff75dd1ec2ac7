/*
 * Paints a fighter's limbs into textures from a skin's colours and torso style, and hands them out
 * through the paint cache. limbTexture settles the skin number and the cache key, and on a miss
 * calls paintLimb, which sizes a canvas, sets its pivot, runs the painter for that kind and inks
 * the silhouette last. The painters build up in layers: base colour, back shading, style details,
 * then bruises. Sizes come from the layout header in world units, so the art matches the
 * colliders, while the canvases add a margin for the outline and for parts that stick out.
 */
#include "content/fighters/FighterArt.hpp"

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "content/fighters/FighterLayout.hpp"
#include "content/fighters/FighterPaint.hpp"
#include "content/fighters/FighterSkins.hpp"
#include "engine/Log.hpp"
#include "engine/render/PaintCache.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Rect;
using eng::Shape;
using eng::Texture;
using eng::Vec2;
using paint::backShade;
using paint::clipped;
using paint::inked;
using paint::kInk;
using paint::shade;

constexpr float kPpu = layout::kPixelsPerUnit;
// Half the density of the limbs, so limbSpriteSize has to divide by this value for the shield or
// the bubble would show at half its size.
constexpr float kShieldPpu = 64;  // a soft translucent bubble needs no fine detail

Vec2 px(Vec2 units) {
    return units * kPpu;
}

// Decides whether the forearm is cloth with a cuff or bare skin. The upper arm doesn't ask: it
// takes sleeveColour for every style.
bool longSleeves(TorsoStyle s) {
    return s == TorsoStyle::Armor || s == TorsoStyle::Panel || s == TorsoStyle::Sash ||
           s == TorsoStyle::Robe || s == TorsoStyle::Suit || s == TorsoStyle::Plaid ||
           s == TorsoStyle::Collar || s == TorsoStyle::Vest || s == TorsoStyle::Jacket;
}

Color sleeveColour(const FighterSkin& s) {
    if (s.torso == TorsoStyle::Bare) return s.skin;
    if (s.torso == TorsoStyle::Vest) return s.trim;  // the shirt under the sleeveless vest
    if (s.torso == TorsoStyle::Jersey) return s.trim;
    return s.shirt;
}

// --- Upper body

void torsoStripes(Texture& l, Rect r, Color c, bool vertical, float every, float width) {
    // The first stripe starts half a gap in: over the 61 px wide chest with a gap of 18 they start
    // at 9, 27 and 45. The last one may overrun the rectangle, so callers paint through clipped.
    if (vertical)
        for (float x = r.x + every / 2; x < r.right(); x += every) l.rect({x, r.y, width, r.h}, c);
    else
        for (float y = r.y + every / 2; y < r.bottom(); y += every) l.rect({r.x, y, r.w, width}, c);
}

// Adds the garment over the already filled and shaded body. Many details sit a few pixels to the
// right of the centre, the side the fighter faces. Whatever reaches the body's edge goes through
// clipped, since paint outside the body would become part of the silhouette when the outline is
// drawn.
void torsoStyle(Texture& t, const Shape& body, Rect r, const FighterSkin& s) {
    Vec2 c = r.center();
    switch (s.torso) {
        case TorsoStyle::Plain:
            t.line(c + Vec2{-14, 10}, c + Vec2{-6, 22}, 2.5f, kInk.withAlpha(0.3f));
            break;
        case TorsoStyle::Emblem:
            inked(t, Shape::polygon(paint::star(c + Vec2{5, -2}, 16, 7)), s.trim, 2.5f);
            break;
        case TorsoStyle::Armor:
            t.ellipse(c + Vec2{6, -8}, {16, 14}, shade(s.shirt, 1.25f));
            clipped(t, body, [&](Texture& l) {
                l.line({r.x, c.y + 12}, {r.right(), c.y + 12}, 2.5f, kInk);
                l.line({r.x, c.y + 24}, {r.right(), c.y + 24}, 2.5f, kInk);
            });
            for (float x : {-20.0f, 22.0f}) t.circle(c + Vec2{x, -24}, 3, shade(s.shirt, 0.6f));
            break;
        case TorsoStyle::Sash:
            clipped(t, body, [&](Texture& l) {
                // The band ends right at the sides of the rectangle, so its thick ends spill over
                // the body's edge until the clip trims them.
                inked(l, Shape::line({r.right(), r.y + 4}, {r.x, r.bottom() - 10}, 13), s.trim);
            });
            break;
        case TorsoStyle::Jersey:
            clipped(t, body, [&](Texture& l) {
                // Overshoots the body by 4 px at the top and sides, so the clip removes the ink
                // there and only the lower edge shows. That edge lies at r.y + 20, where the
                // button line below starts.
                inked(l, Shape::rect({r.x - 4, r.y - 4, r.w + 8, 24}), s.trim);
            });
            t.line({c.x + 6, r.y + 20}, {c.x + 6, r.bottom() - 4}, 2.5f, kInk.withAlpha(0.6f));
            for (float y : {4.0f, 16.0f, 28.0f}) t.circle({c.x + 11, r.y + 20 + y}, 2.5f, s.trim);
            break;
        case TorsoStyle::Plaid:
            clipped(t, body, [&](Texture& l) {
                // Both directions are translucent, so the crossings come out stronger, as in woven
                // cloth. The thin light lines use the same gap of 18 and so run along the left
                // edge of each upright band.
                torsoStripes(l, r, s.trim.withAlpha(0.55f), true, 18, 7);
                torsoStripes(l, r, s.trim.withAlpha(0.55f), false, 18, 7);
                torsoStripes(l, r, shade(s.shirt, 1.35f).withAlpha(0.6f), true, 18, 1.5f);
            });
            break;
        case TorsoStyle::Stripes:
            clipped(t, body, [&](Texture& l) { torsoStripes(l, r, s.trim, false, 15, 7); });
            break;
        case TorsoStyle::Robe:
            clipped(t, body, [&](Texture& l) {
                l.line({c.x - 12, r.y}, {c.x + 6, c.y + 4}, 8, s.trim);
                l.line({c.x + 24, r.y}, {c.x + 6, c.y + 4}, 8, s.trim);
                // The two lapels meet at (c.x + 6, c.y + 4) and this line carries on from there;
                // move one end and the other two must follow.
                l.line({c.x + 6, c.y + 4}, {c.x + 6, r.bottom()}, 8, s.trim);
                l.rect({r.x, r.bottom() - 8, r.w, 8}, s.trim);
            });
            break;
        case TorsoStyle::Vest:
        case TorsoStyle::Jacket:
            clipped(t, body, [&](Texture& l) {
                inked(l,
                      Shape::polygon({{c.x - 4, r.y - 2},
                                      {c.x + 18, r.y - 2},
                                      {c.x + 12, r.bottom() + 2},
                                      {c.x + 2, r.bottom() + 2}}),
                      s.trim);
            });
            for (float y : {10.0f, 26.0f, 42.0f}) t.circle({c.x - 7, r.y + y}, 2.5f, kInk);
            break;
        case TorsoStyle::Collar:
            // The skin triangle goes first and the two collar flaps after it, so that they cover
            // its slanted sides.
            inked(t,
                  Shape::polygon({{c.x - 2, r.y + 2}, {c.x + 10, r.y + 26}, {c.x + 20, r.y + 2}}),
                  s.skin, 2.5f);
            inked(t,
                  Shape::polygon({{c.x - 16, r.y + 1},
                                  {c.x - 2, r.y + 2},
                                  {c.x + 4, r.y + 20},
                                  {c.x - 10, r.y + 14}}),
                  s.trim, 2.5f);
            inked(t,
                  Shape::polygon({{c.x + 20, r.y + 2},
                                  {c.x + 30, r.y + 1},
                                  {c.x + 26, r.y + 14},
                                  {c.x + 15, r.y + 20}}),
                  s.trim, 2.5f);
            inked(t, Shape::circle({c.x + 10, r.y + 30}, 5), Color::rgb(0xFFD54F), 2);
            break;
        case TorsoStyle::Panel:
            inked(t, Shape::roundedRect({c.x - 14, c.y - 18, 34, 24}, 5), Color::rgb(0x263238));
            for (float x : {-8.0f, 1.0f, 10.0f}) t.rect({c.x + x, c.y - 12, 5, 12}, s.trim);
            for (float y : {14.0f, 20.0f, 26.0f})
                t.line({c.x - 12, c.y + y}, {c.x + 16, c.y + y}, 2, shade(s.shirt, 0.65f));
            for (Vec2 b : {Vec2{-22, -28}, Vec2{24, -28}, Vec2{-22, 28}, Vec2{24, 28}})
                t.circle(c + b, 2.5f, shade(s.shirt, 0.6f));
            break;
        case TorsoStyle::Bare:
            for (float x : {-8.0f, 14.0f})
                t.fill(Shape::arc({c.x + x, c.y - 14}, 11, 20, 160, 2.5f), kInk.withAlpha(0.55f));
            for (float y : {8.0f, 17.0f, 26.0f})
                t.line({c.x + 1, c.y + y}, {c.x + 11, c.y + y}, 2, kInk.withAlpha(0.35f));
            t.line({c.x + 6, c.y + 2}, {c.x + 6, c.y + 30}, 2, kInk.withAlpha(0.35f));
            break;
        case TorsoStyle::Suit:
            inked(t, Shape::polygon({{c.x - 8, r.y}, {c.x + 22, r.y}, {c.x + 7, c.y + 6}}), s.trim,
                  2.5f);
            // The tie goes over the shirt triangle and ends at c.y + 8, just above the first
            // button, whose centre is at c.y + 12.
            inked(t,
                  Shape::polygon({{c.x + 4, r.y + 5},
                                  {c.x + 10, r.y + 5},
                                  {c.x + 12, c.y + 2},
                                  {c.x + 7, c.y + 8},
                                  {c.x + 2, c.y + 2}}),
                  Color::rgb(0xC62828), 2);
            for (float y : {12.0f, 24.0f}) t.circle({c.x + 7, c.y + y}, 2.5f, kInk);
            break;
    }
}

void paintBodyUp(Texture& t, const FighterSkin& s, bool bruised) {
    Vec2 size = px(layout::kBodyUpSize);
    // Centred on the texture rather than on the pivot. The two agree only because the canvas for
    // this kind has its pivot in the middle, (42, 50) of 84 by 100; the lower body relies on the
    // same.
    Rect r = Rect::fromCenter(t.size() * 0.5f, size);
    Shape body = Shape::roundedRect(r, 22);
    Color base = s.torso == TorsoStyle::Bare ? s.skin : s.shirt;
    t.fill(body, base);
    backShade(t, body, r, base);
    torsoStyle(t, body, r, s);
    // Draws a neck opening after the style, so that patterns don't run across it. Collar and Suit
    // have painted their own, and a bare chest has no garment edge.
    if (s.torso != TorsoStyle::Collar && s.torso != TorsoStyle::Suit && s.torso != TorsoStyle::Bare)
        inked(t, Shape::ellipse({r.center().x + 4, r.y + 3}, {14, 6}), shade(base, 0.8f), 2.5f);
    if (bruised) {
        // Damage goes on last, over the garment, and well inside the body, so the bruised picture
        // keeps the outline of the clean one.
        paint::bruise(t, r.center() + Vec2{-6, 8}, {11, 9});
        paint::scratch(t, r.center() + Vec2{4, -20}, r.center() + Vec2{18, -8});
    }
}

// --- Lower body and limbs

void paintBodyDown(Texture& t, const FighterSkin& s, bool bruised) {
    Rect r = Rect::fromCenter(t.size() * 0.5f, px(layout::kBodyDownSize));
    Shape hips = Shape::roundedRect(r, 18);
    t.fill(hips, s.pants);
    backShade(t, hips, r, s.pants);
    // These three styles wear the trim colour as a belt with a wider buckle; the rest get a darker
    // shade of the trousers.
    bool fancyBelt =
        s.torso == TorsoStyle::Bare || s.torso == TorsoStyle::Sash || s.torso == TorsoStyle::Robe;
    Color belt = fancyBelt ? s.trim : shade(s.pants, 0.55f);
    clipped(t, hips, [&](Texture& l) {
        inked(l, Shape::rect({r.x - 4, r.y + 4, r.w + 8, 10}), belt);
    });
    inked(t, Shape::roundedRect({r.center().x - 1, r.y + 3, fancyBelt ? 18.0f : 11.0f, 12}, 3),
          Color::rgb(0xFFD54F), 2);
    t.line({r.center().x + 8, r.y + 17}, {r.center().x + 8, r.bottom() - 6}, 2,
           kInk.withAlpha(0.35f));
    if (bruised) paint::bruise(t, r.center() + Vec2{-10, 8}, {9, 7});
}

// The limb's rectangle around the pivot, which the texture keeps as a fraction of its size. For
// the lower arm 34 / 80 = 0.425 times 80 gives back 34 px. The pivot must therefore be set before
// a painter runs.
Rect capsule(const Texture& t, Vec2 sizeUnits) {
    Vec2 pivot{t.pivot().x * float(t.width()), t.pivot().y * float(t.height())};
    return Rect::fromCenter(pivot, px(sizeUnits));
}

// Half the shorter side as corner radius gives fully round ends: an upper arm 20.48 px wide gets a
// radius of 10.24.
Shape capsuleShape(Rect r) {
    return Shape::roundedRect(r, std::min(r.w, r.h) / 2);
}

void paintUpperArm(Texture& t, const FighterSkin& s, bool bruised) {
    Rect r = capsule(t, layout::kUpperArmSize);
    Shape arm = capsuleShape(r);
    Color c = sleeveColour(s);
    t.fill(arm, c);
    backShade(t, arm, r, c);
    // Same gap as the chest stripes, so sleeve and shirt read as one cloth.
    if (s.torso == TorsoStyle::Stripes)
        clipped(t, arm, [&](Texture& l) { torsoStripes(l, r, s.trim, false, 15, 6); });
    if (s.torso == TorsoStyle::Plaid)
        clipped(t, arm,
                [&](Texture& l) { torsoStripes(l, r, s.trim.withAlpha(0.55f), false, 18, 6); });
    if (s.torso == TorsoStyle::Armor)
        inked(t, Shape::ellipse({r.center().x, r.y + 12}, {14, 12}), shade(s.shirt, 1.2f));
    if (bruised) paint::bruise(t, r.center() + Vec2{0, 6}, {7, 9});
}

void paintLowerArm(Texture& t, const FighterSkin& s, bool bruised) {
    Rect r = capsule(t, layout::kLowerArmSize);
    Shape arm = capsuleShape(r);
    Color c = longSleeves(s.torso) ? sleeveColour(s) : s.skin;
    t.fill(arm, c);
    backShade(t, arm, r, c);
    if (longSleeves(s.torso))
        clipped(t, arm, [&](Texture& l) {
            // Wider than the arm by 3 px on each side, so that the clip cuts the cuff's side lines
            // and leaves a plain band.
            inked(l, Shape::rect({r.x - 3, r.bottom() - 24, r.w + 6, 7}), s.trim, 2);
        });
    // The fist's centre is 5 px above the arm's end and its radius 12.5, so it reaches 7.5 px past
    // the collider; the canvas leaves room for that below the pivot.
    Vec2 fist{r.center().x + 1, r.bottom() - 5};
    inked(t, Shape::circle(fist, 12.5f), s.glove, 2.5f);
    t.fill(Shape::arc(fist + Vec2{-1, 1}, 6, 300, 420, 2), kInk.withAlpha(0.6f));
    inked(t, Shape::ellipse(fist + Vec2{9, -3}, {4.5f, 6}), s.glove, 2);
    if (bruised) paint::scratch(t, r.center() + Vec2{-2, -12}, r.center() + Vec2{2, 0});
}

void paintUpperLeg(Texture& t, const FighterSkin& s, bool bruised) {
    Rect r = capsule(t, layout::kUpperLegSize);
    Shape leg = capsuleShape(r);
    t.fill(leg, s.pants);
    backShade(t, leg, r, s.pants);
    t.line({r.center().x + 5, r.y + 10}, {r.center().x + 5, r.bottom() - 10}, 2,
           kInk.withAlpha(0.3f));
    if (bruised) paint::bruise(t, r.center() + Vec2{1, 2}, {8, 10});
}

void paintLowerLeg(Texture& t, const FighterSkin& s, bool bruised) {
    Rect r = capsule(t, layout::kLowerLegSize);
    Shape shin = capsuleShape(r);
    t.fill(shin, s.pants);
    backShade(t, shin, r, s.pants);
    float ankle = r.bottom() - 18;
    // The boot points forward so that the fighter's facing reads even from its feet.
    inked(t, Shape::roundedRect({r.x - 2, ankle, r.w + 4, 22}, 7), s.shoes);
    // The foot overlaps the ankle piece painted before it and reaches 22 px past the shin on the
    // right. The sole strip follows and lies within the foot's height.
    inked(t, Shape::roundedRect({r.x - 2, ankle + 8, r.w + 24, 16}, 8), s.shoes);
    t.rect({r.x + 1, ankle + 19, r.w + 19, 3}, shade(s.shoes, 0.6f));
    t.line({r.center().x + 4, ankle + 4}, {r.center().x + 10, ankle + 9}, 2, kInk.withAlpha(0.6f));
    if (bruised) paint::scratch(t, r.center() + Vec2{-5, -16}, r.center() + Vec2{5, -4});
}

void paintShield(Texture& t) {
    Vec2 c = t.size() * 0.5f;
    float radius = layout::kShieldRadius * kShieldPpu;
    t.fillGradient(Shape::circle(c, radius), Color::rgb(0x7FE7FF, 0.18f),
                   Color::rgb(0x2979FF, 0.32f));
    t.stroke(Shape::circle(c, radius - 3), 6, Color::rgb(0x9EF3FF, 0.85f));
    t.stroke(Shape::circle(c, radius + 1), 2, kInk.withAlpha(0.45f));
    t.fill(Shape::arc(c, radius - 16, 200, 250, 8), Color::rgb(0xFFFFFF, 0.7f));
    t.circle(c + Vec2{-radius * 0.55f, -radius * 0.62f}, 5, Color::rgb(0xFFFFFF, 0.8f));
}

struct Canvas {
    int width, height;
    Vec2 pivot;  // pixels: where the collider is centred
};

// Canvas size and pivot for each kind. A pivot off the middle leaves room where the art leaves the
// collider: the lower leg's is at x 24 of 68, so the toe, ending near x 57, still has space for
// the 6 px outline. Anything drawn larger must fit here as well, or it is cut off at the texture's
// edge.
Canvas canvasFor(LimbKind kind) {
    switch (kind) {
        case LimbKind::Head:
            return {144, 168, {72, 100}};
        case LimbKind::BodyUp:
            return {84, 100, {42, 50}};
        case LimbKind::BodyDown:
            return {76, 68, {38, 34}};
        case LimbKind::UpperArm:
            return {38, 72, {19, 36}};
        case LimbKind::LowerArm:
            return {46, 80, {23, 34}};
        case LimbKind::UpperLeg:
            return {42, 80, {21, 40}};
        case LimbKind::LowerLeg:
            return {68, 88, {24, 38}};
        case LimbKind::Shield:
            break;
    }
    // The diameter is 2 * 1.3 * 64 = 166 px; the extra 12 leave about 6 px on each side for the
    // rim, whose ink line lies just outside the radius.
    int side = int(2 * layout::kShieldRadius * kShieldPpu) + 12;
    return {side, side, {float(side) / 2, float(side) / 2}};
}

const char* kindName(LimbKind kind) {
    // Indexed by the enum's value, so the order must be that of LimbKind, and a new kind needs an
    // entry at the same place.
    static constexpr const char* kNames[] = {"head",      "body_up",   "body_down", "upper_arm",
                                             "lower_arm", "upper_leg", "lower_leg", "shield"};
    return kNames[int(kind)];
}

}  // namespace

// Paints anew on each call and doesn't check skinNumber; limbTexture replaces a number out of
// range before it gets here.
std::shared_ptr<Texture> paintLimb(LimbKind kind, int skinNumber, bool bruised) {
    Canvas canvas = canvasFor(kind);
    auto t = Texture::make(
        "fighter" + std::to_string(skinNumber) + "-" + kindName(kind) + (bruised ? "-bruised" : ""),
        canvas.width, canvas.height);
    // Must come before the painters, since the arms and legs are placed by reading the pivot back
    // from the texture.
    t->setPivotPixels(canvas.pivot);
    const FighterSkin& s = fighterSkin(skinNumber);
    switch (kind) {
        case LimbKind::Head:
            paint::head(*t, canvas.pivot, layout::kHeadRadius * kPpu, s, bruised);
            break;
        case LimbKind::BodyUp:
            paintBodyUp(*t, s, bruised);
            break;
        case LimbKind::BodyDown:
            paintBodyDown(*t, s, bruised);
            break;
        case LimbKind::UpperArm:
            paintUpperArm(*t, s, bruised);
            break;
        case LimbKind::LowerArm:
            paintLowerArm(*t, s, bruised);
            break;
        case LimbKind::UpperLeg:
            paintUpperLeg(*t, s, bruised);
            break;
        case LimbKind::LowerLeg:
            paintLowerLeg(*t, s, bruised);
            break;
        case LimbKind::Shield:
            paintShield(*t);
            return t;  // translucent: no ink silhouette
    }
    // Runs after all the painting, so that the line follows the fist, the boot and other parts
    // that reach beyond the limb's basic shape.
    t->outline(paint::kOutline, kInk);
    return t;
}

eng::TexturePtr limbTexture(LimbKind kind, int skin, bool bruised) {
    // Settled before the key is built, so that a shield asked for with skin 7 and one asked for
    // with skin 0 share a single picture.
    if (kind == LimbKind::Shield) skin = 0, bruised = false;
    if (skin < 0 || skin >= kFighterSkinCount) {
        eng::Log::warn("Fighter art: no skin " + std::to_string(skin) + ", painting skin 0");
        // The corrected number goes into the key too: skin 20 gets the cached picture of skin 0
        // rather than a copy. The warning comes before the cache lookup, so it repeats on each
        // such call.
        skin = 0;
    }
    // Kind, skin and variant all take part: the bruised upper arm of skin 4 is
    // "FighterArt/limb/3/4/bruised". Leave one out and different pictures would share an entry.
    std::string key = "FighterArt/limb/" + std::to_string(int(kind)) + "/" + std::to_string(skin) +
                      (bruised ? "/bruised" : "");
    return eng::paintCache().get(key, [=] { return paintLimb(kind, skin, bruised); });
}

// Measures the whole canvas, margin included, not the collider. The upper body gives 84 / 128 by
// 100 / 128, about 0.66 by 0.78 units, around a collider of 0.48 by 0.58.
eng::Vec2 limbSpriteSize(LimbKind kind) {
    Canvas canvas = canvasFor(kind);
    float ppu = kind == LimbKind::Shield ? kShieldPpu : kPpu;
    return Vec2{float(canvas.width), float(canvas.height)} / ppu;
}

}  // namespace content
