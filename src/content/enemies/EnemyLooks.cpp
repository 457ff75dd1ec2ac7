// The zombie and the raider, painted with the fighter art's helpers in the fighter's proportions.
// Like the skins, each limb is painted facing right (the face towards +x) around the point where
// its collider is centred, and bruised variants keep the silhouette.
#include "content/enemies/EnemyLooks.hpp"

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "content/fighters/FighterLayout.hpp"
#include "content/fighters/FighterPaint.hpp"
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

// Pixels per world unit. Collider sizes in the layout are in units, so every size taken from there
// passes through this factor before it is painted.
constexpr float kPpu = layout::kPixelsPerUnit;
constexpr Color kBlood = Color::rgb(0x7A1E1E);

// The two looks read the same roles differently. For the zombie, `accent` is eyeballs and teeth
// and `dark` is rot and sunken sockets; for the raider, `skin` is the steel of the plates,
// `accent` the glowing slit, and `dark` the visor glass and gloves.
struct Palette {
    Color skin, shirt, pants, shoes, accent, dark;
};

// Green-grey skin, a shirt faded to no colour, trousers the colour of dirt.
constexpr Palette kZombie{Color::rgb(0x9DB08A), Color::rgb(0x6B7B8C), Color::rgb(0x5E4B3C),
                          Color::rgb(0x3B342E), Color::rgb(0xE9E7C9), Color::rgb(0x5E6E4E)};
// Steel plates over olive cloth, leather straps, a black mask with a red visor.
constexpr Palette kRaider{Color::rgb(0x6E7B8B), Color::rgb(0x47523F), Color::rgb(0x3F4A3A),
                          Color::rgb(0x26292F), Color::rgb(0xFF4A3D), Color::rgb(0x23262D)};
constexpr Color kSteelLight = Color::rgb(0xAEB9C6);
constexpr Color kLeather = Color::rgb(0x6B4A2E);
constexpr Color kHazard = Color::rgb(0xF2A541);

// The pivot is kept as a fraction of the canvas, so {0.5, 0.5} on a 100 by 80 texture gives pixel
// {50, 40}. The canvas must already have its final pivot when a painter calls this.
Vec2 pivotPixels(const Texture& t) {
    return {t.pivot().x * float(t.width()), t.pivot().y * float(t.height())};
}

// The limb's collider outline in texture pixels, centred on the pivot.
Rect limbRect(const Texture& t, Vec2 sizeUnits) {
    // The rect covers only the collider. Fists, shoes and pads are deliberately painted past it,
    // into the canvas margin.
    return Rect::fromCenter(pivotPixels(t), sizeUnits * kPpu);
}

// A corner radius of half the shorter side turns the short ends into half circles: a 30 by 60 rect
// gets radius 15.
Shape capsuleShape(Rect r) {
    return Shape::roundedRect(r, std::min(r.w, r.h) / 2);
}

// A ragged edge across [left, right] around height y, alternating up and down by `depth`:
// closing the polygon above it gives a torn hem.
std::vector<Vec2> raggedEdge(float left, float right, float y, float depth, int teeth) {
    std::vector<Vec2> points;
    // Gives teeth + 1 points, running from right to left so that they continue a top edge drawn
    // from left to right without the polygon crossing itself. `teeth` must be above zero, since it
    // is the divisor below.
    for (int k = 0; k <= teeth; ++k) {
        float x = eng::lerp(right, left, float(k) / float(teeth));
        // Every third point moves only half as far, so the tear doesn't look like a regular
        // zigzag. With depth 4 the offsets run +2, -4, +4, -2, +4, -4, +2, -4; y grows downwards,
        // so a positive one hangs lower.
        float wobble = (k % 2 == 0 ? depth : -depth) * (k % 3 == 0 ? 0.5f : 1.0f);
        points.push_back({x, y + wobble});
    }
    return points;
}

// The part of a garment above a torn hem at height y, painted over the skin beneath.
void tornGarment(Texture& t, const Shape& limb, Rect r, float hemY, Color cloth, int teeth) {
    clipped(t, limb, [&](Texture& l) {
        // The cloth overshoots the limb by 6 pixels at the top and sides. Clipping to the limb
        // cuts those edges off together with their ink, leaving the torn hem as the only inked
        // edge across the limb.
        std::vector<Vec2> cloth_area{{r.x - 6, r.y - 6}, {r.right() + 6, r.y - 6}};
        for (Vec2 p : raggedEdge(r.x - 6, r.right() + 6, hemY, 4, teeth)) cloth_area.push_back(p);
        inked(l, Shape::polygon(std::move(cloth_area)), cloth, 2.5f);
    });
}

void rivets(Texture& t, std::initializer_list<Vec2> at, Color c) {
    for (Vec2 p : at) {
        // A dark disc with a smaller light one shifted up and to the left, so each rivet looks
        // domed and lit from that side.
        t.circle(p, 2.6f, shade(c, 0.55f));
        t.circle(p + Vec2{-0.6f, -0.6f}, 1.1f, shade(c, 1.5f));
    }
}

// --- Zombie

void zombieEye(Texture& t, Vec2 at, float r) {
    // `r` is the head's radius, not the eye's; all the parts are fractions of it. They are painted
    // from the back forwards: socket, eyeball, then the two milky discs.
    t.ellipse(at, Vec2{0.27f, 0.31f} * r, kZombie.dark.withAlpha(0.75f));  // sunken
    inked(t, Shape::ellipse(at, Vec2{0.19f, 0.23f} * r), kZombie.accent, 2.5f);
    // Milky, with no pupil: nobody is looking out of them.
    t.circle(at + Vec2{0.03f, 0.02f} * r, 0.1f * r, Color::rgb(0xC4C7B0));
    t.circle(at + Vec2{0.03f, 0.02f} * r, 0.05f * r, Color::rgb(0xD9DAC6));
}

// `c` is the head's centre and `r` its radius, both in pixels. Each offset is a fraction of `r`,
// with +x towards the face and +y towards the chin, so the features keep their places if the head
// radius changes.
void zombieHead(Texture& t, Vec2 c, float r, bool bruised) {
    const Palette& p = kZombie;
    t.circle(c, r, p.skin);
    t.ellipse(c + Vec2{-0.42f, 0.4f} * r, Vec2{0.5f, 0.42f} * r,
              shade(p.skin, 0.88f).withAlpha(0.7f));
    t.ellipse(c + Vec2{-0.35f, -0.45f} * r, Vec2{0.26f, 0.2f} * r, p.dark.withAlpha(0.55f));  // rot
    Vec2 ear = c + Vec2{-0.6f, 0.1f} * r;
    inked(t, Shape::ellipse(ear, Vec2{0.17f, 0.23f} * r), shade(p.skin, 0.92f), 2.5f);
    t.fill(Shape::arc(ear, 0.08f * r, 120, 280, 2), kInk.withAlpha(0.7f));
    // The roots lie just inside the rim, at about 0.93 to 0.96 of the radius, and the tips end
    // outside it. The highest tip is 1.27 r above the centre, so the canvas needs that much room.
    for (Vec2 from : {Vec2{-0.5f, -0.78f}, Vec2{-0.15f, -0.95f}, Vec2{0.25f, -0.92f}}) {
        Vec2 a = c + from * r;
        t.line(a, a + Vec2{-0.22f, -0.32f} * r, 2.5f, Color::rgb(0x3A3A2E));  // a few hairs left
    }
    zombieEye(t, c + Vec2{-0.1f, -0.12f} * r, r);
    // The eye on the face's side is 8% larger, which turns the head slightly towards the viewer.
    zombieEye(t, c + Vec2{0.47f, -0.08f} * r, r * 1.08f);
    for (float y : {0.12f, 0.2f})
        t.circle(c + Vec2{0.86f, y} * r, 0.035f * r, kInk.withAlpha(0.8f));
    // A slack, open mouth with a few teeth left.
    Vec2 mouth = c + Vec2{0.32f, 0.5f} * r;
    t.ellipse(mouth, Vec2{0.24f, 0.15f} * r, Color::rgb(0x2A1B1B));
    // The teeth hang from the top of the mouth: its ellipse is 0.15 r high on each side of the
    // centre, which is where these rects start.
    for (float x : {-0.12f, 0.0f, 0.13f})
        t.rect({mouth.x + x * r, mouth.y - 0.15f * r, 0.08f * r, 0.09f * r}, p.accent);
    t.line(mouth + Vec2{0.2f, 0.06f} * r, mouth + Vec2{0.23f, 0.38f} * r, 2.5f, kBlood);
    // Stitches over the temple.
    Vec2 s0 = c + Vec2{-0.55f, -0.38f} * r, s1 = c + Vec2{0.15f, -0.68f} * r;
    t.line(s0, s1, 2, kInk.withAlpha(0.8f));
    // Five stitches at 0, 1/4, 1/2, 3/4 and 1 of the seam, so both of its ends get one.
    for (int k = 0; k <= 4; ++k) {
        Vec2 m = s0 + (s1 - s0) * (float(k) / 4);
        t.line(m + Vec2{-0.05f, -0.1f} * r, m + Vec2{0.05f, 0.1f} * r, 1.8f, kInk.withAlpha(0.8f));
    }
    // The damage goes on last, over the finished face, and stays inside the head's circle so that
    // the silhouette doesn't change.
    if (bruised) {
        paint::bruise(t, c + Vec2{-0.25f, 0.42f} * r, Vec2{0.2f, 0.15f} * r);
        paint::scratch(t, c + Vec2{0.25f, 0.05f} * r, c + Vec2{0.6f, 0.28f} * r);
        t.ellipse(c + Vec2{0.55f, -0.45f} * r, Vec2{0.12f, 0.09f} * r, kBlood.withAlpha(0.8f));
    }
}

void zombieBodyUp(Texture& t, bool bruised) {
    const Palette& p = kZombie;
    Rect r = limbRect(t, layout::kBodyUpSize);
    Shape body = Shape::roundedRect(r, 22);
    t.fill(body, p.skin);
    // With the wobble of up to 4 pixels, the hem lies 12 to 20 pixels above the lower edge and
    // leaves a strip of bare belly.
    tornGarment(t, body, r, r.bottom() - 16, p.shirt, 7);
    backShade(t, body, r, p.shirt);
    Vec2 c = r.center();
    // A rip across the chest shows the ribs.
    clipped(t, body, [&](Texture& l) {
        // The rip is a patch of skin colour laid over the shirt, not a hole in it, so it must come
        // after the garment and its shading.
        inked(l,
              Shape::polygon({c + Vec2{-4, -14}, c + Vec2{10, -20}, c + Vec2{22, -10},
                              c + Vec2{14, -6}, c + Vec2{18, 4}, c + Vec2{2, 2}, c + Vec2{-6, 8}}),
              p.skin, 2.5f);
        for (float y : {-11.0f, -5.0f, 1.0f})
            l.line(c + Vec2{0, y}, c + Vec2{15, y - 3}, 2, kInk.withAlpha(0.45f));
    });
    t.ellipse(c + Vec2{-14, -24}, {7, 5}, kBlood.withAlpha(0.7f));
    t.ellipse(c + Vec2{-10, -18}, {3, 6}, kBlood.withAlpha(0.6f));
    // The neck stump is painted without clipping, because it has to rise above the torso: its
    // centre is 3 pixels below the top edge and its half height is 6, so it stands 3 pixels proud.
    inked(t, Shape::ellipse({c.x + 4, r.y + 3}, {14, 6}), shade(p.skin, 0.8f), 2.5f);
    if (bruised) {
        paint::bruise(t, c + Vec2{-6, 12}, {11, 9});
        paint::scratch(t, c + Vec2{4, 18}, c + Vec2{18, 26});
    }
}

void zombieBodyDown(Texture& t, bool bruised) {
    const Palette& p = kZombie;
    Rect r = limbRect(t, layout::kBodyDownSize);
    Shape hips = Shape::roundedRect(r, 18);
    t.fill(hips, p.pants);
    backShade(t, hips, r, p.pants);
    clipped(t, hips, [&](Texture& l) {
        // The rope is 4 pixels too long at each end, so clipping removes its inked ends and it
        // seems to go round the hips.
        inked(l, Shape::rect({r.x - 4, r.y + 5, r.w + 8, 7}), Color::rgb(0xA08A5E), 2);  // rope
        inked(l, Shape::rect({r.center().x + 2, r.y + 20, 14, 12}), shade(p.pants, 1.3f), 2);
    });
    if (bruised) paint::bruise(t, r.center() + Vec2{-10, 8}, {9, 7});
}

void zombieUpperArm(Texture& t, bool bruised) {
    Rect r = limbRect(t, layout::kUpperArmSize);
    Shape arm = capsuleShape(r);
    t.fill(arm, kZombie.skin);
    // The sleeve covers the top 55% of the arm. Three teeth are enough for this narrow limb; the
    // torso's hem has seven.
    tornGarment(t, arm, r, r.y + r.h * 0.55f, kZombie.shirt, 3);
    backShade(t, arm, r, kZombie.skin);
    if (bruised) paint::bruise(t, r.center() + Vec2{0, 12}, {7, 8});
}

void zombieLowerArm(Texture& t, bool bruised) {
    Rect r = limbRect(t, layout::kLowerArmSize);
    Shape arm = capsuleShape(r);
    t.fill(arm, kZombie.skin);
    backShade(t, arm, r, kZombie.skin);
    clipped(t, arm, [&](Texture& l) {  // a bandage coming loose
        // Each band climbs 6 pixels towards the front, so the wrapping looks wound round the arm.
        for (float y : {r.y + 12, r.y + 22})
            inked(l, Shape::line({r.x - 4, y + 4}, {r.right() + 4, y - 2}, 5), Color::rgb(0xD8D2B8),
                  1.5f);
    });
    t.ellipse(r.center() + Vec2{-2, 2}, {4, 6}, kZombie.dark.withAlpha(0.6f));
    // The fist's centre is 5 pixels above the end of the limb and its radius is 12, so it reaches
    // 7 pixels past the collider. It is painted on the whole texture, since clipping to the arm
    // would cut it off.
    Vec2 fist{r.center().x + 1, r.bottom() - 5};
    inked(t, Shape::circle(fist, 12), shade(kZombie.skin, 0.95f), 2.5f);
    // The claws start inside the fist, so they stay joined to it, and end just past its rim.
    for (float y : {-5.0f, 0.0f, 5.0f})  // claws
        t.line(fist + Vec2{7, y}, fist + Vec2{12, y + 2}, 2.5f, Color::rgb(0x3A3A2E));
    if (bruised) paint::scratch(t, r.center() + Vec2{-2, -12}, r.center() + Vec2{2, 0});
}

void zombieUpperLeg(Texture& t, bool bruised) {
    Rect r = limbRect(t, layout::kUpperLegSize);
    Shape leg = capsuleShape(r);
    t.fill(leg, kZombie.pants);
    backShade(t, leg, r, kZombie.pants);
    Vec2 c = r.center();
    clipped(t, leg, [&](Texture& l) {  // a hole at the knee end
        inked(l,
              Shape::polygon({c + Vec2{-4, 8}, c + Vec2{4, 5}, c + Vec2{9, 12}, c + Vec2{5, 20},
                              c + Vec2{-3, 18}}),
              kZombie.skin, 2);
    });
    if (bruised) paint::bruise(t, c + Vec2{1, -6}, {8, 10});
}

void zombieLowerLeg(Texture& t, bool bruised) {
    Rect r = limbRect(t, layout::kLowerLegSize);
    Shape shin = capsuleShape(r);
    t.fill(shin, kZombie.skin);
    // Trousers cover the upper 45% of the shin; the skin below the hem stays bare down to the
    // shoe.
    tornGarment(t, shin, r, r.y + r.h * 0.45f, kZombie.pants, 3);
    backShade(t, shin, r, kZombie.skin);
    // The shoe is measured from here: the ankle block ends 4 pixels below the collider (-18 + 22)
    // and the foot 6 below it (-18 + 8 + 16). The foot also reaches 22 pixels past the shin's
    // front edge, which shows which way the fighter faces.
    float ankle = r.bottom() - 18;
    inked(t, Shape::roundedRect({r.x - 2, ankle, r.w + 4, 22}, 7), kZombie.shoes);
    inked(t, Shape::roundedRect({r.x - 2, ankle + 8, r.w + 24, 16}, 8), kZombie.shoes);
    inked(t, Shape::circle({r.x + r.w + 15, ankle + 15}, 4.5f), kZombie.skin, 2);  // a toe out
    t.rect({r.x + 1, ankle + 19, r.w + 19, 3}, shade(kZombie.shoes, 0.6f));
    if (bruised) paint::scratch(t, r.center() + Vec2{-5, -4}, r.center() + Vec2{5, 8});
}

// --- Raider

void raiderHead(Texture& t, Vec2 c, float r, bool bruised) {
    const Palette& p = kRaider;
    // The helmet is 4% larger than the head's radius, so it reads as worn over the head.
    t.circle(c, 1.04f * r, p.skin);
    t.ellipse(c + Vec2{-0.42f, 0.4f} * r, Vec2{0.52f, 0.44f} * r, shade(p.skin, 0.85f));
    t.ellipse(c + Vec2{0.1f, -0.58f} * r, Vec2{0.45f, 0.22f} * r, kSteelLight);
    t.fill(Shape::arc(c, 0.98f * r, 200, 330, 0.16f * r), shade(p.skin, 0.7f));  // the ridge
    inked(t, Shape::circle(c + Vec2{-0.58f, 0.08f} * r, 0.24f * r), shade(p.skin, 0.75f));
    rivets(t, {c + Vec2{-0.58f, 0.08f} * r}, p.skin);
    // The visor: black glass with a red slit where the eyes are.
    inked(t, Shape::roundedRect({c.x - 0.32f * r, c.y - 0.44f * r, 1.4f * r, 0.5f * r}, 0.18f * r),
          p.dark);
    // The slit is two bars: a red one, then a thinner pale one inside it, which makes it seem to
    // glow. Both must follow the black glass, which would otherwise cover them.
    t.roundedRect({c.x - 0.18f * r, c.y - 0.26f * r, 1.12f * r, 0.14f * r}, 0.07f * r, p.accent);
    t.roundedRect({c.x - 0.05f * r, c.y - 0.22f * r, 0.85f * r, 0.05f * r}, 0.03f * r,
                  Color::rgb(0xFFC2B8));
    // The respirator over mouth and nose, with its filter.
    inked(t, Shape::roundedRect({c.x - 0.05f * r, c.y + 0.12f * r, 0.88f * r, 0.56f * r}, 0.2f * r),
          shade(p.skin, 0.7f));
    for (float y : {0.26f, 0.4f, 0.54f})
        t.line(c + Vec2{0.1f, y} * r, c + Vec2{0.62f, y} * r, 2, kInk.withAlpha(0.7f));
    // The filter reaches 1.06 r to the front, a little beyond the helmet's 1.04 r, so it shows in
    // the silhouette.
    inked(t, Shape::circle(c + Vec2{0.86f, 0.42f} * r, 0.2f * r), p.skin);
    t.line(c + Vec2{0.76f, 0.42f} * r, c + Vec2{0.96f, 0.42f} * r, 2, kInk);
    t.line(c + Vec2{0.86f, 0.32f} * r, c + Vec2{0.86f, 0.52f} * r, 2, kInk);
    rivets(t, {c + Vec2{-0.2f, -0.62f} * r, c + Vec2{0.5f, -0.7f} * r}, p.skin);
    if (bruised) {
        // A cracked visor and a dented, scraped helmet.
        Vec2 k = c + Vec2{0.55f, -0.2f} * r;
        // The three cracks spread from one point on the red slit and end within the glass.
        t.line(k, k + Vec2{-0.25f, -0.18f} * r, 2, Color::rgb(0xFFFFFF, 0.85f));
        t.line(k, k + Vec2{0.2f, -0.2f} * r, 2, Color::rgb(0xFFFFFF, 0.85f));
        t.line(k, k + Vec2{0.05f, 0.2f} * r, 2, Color::rgb(0xFFFFFF, 0.85f));
        paint::scratch(t, c + Vec2{-0.45f, -0.5f} * r, c + Vec2{-0.1f, -0.75f} * r);
        paint::bruise(t, c + Vec2{-0.3f, 0.5f} * r, Vec2{0.18f, 0.13f} * r);
    }
}

void raiderBodyUp(Texture& t, bool bruised) {
    const Palette& p = kRaider;
    Rect r = limbRect(t, layout::kBodyUpSize);
    Shape body = Shape::roundedRect(r, 22);
    t.fill(body, p.shirt);
    backShade(t, body, r, p.shirt);
    Vec2 c = r.center();
    // The plate leaves cloth showing all round: 6 pixels at the back, 4 at the front, 10 above and
    // 16 below.
    Rect plate{r.x + 6, r.y + 10, r.w - 10, r.h - 26};
    inked(t, Shape::roundedRect(plate, 10), p.skin);
    t.ellipse(c + Vec2{8, -14}, {12, 8}, kSteelLight);
    clipped(t, Shape::roundedRect(plate, 10), [&](Texture& l) {
        l.rect({plate.x, plate.bottom() - 12, plate.w, 12}, kInk);
        // Stripes 6 pixels wide every 12 pixels, leaning 8 pixels forward at the top. The loop
        // starts one step before the plate because of that lean: the first stripe's foot is
        // outside, but its top reaches 2 pixels into the plate and fills the corner.
        for (float x = plate.x - 12; x < plate.right(); x += 12)
            l.polygon({{x, plate.bottom()},
                       {x + 6, plate.bottom()},
                       {x + 14, plate.bottom() - 12},
                       {x + 8, plate.bottom() - 12}},
                      kHazard);
    });
    clipped(t, body, [&](Texture& l) {
        // The strap runs from the front shoulder to the rear hip. It is painted after the plate so
        // that it crosses over it, and its ends are clipped at the body's edge.
        inked(l, Shape::line({r.right() - 6, r.y - 2}, {r.x + 2, r.bottom() - 8}, 8), kLeather, 2);
    });
    rivets(t, {Vec2{plate.x + 6, plate.y + 6}, Vec2{plate.right() - 6, plate.y + 6}}, p.skin);
    if (bruised) {
        paint::scratch(t, c + Vec2{-8, -16}, c + Vec2{10, -4});
        paint::bruise(t, c + Vec2{-12, 24}, {8, 6});
        t.ellipse(c + Vec2{12, 2}, {6, 5}, Color::rgb(0x2B2B2B, 0.55f));  // a scorch mark
    }
}

void raiderBodyDown(Texture& t, bool bruised) {
    const Palette& p = kRaider;
    Rect r = limbRect(t, layout::kBodyDownSize);
    Shape hips = Shape::roundedRect(r, 18);
    t.fill(hips, p.pants);
    backShade(t, hips, r, p.pants);
    clipped(t, hips, [&](Texture& l) {
        inked(l, Shape::rect({r.x - 4, r.y + 3, r.w + 8, 12}), p.skin);
    });
    // The belt spans 3 to 15 pixels below the top edge, so 9 puts the rivets on its middle line.
    rivets(t, {Vec2{r.x + 10, r.y + 9}, Vec2{r.right() - 10, r.y + 9}}, p.skin);
    inked(t, Shape::roundedRect({r.center().x + 4, r.y + 16, 14, 12}, 3), kLeather, 2);
    if (bruised) paint::scratch(t, r.center() + Vec2{-12, 2}, r.center() + Vec2{-2, 12});
}

void raiderUpperArm(Texture& t, bool bruised) {
    const Palette& p = kRaider;
    Rect r = limbRect(t, layout::kUpperArmSize);
    Shape arm = capsuleShape(r);
    t.fill(arm, p.shirt);
    backShade(t, arm, r, p.shirt);
    // The shoulder pad is left unclipped and may bulge past the sleeve; its top is 1 pixel above
    // the limb's.
    Vec2 pad{r.center().x, r.y + 12};
    inked(t, Shape::ellipse(pad, {14, 13}), p.skin);
    t.ellipse(pad + Vec2{2, -4}, {7, 4}, kSteelLight);
    rivets(t, {pad + Vec2{0, 5}}, p.skin);
    if (bruised) paint::bruise(t, r.center() + Vec2{0, 14}, {6, 8});
}

void raiderLowerArm(Texture& t, bool bruised) {
    const Palette& p = kRaider;
    Rect r = limbRect(t, layout::kLowerArmSize);
    Shape arm = capsuleShape(r);
    t.fill(arm, p.shirt);
    backShade(t, arm, r, p.shirt);
    clipped(t, arm, [&](Texture& l) {
        // The forearm guard covers the arm from 35% to 67% of its length. It is wider than the arm
        // by 3 pixels on each side so that clipping hides its ends.
        inked(l, Shape::rect({r.x - 3, r.y + r.h * 0.35f, r.w + 6, r.h * 0.32f}), p.skin, 2.5f);
    });
    Vec2 fist{r.center().x + 1, r.bottom() - 5};
    inked(t, Shape::circle(fist, 12.5f), p.dark, 2.5f);
    inked(t, Shape::roundedRect({fist.x + 1, fist.y - 9, 9, 18}, 4), p.skin, 2);  // knuckles
    if (bruised) paint::scratch(t, r.center() + Vec2{-3, -14}, r.center() + Vec2{3, -2});
}

void raiderUpperLeg(Texture& t, bool bruised) {
    const Palette& p = kRaider;
    Rect r = limbRect(t, layout::kUpperLegSize);
    Shape leg = capsuleShape(r);
    t.fill(leg, p.pants);
    backShade(t, leg, r, p.pants);
    clipped(t, leg, [&](Texture& l) {
        // The thigh plate starts 2 pixels behind the middle and is as wide as the whole leg, so it
        // runs out past the front edge. Clipping trims it there, and only the front of the thigh
        // is armoured.
        inked(l, Shape::roundedRect({r.center().x - 2, r.y + 8, r.w, r.h * 0.5f}, 5), p.skin);
        inked(l, Shape::rect({r.x - 3, r.bottom() - 20, r.w + 6, 6}), kLeather, 2);
    });
    if (bruised) paint::bruise(t, r.center() + Vec2{-2, 8}, {7, 8});
}

void raiderLowerLeg(Texture& t, bool bruised) {
    const Palette& p = kRaider;
    Rect r = limbRect(t, layout::kLowerLegSize);
    Shape shin = capsuleShape(r);
    t.fill(shin, p.pants);
    backShade(t, shin, r, p.pants);
    inked(t, Shape::ellipse({r.center().x + 2, r.y + 10}, {13, 11}), p.skin);  // knee pad
    t.ellipse({r.center().x + 4, r.y + 7}, {6, 4}, kSteelLight);
    // The boot starts higher than the zombie's shoe, 22 pixels above the end of the limb. Shaft,
    // foot and sole strip all end 4 pixels below it (-22 + 26).
    float ankle = r.bottom() - 22;
    inked(t, Shape::roundedRect({r.x - 3, ankle, r.w + 6, 26}, 7), p.shoes);
    inked(t, Shape::roundedRect({r.x - 3, ankle + 10, r.w + 25, 16}, 8), p.shoes);
    // The cap ends flush with the boot's tip: both stop 22 pixels past the shin's front edge.
    inked(t, Shape::roundedRect({r.x + r.w + 8, ankle + 10, 14, 12}, 6), p.skin, 2);  // steel toe
    t.rect({r.x + 1, ankle + 23, r.w + 19, 3}, shade(p.shoes, 0.6f));
    if (bruised) paint::scratch(t, r.center() + Vec2{-5, -2}, r.center() + Vec2{5, 10});
}

// --- Dispatch

using Painter = void (*)(Texture&, bool);

// Every look other than the zombie gets the raider's painters, so a third look needs its own
// choice here. The switch has no default, which lets the compiler warn when a limb kind is added
// without a case.
Painter bodyPainter(EnemyLook look, LimbKind kind) {
    bool zombie = look == EnemyLook::Zombie;
    switch (kind) {
        case LimbKind::BodyUp:
            return zombie ? zombieBodyUp : raiderBodyUp;
        case LimbKind::BodyDown:
            return zombie ? zombieBodyDown : raiderBodyDown;
        case LimbKind::UpperArm:
            return zombie ? zombieUpperArm : raiderUpperArm;
        case LimbKind::LowerArm:
            return zombie ? zombieLowerArm : raiderLowerArm;
        case LimbKind::UpperLeg:
            return zombie ? zombieUpperLeg : raiderUpperLeg;
        case LimbKind::LowerLeg:
            return zombie ? zombieLowerLeg : raiderLowerLeg;
        case LimbKind::Head:
        case LimbKind::Shield:
            break;
    }
    // Null means that no body painter applies. The head's painters take a centre and a radius and
    // don't fit this signature, so paintEnemyLimb calls them itself; the shield never gets this
    // far from enemyLimbTexture.
    return nullptr;
}

std::shared_ptr<Texture> paintEnemyLimb(EnemyLook look, LimbKind kind, bool bruised) {
    // The skins' canvas for this kind: the same size and pivot keep sprite and collider aligned.
    eng::TexturePtr canvas = limbTexture(kind, 0);
    std::string name = std::string(look == EnemyLook::Zombie ? "zombie" : "raider") + "-" +
                       std::to_string(int(kind)) + (bruised ? "-bruised" : "");
    auto t = Texture::make(name, canvas->width(), canvas->height());
    // The pivot must be set before any painting: limbRect and pivotPixels read it from the texture
    // to place the limb.
    t->setPivot(canvas->pivot());
    if (kind == LimbKind::Head) {
        float r = layout::kHeadRadius * kPpu;
        if (look == EnemyLook::Zombie)
            zombieHead(*t, pivotPixels(*t), r, bruised);
        else
            raiderHead(*t, pivotPixels(*t), r, bruised);
    } else if (Painter paint = bodyPainter(look, kind)) {
        paint(*t, bruised);
    }
    // The outline comes last so that it takes in all that was painted, including fists, shoes and
    // hair outside the collider's shape.
    t->outline(paint::kOutline, kInk);
    return t;
}

}  // namespace

// For the shield, both `look` and `bruised` are ignored.
eng::TexturePtr enemyLimbTexture(EnemyLook look, LimbKind kind, bool bruised) {
    // Everyone's shield bubble is the same.
    if (kind == LimbKind::Shield) return limbTexture(kind, 0);
    // The key must name everything the picture depends on, or two different pictures would share
    // one cache entry. A raider's bruised limb gets "EnemyLooks/limb/1/", the number of its kind,
    // then "/bruised".
    std::string key = "EnemyLooks/limb/" + std::to_string(int(look)) + "/" +
                      std::to_string(int(kind)) + (bruised ? "/bruised" : "");
    // The painter captures its arguments by value, so it doesn't depend on this call's locals
    // still being there when it runs.
    return eng::paintCache().get(key, [=] { return paintEnemyLimb(look, kind, bruised); });
}

}  // namespace content
