// The sixteen heads. Each is painted facing right (three-quarter view: the face sits towards +x,
// the ear towards -x) around the head's centre `c` with radius `r`, in texture pixels.
#include <cmath>

#include "content/fighters/FighterPaint.hpp"

namespace content::paint {
namespace {

using eng::Color;
using eng::Rect;
using eng::Shape;
using eng::Texture;
using eng::Vec2;

constexpr Color kWhite = Color::rgb(0xFAFAFA);
constexpr Color kGold = Color::rgb(0xFFC93C);

// Anchor points in absolute texture pixels, not offsets from the head's centre, so painters can
// pass them straight to drawing calls.
struct Face {
    Vec2 backEye, frontEye, mouth;
};

// Y grows downwards, so a negative factor lies above the centre. With c = (200, 200) and r = 100
// the back eye lands on (190, 190), the front eye on (247, 190) and the mouth on (230, 246). Both
// eyes and the mouth shift towards +x, which gives the three-quarter turn.
Face faceSpots(Vec2 c, float r) {
    return {c + Vec2{-0.1f, -0.1f} * r, c + Vec2{0.47f, -0.1f} * r, c + Vec2{0.3f, 0.46f} * r};
}

// A slice of the disc between two heights: the shape of hats, bands and hairlines on the head.
Shape band(Vec2 c, float r, float top, float bottom) {
    // The heights are absolute y values, not offsets from c. The outline runs down the right side
    // and back up the left, 25 points each, so the polygon closes without crossing itself.
    std::vector<Vec2> points;
    constexpr int kSteps = 24;
    // Callers pass the disc's very top, or a height beyond it; the clamp keeps the square root's
    // argument from going negative, which would give NaN points. With c.y = 100 and r = 50, a top
    // of 0 becomes 50.01, where the slice is still about one pixel wide to each side.
    top = std::max(top, c.y - r + 0.01f);
    bottom = std::min(bottom, c.y + r - 0.01f);
    for (int k = 0; k <= kSteps; ++k) {
        float y = eng::lerp(top, bottom, float(k) / kSteps);
        points.push_back({c.x + std::sqrt(r * r - (y - c.y) * (y - c.y)), y});
    }
    for (int k = kSteps; k >= 0; --k) {
        float y = eng::lerp(top, bottom, float(k) / kSteps);
        points.push_back({c.x - std::sqrt(r * r - (y - c.y) * (y - c.y)), y});
    }
    return Shape::polygon(std::move(points));
}

// The plain disc with a soft shadow low at the back. It draws no ink edge, and it covers what was
// painted before it, so tails and back hair must come first.
void ball(Texture& t, Vec2 c, float r, Color skin) {
    t.circle(c, r, skin);
    t.ellipse(c + Vec2{-0.42f, 0.4f} * r, Vec2{0.5f, 0.42f} * r, shade(skin, 0.9f).withAlpha(0.6f));
}

// Drawn after the disc, since the ear lies within it and would otherwise be painted over.
void ear(Texture& t, Vec2 c, float r, Color skin) {
    Vec2 at = c + Vec2{-0.6f, 0.1f} * r;
    inked(t, Shape::ellipse(at, Vec2{0.18f, 0.24f} * r), skin, 2.5f);
    t.fill(Shape::arc(at, 0.09f * r, 120, 280, 2), kInk.withAlpha(0.7f));
}

void eye(Texture& t, Vec2 at, float r) {
    Shape white = Shape::ellipse(at, Vec2{0.2f, 0.25f} * r);
    inked(t, white, kWhite, 2.5f);
    // The pupil sits 0.07r forward, so the fighter looks where it faces. Its front edge reaches
    // 0.07 + 0.12 = 0.19r, just inside the white's 0.2r; a larger shift or radius would spill out
    // of the eye.
    t.circle(at + Vec2{0.07f, 0.03f} * r, 0.12f * r, kInk);
    t.circle(at + Vec2{0.11f, -0.04f} * r, 0.04f * r, kWhite);
}

void brows(Texture& t, const Face& f, float r, Color c, bool angry) {
    // The tilt raises one end and lowers the other by the same amount. With r = 100 an angry brow
    // goes from 45 pixels above the eye at the back to 27 at the front; a calm one goes from 34 to
    // 38, so it rises slightly. Both brows slope the same way rather than mirroring each other.
    float tilt = angry ? 0.09f * r : -0.02f * r;
    for (Vec2 e : {f.backEye, f.frontEye})
        t.line(e + Vec2{-0.17f * r, -0.36f * r - tilt}, e + Vec2{0.16f * r, -0.36f * r + tilt},
               0.085f * r, c);
}

// The radius is only a scale here: styles pass a smaller one, such as 0.8r, to shrink the mouth
// without moving it.
void mouth(Texture& t, Vec2 at, float r, Mouth m) {
    switch (m) {
        case Mouth::Smile:
            // The arc's centre is raised 0.16r, so with its 0.22r radius the lowest point of the
            // smile falls 0.06r below the anchor.
            t.fill(Shape::arc(at + Vec2{0, -0.16f * r}, 0.22f * r, 25, 155, 0.08f * r), kInk);
            break;
        case Mouth::Grit: {
            Shape teeth =
                Shape::roundedRect(Rect::fromCenter(at, Vec2{0.5f, 0.22f} * r), 0.07f * r);
            inked(t, teeth, kWhite, 2.5f);
            // The bite line stops at 0.24r, inside the teeth's half-width of 0.25r, and the gaps
            // at 0.1r stay inside the half-height of 0.11r, so the marks don't break the outline.
            t.line(at - Vec2{0.24f * r, 0}, at + Vec2{0.24f * r, 0}, 1.5f, kInk);
            for (float x : {-0.1f, 0.05f})
                t.line(at + Vec2{x * r, -0.1f * r}, at + Vec2{x * r, 0.1f * r}, 1.5f, kInk);
            break;
        }
        case Mouth::Open:
            t.ellipse(at, Vec2{0.18f, 0.15f} * r, kInk);
            t.ellipse(at + Vec2{0.02f, 0.07f} * r, Vec2{0.1f, 0.06f} * r, Color::rgb(0xE57373));
            break;
        case Mouth::Flat:
            t.line(at - Vec2{0.16f * r, 0}, at + Vec2{0.16f * r, -0.03f * r}, 0.07f * r, kInk);
            break;
        // Draws nothing, and is a valid choice for a skin whose face shows no mouth.
        case Mouth::Hidden:
            break;
    }
}

// Eyes, brows, nose, cheek and mouth, for the heads that show a face.
void face(Texture& t, Vec2 c, float r, const FighterSkin& s, bool angry, Color browColour) {
    // All features hang on the same centre and radius as the disc, so the caller must paint the
    // disc first and anything that covers the face, such as a beard or a hat, afterwards.
    Face f = faceSpots(c, r);
    t.ellipse(c + Vec2{0.62f, 0.28f} * r, Vec2{0.13f, 0.08f} * r, Color::rgb(0xFF6F61, 0.3f));
    eye(t, f.backEye, r);
    eye(t, f.frontEye, r);
    brows(t, f, r, browColour, angry);
    t.fill(Shape::arc(c + Vec2{0.78f, 0.14f} * r, 0.09f * r, 270, 450, 2.5f), kInk.withAlpha(0.7f));
    mouth(t, f.mouth, r, s.mouth);
}

// The common base of the uncovered heads. Styles put tails and back hair under it by drawing
// before this call, and hats and beards over it by drawing after. The brows take a darkened hair
// colour; `angry` changes only their slope.
void skinHead(Texture& t, Vec2 c, float r, const FighterSkin& s, bool angry) {
    ball(t, c, r, s.skin);
    ear(t, c, r, s.skin);
    face(t, c, r, s, angry, shade(s.hair, 0.7f));
}

// --- The styles

void plain(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // Even without hair the skin's hair colour matters, because the brows are made from it.
    skinHead(t, c, r, s, false);
}

void spiky(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    skinHead(t, c, r, s, true);
    // The outline starts at the back of the head, goes over the top along the spikes and returns
    // along the fringe. The points must stay in that order or the polygon crosses itself.
    std::vector<Vec2> hair{c + Vec2{-0.78f, -0.2f} * r, c + Vec2{-1.02f, -0.05f} * r};
    for (int k = 0; k < 7; ++k) {
        // Each spike is a base point on the head's edge and a tip 8 degrees further on. The bases
        // run from 180 to 312 degrees, over the top because y points down. Tips reach 1.42r and
        // are then pulled back by 0.18r, which sweeps the hair backwards: the first tip, at 188
        // degrees, ends near (-1.59r, -0.20r).
        float a = (180 + 22.0f * float(k)) * eng::kDegToRad;
        float tip = (180 + 22.0f * float(k) + 8) * eng::kDegToRad;
        hair.push_back(c + Vec2{std::cos(a), std::sin(a)} * (1.0f * r));
        hair.push_back(c + Vec2{std::cos(tip) * 1.42f - 0.18f, std::sin(tip) * 1.42f} * r);
    }
    for (Vec2 p : {Vec2{0.8f, -0.45f}, Vec2{0.45f, -0.36f}, Vec2{0.3f, -0.52f}, Vec2{0.0f, -0.38f},
                   Vec2{-0.2f, -0.5f}, Vec2{-0.5f, -0.32f}})
        hair.push_back(c + p * r);
    inked(t, Shape::polygon(std::move(hair)), s.hair);
}

void knight(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // A crest of overlapping puffs; the silhouette line goes round them all.
    for (Vec2 p :
         {Vec2{-1.05f, -0.95f}, Vec2{-0.75f, -1.2f}, Vec2{-0.4f, -1.3f}, Vec2{-0.05f, -1.22f}})
        t.circle(c + p * r, 0.24f * r, s.hair);
    for (Vec2 p : {Vec2{-0.8f, -1.12f}, Vec2{-0.4f, -1.22f}})
        t.fill(Shape::arc(c + p * r, 0.14f * r, 200, 300, 2.5f), shade(s.hair, 1.35f));
    // The helmet replaces the skin disc and the face altogether, so the skin's own colour and
    // mouth go unused here. It comes after the crest to cover the feet of the puffs.
    t.circle(c, 1.06f * r, s.accent);
    t.ellipse(c + Vec2{-0.45f, 0.4f} * r, Vec2{0.5f, 0.45f} * r, shade(s.accent, 0.88f));
    t.ellipse(c + Vec2{0.1f, -0.55f} * r, Vec2{0.45f, 0.25f} * r, shade(s.accent, 1.3f));
    inked(t, Shape::roundedRect({c.x - 0.3f * r, c.y - 0.42f * r, 1.34f * r, 0.52f * r}, 0.2f * r),
          shade(s.accent, 0.78f));
    t.roundedRect({c.x - 0.12f * r, c.y - 0.24f * r, 1.08f * r, 0.15f * r}, 0.07f * r, kInk);
    // The glints take only their x from the face spots. Their height is the middle of the slit,
    // -0.24r + 0.15r / 2 = -0.165r, so moving the slit means moving this number too.
    Face f = faceSpots(c, r);
    for (Vec2 e : {f.backEye, f.frontEye})
        t.circle({e.x + 0.05f * r, c.y - 0.165f * r}, 0.05f * r, kWhite);
    for (float x : {0.35f, 0.55f, 0.75f}) t.circle(c + Vec2{x, 0.42f} * r, 0.055f * r, kInk);
    for (float a : {150.0f, 200.0f})
        t.circle(c + Vec2{std::cos(a * eng::kDegToRad), std::sin(a * eng::kDegToRad)} * (0.86f * r),
                 0.07f * r, shade(s.accent, 0.6f));
}

void ninja(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // The knot lies about 1.02r from the centre, right on the head's edge. The tails are painted
    // first so that the disc hides their roots.
    Vec2 knot = c + Vec2{-0.92f, -0.45f} * r;
    inked(t,
          Shape::polyline({knot, knot + Vec2{-0.35f, 0.1f} * r, knot + Vec2{-0.55f, 0.45f} * r},
                          0.2f * r),
          s.hair);
    inked(t,
          Shape::polyline({knot, knot + Vec2{-0.4f, -0.2f} * r, knot + Vec2{-0.65f, -0.02f} * r},
                          0.18f * r),
          s.hair);
    // The disc takes the accent colour because it is the hood; bare skin shows only in the band
    // across the eyes.
    ball(t, c, r, s.accent);
    Face f = faceSpots(c, r);
    inked(t, band(c, r, c.y - 0.38f * r, c.y + 0.14f * r), s.skin);
    inked(t, band(c, r, c.y - 0.68f * r, c.y - 0.46f * r), s.hair, 2.5f);
    // The opening runs from -0.38r to 0.14r, so its middle is -0.12r: the eye line of -0.1r
    // lowered by another -0.02r in y. At 0.9 scale the eye is 0.225r tall to each side and fits
    // the 0.26r available.
    eye(t, f.backEye + Vec2{0, -0.02f * r}, r * 0.9f);
    eye(t, f.frontEye + Vec2{0, -0.02f * r}, r * 0.9f);
    // These slanted strokes come after the eyes, cutting across their upper part for a stern look,
    // and stand in for brows().
    for (Vec2 e : {f.backEye, f.frontEye})
        t.line(e + Vec2{-0.18f, -0.26f} * r, e + Vec2{0.16f, -0.1f} * r, 0.08f * r, kInk);
    t.line(c + Vec2{0.1f, 0.5f} * r, c + Vec2{0.6f, 0.55f} * r, 2, shade(s.accent, 1.3f));
}

void cap(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // The tuft of hair goes under the head, which leaves just its rear part visible behind the
    // ear.
    inked(t, Shape::roundedRect({c.x - 1.02f * r, c.y - 0.45f * r, 0.5f * r, 0.55f * r}, 0.2f * r),
          s.hair);
    skinHead(t, c, r, s, false);
    // A band of 1.05r stands slightly proud of the 1.0r head, so the cap looks worn over it rather
    // than painted on. The other headgear built from bands uses the same trick.
    inked(t, band(c, 1.05f * r, c.y - 1.05f * r, c.y - 0.34f * r), s.accent);
    inked(t,
          Shape::polygon({c + Vec2{0.2f, -0.5f} * r, c + Vec2{1.1f, -0.5f} * r,
                          c + Vec2{1.45f, -0.36f} * r, c + Vec2{1.35f, -0.26f} * r,
                          c + Vec2{0.2f, -0.3f} * r}),
          shade(s.accent, 0.75f));
    inked(t, Shape::circle(c + Vec2{0.3f, -0.72f} * r, 0.17f * r), kWhite, 2);
    t.circle(c + Vec2{-0.05f, -1.06f} * r, 0.1f * r, shade(s.accent, 0.7f));
}

void beard(Texture& t, Vec2 c, float r, Color colour, float length) {
    // The outline starts at the ear, follows the lower arc from 165 to 15 degrees through 90,
    // which is down, and returns along the upper edge below the cheeks. `length` is the arc's
    // vertical radius, so the lowest point is near 0.12r + length * r: about 1.17r for a length of
    // 1.05 and 1.37r for 1.25.
    std::vector<Vec2> points{c + Vec2{-0.55f, -0.05f} * r};
    for (Vec2 p : arc(c + Vec2{0.1f, 0.12f} * r, Vec2{1.0f, length} * r, 165, 15, 12))
        points.push_back(p);
    // The upper edge passes the mouth at about 0.3r, above its anchor at 0.46r. The beard
    // therefore covers a mouth already drawn, and a style that wants one must paint it again
    // afterwards.
    for (Vec2 p : {Vec2{0.92f, 0.12f}, Vec2{0.62f, 0.28f}, Vec2{0.3f, 0.3f}, Vec2{0.0f, 0.28f},
                   Vec2{-0.32f, 0.1f}})
        points.push_back(c + p * r);
    inked(t, Shape::polygon(std::move(points)), colour);
}

void mustache(Texture& t, Vec2 at, float r, Color colour) {
    // Expects the mouth's anchor and works 0.13r above it. Each half is centred 0.15r to its side
    // but is 0.18r wide from its centre, so the two overlap in the middle and leave no gap.
    for (float side : {-1.0f, 1.0f})
        inked(t, Shape::ellipse(at + Vec2{side * 0.15f, -0.13f} * r, Vec2{0.18f, 0.09f} * r),
              colour, 2);
}

void lumberjack(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    skinHead(t, c, r, s, false);
    beard(t, c, r, s.hair, 1.05f);
    Face f = faceSpots(c, r);
    // The beard has just covered the mouth that skinHead painted, so an open one is painted on top
    // of it, whatever the skin asks for.
    mouth(t, f.mouth + Vec2{0, 0.05f * r}, r, Mouth::Open);
    mustache(t, f.mouth, r, shade(s.hair, 0.9f));
    // The pompom precedes the cap, whose top at -1.06r hides its lower part.
    inked(t, Shape::circle(c + Vec2{-0.15f, -1.12f} * r, 0.24f * r), kWhite);
    inked(t, band(c, 1.06f * r, c.y - 1.06f * r, c.y - 0.4f * r), s.accent);
    // The turned-up fold has a larger radius than the cap, 1.1r against 1.06r, so it sticks out at
    // the sides. It comes later to cover the cap's straight lower edge.
    inked(t, band(c, 1.1f * r, c.y - 0.6f * r, c.y - 0.32f * r), shade(s.accent, 0.75f));
    // Nine ribs, from -0.8 to 0.8. The limit is 0.85 so that rounding built up by adding 0.2 can't
    // drop the last one.
    for (float x = -0.8f; x <= 0.85f; x += 0.2f)
        t.line(c + Vec2{x, -0.56f} * r, c + Vec2{x, -0.38f} * r, 1.5f, kInk.withAlpha(0.4f));
}

void pirate(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // Both tails of the scarf start at one knot behind the head and are painted first, so the head
    // overlaps their roots.
    Vec2 knot = c + Vec2{-0.95f, -0.5f} * r;
    inked(t, Shape::polyline({knot, knot + Vec2{-0.45f, 0.25f} * r}, 0.22f * r), s.accent);
    inked(t, Shape::polyline({knot, knot + Vec2{-0.3f, 0.55f} * r}, 0.2f * r), s.accent);
    skinHead(t, c, r, s, true);
    Face f = faceSpots(c, r);
    // The strap is two lines meeting at the front eye. The patch then covers the joint, and the
    // scarf covers much of the strap's rear end, so these lines must come before both.
    t.line(c + Vec2{-0.9f, -0.55f} * r, f.frontEye, 0.07f * r, kInk);
    t.line(f.frontEye, c + Vec2{0.98f, -0.35f} * r, 0.07f * r, kInk);
    inked(t, Shape::ellipse(f.frontEye, Vec2{0.22f, 0.24f} * r), Color::rgb(0x263238), 2);
    inked(t, band(c, 1.05f * r, c.y - 1.05f * r, c.y - 0.45f * r), s.accent);
    for (Vec2 d : {Vec2{-0.4f, -0.8f}, Vec2{0.1f, -0.9f}, Vec2{0.55f, -0.7f}, Vec2{-0.15f, -0.6f}})
        t.circle(c + d * r, 0.06f * r, kWhite);
    // Only a stroke, so the ear and skin show through the ring. Its top at 0.33r touches the ear's
    // lower edge at 0.34r.
    t.stroke(Shape::circle(c + Vec2{-0.6f, 0.42f} * r, 0.09f * r), 2.5f, kGold);
}

void king(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // Hair at the back goes under the head so that only its rim shows.
    inked(t, Shape::ellipse(c + Vec2{-0.72f, -0.05f} * r, Vec2{0.34f, 0.45f} * r), s.hair);
    skinHead(t, c, r, s, false);
    inked(t, Shape::arc(c + Vec2{0.08f, 0.0f} * r, 0.86f * r, 25, 160, 0.26f * r), s.hair, 2.5f);
    Face f = faceSpots(c, r);
    mustache(t, f.mouth, r, s.hair);
    mouth(t, f.mouth + Vec2{0, 0.06f * r}, r * 0.8f, Mouth::Smile);
    // y0 is the height of the crown's band, x0 and x1 its sides. The sides are not symmetric about
    // the head: their middle is 0.04r forward, which is where the central point and its jewel
    // stand.
    float y0 = c.y - 0.66f * r, x0 = c.x - 0.72f * r, x1 = c.x + 0.8f * r;
    inked(t,
          Shape::polygon({{x0, y0 + 0.12f * r},
                          {x0, y0 - 0.45f * r},
                          {x0 + 0.1f * r, y0 - 0.85f * r},
                          {x0 + 0.4f * r, y0 - 0.36f * r},
                          {c.x + 0.04f * r, y0 - 1.0f * r},
                          {x1 - 0.4f * r, y0 - 0.36f * r},
                          {x1 - 0.1f * r, y0 - 0.85f * r},
                          {x1, y0 - 0.45f * r},
                          {x1, y0 + 0.12f * r}}),
          s.accent);
    // The rim ends at y0 + 0.12r, exactly where the crown's outline does. Change both together.
    inked(t, Shape::rect({x0, y0 - 0.1f * r, x1 - x0, 0.22f * r}), shade(s.accent, 0.85f), 2.5f);
    inked(t, Shape::circle({c.x + 0.04f * r, y0}, 0.1f * r), Color::rgb(0xE53935), 2);
    inked(t, Shape::circle({x0 + 0.3f * r, y0}, 0.08f * r), Color::rgb(0x1E88E5), 2);
    inked(t, Shape::circle({x1 - 0.3f * r, y0}, 0.08f * r), Color::rgb(0x43A047), 2);
    // The middle tip is picked out by an exact float comparison, which works because the list and
    // the test use the same expression. If only one were edited, its pearl would drop from 1.0r to
    // the side tips' 0.85r.
    for (float x : {x0 + 0.1f * r, c.x + 0.04f * r, x1 - 0.1f * r})
        inked(t, Shape::circle({x, y0 - (x == c.x + 0.04f * r ? 1.0f : 0.85f) * r}, 0.08f * r),
              kWhite, 2);
}

void mohawk(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    skinHead(t, c, r, s, true);
    // A translucent darker skin tone over the scalp reads as shaved hair beside the crest.
    t.fill(band(c, r, c.y - r, c.y - 0.5f * r), shade(s.skin, 0.88f).withAlpha(0.8f));
    // The crest's foot runs at 0.9r, inside the head, so no gap opens between hair and scalp. The
    // loop below walks back from 315 to 215 degrees to close the outline.
    std::vector<Vec2> points = arc(c, Vec2{0.9f, 0.9f} * r, 215, 315, 6);
    constexpr int kSpikes = 5;
    for (int k = kSpikes; k >= 0; --k) {
        float a = eng::lerp(215.0f, 315.0f, float(k) / kSpikes) * eng::kDegToRad;
        // Five intervals give six tips, 20 degrees apart. The two middle ones, at 255 and 275
        // degrees, are longer, which rounds the crest; every tip leans back by 0.15r.
        float reach = k == 2 || k == 3 ? 1.7f : 1.55f;
        points.push_back(c + Vec2{std::cos(a), std::sin(a)} * (reach * r) + Vec2{-0.15f * r, 0});
        // A valley lies half a step before each tip, as at 305 degrees between the tips at 315 and
        // 295. The last tip has none after it, since the outline closes onto the foot there.
        if (k == 0) break;
        float v = eng::lerp(215.0f, 315.0f, (float(k) - 0.5f) / kSpikes) * eng::kDegToRad;
        points.push_back(c + Vec2{std::cos(v), std::sin(v)} * (1.12f * r));
    }
    inked(t, Shape::polygon(std::move(points)), s.hair);
}

void afro(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    Vec2 hairCentre = c + Vec2{-0.12f, -0.3f} * r;
    // Twelve puffs, one every 30 degrees, reach 1.22r + 0.32r = 1.54r. The 1.3r disc painted next
    // fills the middle and leaves them as bumps on the rim.
    for (int k = 0; k < 12; ++k) {
        float a = float(k) * 30 * eng::kDegToRad;
        t.circle(hairCentre + Vec2{std::cos(a), std::sin(a)} * (1.22f * r), 0.32f * r, s.hair);
    }
    t.circle(hairCentre, 1.3f * r, s.hair);
    t.fill(Shape::arc(hairCentre, 1.05f * r, 200, 250, 0.1f * r), shade(s.hair, 1.4f));
    // The disc and face are called separately to leave out the ear, and must follow the big hair
    // disc, which would otherwise bury them.
    ball(t, c, r, s.skin);
    face(t, c, r, s, false, shade(s.hair, 0.8f));
    t.fill(band(c, 1.03f * r, c.y - 1.03f * r, c.y - 0.48f * r), s.hair);
    // Round locks reaching down to -0.3r break up the band's straight edge at -0.48r.
    for (float x : {-0.55f, -0.2f, 0.15f, 0.5f}) t.circle(c + Vec2{x, -0.5f} * r, 0.2f * r, s.hair);
}

void horn(Texture& t, Vec2 c, float r, float side) {
    // `side` is -1 or 1 and mirrors x about the head's centre; heights stay the same, so both
    // horns share one set of points.
    auto at = [&](float x, float y) { return Vec2{c.x + side * x * r, c.y + y * r}; };
    inked(t,
          Shape::polygon({at(0.72f, -0.78f), at(0.95f, -0.32f), at(1.35f, -0.55f),
                          at(1.55f, -1.25f), at(1.2f, -0.82f)}),
          Color::rgb(0xFFF3D6));
}

void viking(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // Horns go first, so the helmet painted later overlaps their roots.
    horn(t, c, r, -1);
    horn(t, c, r, 1);
    skinHead(t, c, r, s, true);
    beard(t, c, r, s.hair, 1.25f);
    for (float x : {0.0f, 0.45f}) {
        inked(t, Shape::line(c + Vec2{x, 1.0f} * r, c + Vec2{x - 0.05f, 1.45f} * r, 0.18f * r),
              s.hair, 2.5f);
        inked(t, Shape::circle(c + Vec2{x - 0.04f, 1.3f} * r, 0.08f * r), Color::rgb(0x8D6E63), 2);
    }
    Face f = faceSpots(c, r);
    // Repainted because the beard hides the skin's own mouth, at 0.8 scale to leave room for the
    // moustache above it.
    mouth(t, f.mouth + Vec2{0, 0.06f * r}, r * 0.8f, Mouth::Grit);
    mustache(t, f.mouth, r, shade(s.hair, 0.85f));
    inked(t, band(c, 1.07f * r, c.y - 1.07f * r, c.y - 0.44f * r), s.accent);
    inked(t, band(c, 1.09f * r, c.y - 0.6f * r, c.y - 0.4f * r), shade(s.accent, 0.78f), 2.5f);
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) t.circle(c + Vec2{x, -0.5f} * r, 0.05f * r, kInk);
    // The nose guard fills the gap between the eyes: the back eye ends at 0.1r and the front one
    // starts at 0.27r, while the guard spans 0.12r to 0.26r. Widening it would cut into the eyes.
    inked(t, Shape::roundedRect({c.x + 0.12f * r, c.y - 0.5f * r, 0.14f * r, 0.5f * r}, 0.06f * r),
          s.accent, 2.5f);
}

void robot(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    t.line(c + Vec2{0, -0.9f} * r, c + Vec2{-0.12f, -1.5f} * r, 0.09f * r, kInk);
    inked(t, Shape::circle(c + Vec2{-0.12f, -1.55f} * r, 0.15f * r), s.accent);
    // The box spans -0.95r to 1.0r across and -0.95r to 0.9r down, so it is not centred on c. The
    // shading and the light strip are placed from the box, while the visor and the bolts are
    // placed from c.
    Rect headBox{c.x - 0.95f * r, c.y - 0.95f * r, 1.95f * r, 1.85f * r};
    t.roundedRect(headBox, 0.3f * r, s.skin);
    t.roundedRect({headBox.x, headBox.y, headBox.w * 0.3f, headBox.h}, 0.3f * r,
                  shade(s.skin, 0.85f));
    t.roundedRect({headBox.x + 0.3f * r, headBox.y + 0.1f * r, 1.3f * r, 0.18f * r}, 0.09f * r,
                  shade(s.skin, 1.35f));
    inked(t, Shape::circle(c + Vec2{-0.98f, 0.05f} * r, 0.2f * r), shade(s.skin, 0.7f));
    inked(t,
          Shape::roundedRect({c.x - 0.45f * r, c.y - 0.52f * r, 1.35f * r, 0.58f * r}, 0.16f * r),
          Color::rgb(0x263238));
    // There is no skin face here: the eyes are lit blocks on the visor, coloured by the skin's
    // hair colour, which has no other use on this head. They are raised 0.12r from the usual eye
    // line to sit near the visor's middle.
    Face f = faceSpots(c, r);
    for (Vec2 e : {f.backEye, f.frontEye}) {
        t.roundedRect(Rect::fromCenter(e + Vec2{0.04f * r, -0.12f * r}, Vec2{0.28f, 0.2f} * r),
                      0.05f * r, s.hair);
        t.roundedRect(Rect::fromCenter(e + Vec2{0.0f, -0.16f * r}, Vec2{0.1f, 0.06f} * r),
                      0.02f * r, kWhite);
    }
    inked(t,
          Shape::roundedRect(Rect::fromCenter(c + Vec2{0.3f, 0.48f} * r, Vec2{0.8f, 0.26f} * r),
                             0.08f * r),
          shade(s.skin, 0.75f), 2.5f);
    for (float x : {0.05f, 0.25f, 0.45f})
        t.line(c + Vec2{x, 0.4f} * r, c + Vec2{x, 0.56f} * r, 2, kInk);
    for (Vec2 b :
         {Vec2{-0.75f, -0.75f}, Vec2{0.8f, -0.75f}, Vec2{-0.75f, 0.72f}, Vec2{0.8f, 0.72f}})
        t.circle(c + b * r, 0.06f * r, shade(s.skin, 0.6f));
}

void luchador(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // The disc is the mask, in the accent colour; the hair colour serves as its pattern and skin
    // shows only around the mouth.
    ball(t, c, r, s.accent);
    Face f = faceSpots(c, r);
    t.fill(Shape::polyline({c + Vec2{0.18f, -1.0f} * r, c + Vec2{0.2f, -0.45f} * r}, 0.14f * r),
           s.hair);
    inked(t,
          Shape::polygon({c + Vec2{0.2f, -0.85f} * r, c + Vec2{0.42f, -0.6f} * r,
                          c + Vec2{0.2f, -0.36f} * r, c + Vec2{-0.02f, -0.6f} * r}),
          s.hair, 2.5f);
    // The same outline is used for both eyes, not mirrored. Each patch is 0.72r wide and the eyes
    // are 0.57r apart, so they overlap and the front one lies on top. The eyes follow once both
    // are done.
    for (Vec2 e : {f.backEye, f.frontEye})
        inked(t,
              Shape::polygon({e + Vec2{-0.36f, 0.08f} * r, e + Vec2{-0.2f, -0.3f} * r,
                              e + Vec2{-0.02f, -0.52f} * r, e + Vec2{0.12f, -0.32f} * r,
                              e + Vec2{0.36f, -0.2f} * r, e + Vec2{0.26f, 0.26f} * r,
                              e + Vec2{-0.1f, 0.34f} * r}),
              s.hair, 2.5f);
    eye(t, f.backEye, r);
    eye(t, f.frontEye, r);
    // The mouth hole is 0.12r wider and 0.07r taller on each side than the open mouth, which
    // leaves a rim of skin around it.
    inked(t, Shape::ellipse(f.mouth, Vec2{0.3f, 0.22f} * r), s.skin, 2.5f);
    mouth(t, f.mouth, r, Mouth::Open);
    for (float y : {-0.3f, 0.0f, 0.3f})
        t.line(c + Vec2{-0.95f, y - 0.1f} * r, c + Vec2{-0.75f, y + 0.1f} * r, 2, kInk);
}

void gentleman(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    inked(t, Shape::ellipse(c + Vec2{-0.7f, -0.15f} * r, Vec2{0.32f, 0.38f} * r), s.hair);
    skinHead(t, c, r, s, false);
    Face f = faceSpots(c, r);
    for (float side : {-1.0f, 1.0f})
        inked(t,
              Shape::polyline(
                  {f.mouth + Vec2{0, -0.14f} * r, f.mouth + Vec2{side * 0.28f, -0.08f} * r,
                   f.mouth + Vec2{side * 0.4f, -0.22f} * r},
                  0.1f * r),
              s.hair, 2);
    // A radius of 0.27r clears the eye's 0.25r half-height, so the monocle frames it. The chain
    // starts about 0.28r from the eye's centre, on the rim.
    t.stroke(Shape::circle(f.frontEye, 0.27f * r), 3, kGold);
    t.fill(Shape::polyline({f.frontEye + Vec2{0.12f, 0.25f} * r, c + Vec2{0.7f, 0.75f} * r,
                            c + Vec2{0.45f, 0.98f} * r},
                           2),
           kGold);
    // The hat is stacked upwards from the brim but painted crown, ribbon, brim, so each piece
    // hides the lower edge of the last. It reaches 1.95r above the centre, and the texture needs
    // that much room.
    inked(t, Shape::roundedRect({c.x - 0.6f * r, c.y - 1.95f * r, 1.28f * r, 1.25f * r}, 0.08f * r),
          s.accent);
    inked(t, Shape::rect({c.x - 0.6f * r, c.y - 1.0f * r, 1.28f * r, 0.22f * r}),
          Color::rgb(0xC62828), 2.5f);
    inked(t, Shape::roundedRect({c.x - 1.05f * r, c.y - 0.8f * r, 2.15f * r, 0.2f * r}, 0.1f * r),
          s.accent);
    // A factor of 2 makes shade() return pure white whatever the accent, so this is a
    // half-transparent white sheen.
    t.line({c.x - 0.45f * r, c.y - 1.85f * r}, {c.x - 0.45f * r, c.y - 1.1f * r}, 3,
           shade(s.accent, 2.0f).withAlpha(0.5f));
}

void cowboy(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    skinHead(t, c, r, s, false);
    // Stubble: faint dots around the jaw, placed by hand rather than at random, so the picture is
    // the same on each painting.
    for (Vec2 d : {Vec2{0.1f, 0.7f}, Vec2{0.35f, 0.78f}, Vec2{0.6f, 0.65f}, Vec2{-0.15f, 0.6f},
                   Vec2{0.75f, 0.45f}, Vec2{0.2f, 0.85f}, Vec2{0.5f, 0.82f}})
        t.circle(c + d * r, 0.035f * r, shade(s.hair, 0.8f).withAlpha(0.55f));
    inked(t,
          Shape::polygon({c + Vec2{-0.62f, -0.68f} * r, c + Vec2{-0.55f, -1.42f} * r,
                          c + Vec2{-0.05f, -1.28f} * r, c + Vec2{0.55f, -1.48f} * r,
                          c + Vec2{0.68f, -0.68f} * r}),
          s.accent);
    t.fill(Shape::polygon({c + Vec2{-0.6f, -0.95f} * r, c + Vec2{0.66f, -0.95f} * r,
                           c + Vec2{0.67f, -0.76f} * r, c + Vec2{-0.61f, -0.76f} * r}),
           shade(s.accent, 0.55f));
    // The brim is a thick line about -0.7r, covering roughly -0.8r to -0.6r. Coming last, it hides
    // the lower edges of both crown and ribbon.
    inked(t,
          Shape::polyline({c + Vec2{-1.42f, -0.98f} * r, c + Vec2{-1.0f, -0.7f} * r,
                           c + Vec2{1.0f, -0.7f} * r, c + Vec2{1.45f, -1.0f} * r},
                          0.2f * r),
          s.accent);
}

void wizard(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // The steps of skinHead are spelled out to give the brows the full hair colour instead of its
    // darkened shade.
    ball(t, c, r, s.skin);
    ear(t, c, r, s.skin);
    face(t, c, r, s, false, s.hair);
    // The beard's upper edge lies above the mouth, and no mouth is painted again, so the skin's
    // choice of mouth stays hidden.
    std::vector<Vec2> long_beard{
        c + Vec2{-0.55f, -0.05f} * r, c + Vec2{-0.6f, 0.6f} * r, c + Vec2{-0.1f, 1.25f} * r,
        c + Vec2{0.3f, 1.58f} * r,    c + Vec2{0.6f, 1.1f} * r,  c + Vec2{0.95f, 0.2f} * r,
        c + Vec2{0.6f, 0.3f} * r,     c + Vec2{0.3f, 0.3f} * r,  c + Vec2{-0.32f, 0.1f} * r};
    inked(t, Shape::polygon(std::move(long_beard)), s.hair);
    t.line(c + Vec2{0.2f, 0.6f} * r, c + Vec2{0.3f, 1.3f} * r, 2, kInk.withAlpha(0.3f));
    mustache(t, faceSpots(c, r).mouth, r, s.hair);
    // The tip bends backwards and reaches 2.28r above the centre, the tallest of the hats, so it
    // sets the room a texture needs above the head.
    inked(t,
          Shape::polygon({c + Vec2{-0.78f, -0.62f} * r, c + Vec2{0.82f, -0.62f} * r,
                          c + Vec2{0.25f, -1.55f} * r, c + Vec2{-0.2f, -2.05f} * r,
                          c + Vec2{-0.62f, -2.28f} * r, c + Vec2{-0.42f, -1.85f} * r}),
          s.accent);
    for (Vec2 p : {Vec2{-0.2f, -1.1f}, Vec2{0.3f, -0.85f}, Vec2{-0.15f, -1.65f}})
        inked(t, Shape::polygon(star(c + p * r, 0.16f * r, 0.07f * r)), s.trim, 1.5f);
    inked(t,
          Shape::roundedRect({c.x - 1.15f * r, c.y - 0.78f * r, 2.35f * r, 0.22f * r}, 0.11f * r),
          shade(s.accent, 0.8f));
}

void bruised(Texture& t, Vec2 c, float r, const FighterSkin& s) {
    // A black eye makes sense only where the front eye is bare: the visor hides it on two styles
    // and the patch on a third. The ring is stroked, not filled, so the eye stays visible.
    bool visor = s.head == HeadStyle::Knight || s.head == HeadStyle::Robot;
    Face f = faceSpots(c, r);
    if (!visor && s.head != HeadStyle::Pirate)
        t.stroke(Shape::ellipse(f.frontEye, Vec2{0.24f, 0.28f} * r), 0.09f * r,
                 Color::rgb(0x5E2B73, 0.7f));
    bruise(t, c + Vec2{-0.3f, 0.42f} * r, Vec2{0.2f, 0.15f} * r);
    scratch(t, c + Vec2{0.2f, 0.05f} * r, c + Vec2{0.55f, 0.3f} * r);
    Vec2 plaster = c + Vec2{-0.5f, -0.3f} * r;  // on the temple, clear of the eyes
    // Two strips turned 35 degrees either way make a crossed plaster; each runs 0.2r to both sides
    // of its middle.
    for (float a : {35.0f, -35.0f}) {
        Vec2 d = Vec2{0.2f * r, 0}.rotated(a);
        inked(t, Shape::line(plaster - d, plaster + d, 0.16f * r), Color::rgb(0xF1D9A8), 2);
    }
}

}  // namespace

void head(Texture& t, Vec2 c, float r, const FighterSkin& s, bool isBruised) {
    using Painter = void (*)(Texture&, Vec2, float, const FighterSkin&);
    // Indexed by the number behind HeadStyle, so the entries must follow the enum's order. The
    // assertion checks only how many there are: two swapped painters would still compile and give
    // the wrong heads.
    static constexpr Painter kPainters[] = {plain,    spiky,     knight, ninja, cap,    lumberjack,
                                            pirate,   king,      mohawk, afro,  viking, robot,
                                            luchador, gentleman, cowboy, wizard};
    static_assert(std::size(kPainters) == kFighterSkinCount);
    kPainters[int(s.head)](t, c, r, s);
    // Injuries go on last, over the finished head, so the picture beneath is the same in both
    // variants.
    if (isBruised) bruised(t, c, r, s);
}

}  // namespace content::paint
