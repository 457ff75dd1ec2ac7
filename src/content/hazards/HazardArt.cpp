// Flat, bold-outlined pictures of the hazards: a steel emitter and its red beam, a striped shock
// post, a spike strip clean and bloody, a bumper, planks, a moving platform and the swing ring.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "content/hazards/HazardArt.hpp"
#include "engine/render/PaintCache.hpp"

namespace content::hazards {
namespace {

using eng::Color;
using eng::Rect;
using eng::Texture;
using eng::Vec2;

constexpr Color kInk = Color::rgb(0x1B1B24);
constexpr float kOutline = 5;
constexpr int kPad = 8;  // transparent margin the outline grows into
constexpr Color kSteel = Color::rgb(0x8A94A6);
constexpr Color kSteelLight = Color::rgb(0xC9D1DE);
constexpr Color kSteelDark = Color::rgb(0x4E5668);
constexpr Color kWarnYellow = Color::rgb(0xFFC928);
constexpr Color kBlood = Color::rgb(0xB3121B);

// A texture for a thing of `size` world units with the outline margin around it; `body` is the
// thing's own rectangle in pixels.
std::shared_ptr<Texture> canvas(const std::string& name, Vec2 size, Rect& body) {
    int w = int(std::lround(size.x * kPixelsPerUnit)),
        h = int(std::lround(size.y * kPixelsPerUnit));
    body = {float(kPad), float(kPad), float(w), float(h)};
    return Texture::make(name, w + 2 * kPad, h + 2 * kPad);
}

// Black and yellow warning stripes across `r`, leaning right.
void warningStripes(Texture& t, Rect r, float stripe) {
    t.rect(r, kWarnYellow);
    const float lean = std::min(r.w, r.h) * 0.7f;
    for (float x = r.x - lean; x < r.right(); x += 2 * stripe) {
        std::vector<Vec2> band{
            {x, r.bottom()}, {x + stripe, r.bottom()}, {x + stripe + lean, r.y}, {x + lean, r.y}};
        for (Vec2& p : band) p.x = std::clamp(p.x, r.x, r.right());
        t.polygon(band, kInk);
    }
}

void bolt(Texture& t, Vec2 at, float r) {
    t.circle(at, r, kSteelDark);
    t.circle(at - Vec2{r * 0.3f, r * 0.3f}, r * 0.35f, kSteelLight);
}

// A jagged electric arc from a to b.
void spark(Texture& t, Vec2 a, Vec2 b, unsigned seed, Color c, float width) {
    std::vector<Vec2> pts{a};
    Vec2 d = b - a, side = Vec2{-d.y, d.x}.normalized();
    for (int k = 1; k < 6; ++k) {
        seed = seed * 1664525u + 1013904223u;
        float wobble = (float((seed >> 8) & 0xFF) / 255.0f - 0.5f) * 14;
        pts.push_back(a + d * (float(k) / 6) + side * wobble);
    }
    pts.push_back(b);
    t.fill(eng::Shape::polyline(pts, width + 4, false), c.withAlpha(0.35f));
    t.fill(eng::Shape::polyline(pts, width, false), c);
}

}  // namespace

eng::TexturePtr emitterArt() {
    return eng::paintCache().get("HazardArt/emitterArt", [] {
        Rect b;
        auto t = canvas("laser-emitter", kEmitterSize, b);
        t->roundedRect({b.x, b.y, b.w, b.h * 0.8f}, 10, kSteel);
        t->rect({b.x, b.y + b.h * 0.55f, b.w, b.h * 0.25f}, kSteelDark);
        warningStripes(*t, {b.x + 10, b.y + 8, b.w - 20, 12}, 10);
        // The lens, a red eye at the bottom where the beam leaves.
        Vec2 lens{b.x + b.w / 2, b.y + b.h * 0.8f};
        t->ellipse(lens, {b.w * 0.2f, b.h * 0.22f}, Color::rgb(0x5C0A0A));
        t->ellipse(lens, {b.w * 0.13f, b.h * 0.14f}, Color::rgb(0xFF3B30));
        t->circle(lens - Vec2{5, 4}, 3.5f, Color::rgb(0xFFD0CC));
        bolt(*t, {b.x + 12, b.y + b.h * 0.42f}, 5);
        bolt(*t, {b.right() - 12, b.y + b.h * 0.42f}, 5);
        t->outline(kOutline, kInk);
        return t;
    });
}

// The beam glows: a white-hot core inside a red halo fading to the sides. No ink line, light has
// no outline; it reads against any backdrop by its brightness.
eng::TexturePtr beamArt() {
    return eng::paintCache().get("HazardArt/beamArt", [] {
        const int w = 32, h = 256;
        auto t = Texture::make("laser-beam", w, h);
        for (int x = 0; x < w; ++x) {
            float d = std::abs((float(x) + 0.5f) / float(w) * 2 - 1);  // 0 middle, 1 edge
            Color c = d < 0.28f  ? Color::rgb(0xFFF4F0)
                      : d < 0.5f ? Color::rgb(0xFF3B30)
                                 : Color::rgb(0xFF1744, 0.75f * (1 - d) / 0.5f);
            for (int y = 0; y < h; ++y) t->setPixel(x, y, c);
        }
        // A soft end where it meets the floor.
        for (int y = h - 12; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color c = t->pixel(x, y);
                t->setPixel(x, y, c.withAlpha(c.a * float(h - y) / 12));
            }
        return t;
    });
}

eng::TexturePtr postArt() {
    return eng::paintCache().get("HazardArt/postArt", [] {
        Rect b;
        auto t = canvas("shock-post", kPostSize, b);
        t->setPivot({0.5f, 1 - float(kPad) / float(t->height())});  // the foot stands on the floor
        t->rect({b.x + 4, b.y + 14, b.w - 8, b.h - 26}, kSteelDark);
        warningStripes(*t, {b.x + 4, b.y + b.h * 0.62f, b.w - 8, b.h * 0.22f}, 9);
        t->rect({b.x + 4, b.y + 14, 7, b.h - 26}, kSteel);
        t->roundedRect({b.x, b.y, b.w, 18}, 6, kSteel);                      // the charged cap
        t->roundedRect({b.x - 2, b.bottom() - 14, b.w + 4, 14}, 4, kSteel);  // the foot
        t->circle({b.x + b.w / 2, b.y + 8}, 6, Color::rgb(0x7FE9FF));
        t->outline(kOutline, kInk);
        // Crackling arcs over the body, drawn after the ink so they glow over it.
        const Color arc = Color::rgb(0x7FE9FF);
        spark(*t, {b.x + 6, b.y + 30}, {b.right() - 6, b.y + 70}, 7, arc, 3);
        spark(*t, {b.right() - 6, b.y + 95}, {b.x + 6, b.y + 130}, 19, arc, 3);
        spark(*t, {b.x + 6, b.bottom() - 60}, {b.right() - 6, b.bottom() - 30}, 31, arc, 3);
        return t;
    });
}

namespace {

eng::TexturePtr paintSpikes(bool bloody) {
    Rect b;
    auto t = canvas(bloody ? "spikes-bloody" : "spikes", kSpikesSize, b);
    t->setPivot({0.5f, 1 - float(kPad) / float(t->height())});
    const int teeth = 6;
    const float base = 10, toothW = b.w / teeth;
    for (int k = 0; k < teeth; ++k) {
        float x0 = b.x + toothW * float(k);
        t->polygon({{x0 + 2, b.bottom() - base},
                    {x0 + toothW / 2, b.y},
                    {x0 + toothW - 2, b.bottom() - base}},
                   kSteel);
        // The lit face on one side gives each tooth an edge.
        t->polygon({{x0 + toothW / 2, b.y + 6},
                    {x0 + toothW - 5, b.bottom() - base},
                    {x0 + toothW / 2 + 2, b.bottom() - base}},
                   kSteelLight);
    }
    t->rect({b.x, b.bottom() - base, b.w, base}, kSteelDark);
    if (bloody)
        for (int k = 0; k < teeth; ++k) {
            float tip = b.x + toothW * (float(k) + 0.5f);
            t->polygon({{tip - 7, b.y + 18}, {tip, b.y + 1}, {tip + 7, b.y + 18}}, kBlood);
            if (k % 2 == 0) t->ellipse({tip + 3, b.y + 26 + float(k) * 2}, {3, 6}, kBlood);
            t->ellipse({tip + toothW * 0.3f, b.bottom() - base / 2}, {toothW * 0.3f, 4}, kBlood);
        }
    t->outline(kOutline, kInk);
    return t;
}

}  // namespace

eng::TexturePtr spikesArt(bool bloody) {
    return eng::paintCache().get(bloody ? "HazardArt/spikes/bloody" : "HazardArt/spikes",
                                 [bloody] { return paintSpikes(bloody); });
}

eng::TexturePtr bumperArt() {
    return eng::paintCache().get("HazardArt/bumperArt", [] {
        Rect b;
        auto t = canvas("bumper", {2 * kBumperRadius, 2 * kBumperRadius}, b);
        Vec2 c{b.x + b.w / 2, b.y + b.h / 2};
        float r = b.w / 2;
        t->circle(c, r, Color::rgb(0xE53935));
        t->circle(c, r * 0.78f, Color::rgb(0xFFFFFF));
        t->circle(c, r * 0.62f, Color::rgb(0xE53935));
        std::vector<Vec2> star;
        for (int k = 0; k < 10; ++k) {
            float a = (-90 + 36 * float(k)) * eng::kDegToRad, rr = k % 2 ? r * 0.22f : r * 0.5f;
            star.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
        }
        t->polygon(star, kWarnYellow);
        t->ellipse(c + Vec2{-r * 0.4f, -r * 0.45f}, {r * 0.22f, r * 0.12f},
                   Color::rgb(0xFFFFFF, 0.7f));
        t->outline(kOutline, kInk);
        return t;
    });
}

namespace {

eng::TexturePtr paintPlatform(Vec2 size) {
    Rect b;
    auto t = canvas("plank", size, b);
    t->rect(b, Color::rgb(0x8D5A34));
    t->rect({b.x, b.y, b.w, std::min(8.0f, b.h / 3)}, Color::rgb(0xC98A50));
    for (float x = b.x + 40; x < b.right() - 10; x += 64)  // board joints
        t->rect({x, b.y, 3, b.h}, Color::rgb(0x5A3820));
    t->outline(kOutline, kInk);
    return t;
}

}  // namespace

// Planks of one size in hundredths of a unit share a picture.
eng::TexturePtr platformArt(Vec2 size) {
    std::string key = "HazardArt/plank/" + std::to_string(std::lround(size.x * 100)) + "x" +
                      std::to_string(std::lround(size.y * 100));
    return eng::paintCache().get(key, [size] { return paintPlatform(size); });
}

eng::TexturePtr moverArt() {
    return eng::paintCache().get("HazardArt/moverArt", [] {
        Rect b;
        auto t = canvas("mover", kMoverSize, b);
        t->roundedRect(b, 8, Color::rgb(0x2E7D9A));
        t->rect({b.x, b.y, b.w, 8}, Color::rgb(0x6EC6E6));
        // Arrows both ways say the platform travels.
        float cy = b.y + b.h * 0.6f;
        for (float dir : {-1.0f, 1.0f}) {
            float x = b.x + b.w / 2 + dir * b.w * 0.28f;
            t->polygon({{x, cy - 8}, {x + dir * 16, cy}, {x, cy + 8}}, kWarnYellow);
            t->rect({std::min(x, x - dir * 22), cy - 3, 22, 6}, kWarnYellow);
        }
        t->outline(kOutline, kInk);
        return t;
    });
}

// The ring hangs from its pivot: two rods from the pivot to the ends of a thick arc. The pivot
// is the sprite's pivot, so the picture turns about it with the body.
eng::TexturePtr ringArt() {
    return eng::paintCache().get("HazardArt/ringArt", [] {
        const float r = kRingRadius * kPixelsPerUnit, th = kRingThickness * kPixelsPerUnit;
        const float half = kRingHalfAngle;
        const float width = 2 * r * std::sin(half * eng::kDegToRad) + th + 2 * kPad;
        const int w = int(width) + 2, h = int(r + 2 * kPad) + 2;
        auto t = Texture::make("swing-ring", w, h);
        Vec2 pivot{float(w) / 2, float(kPad) + 2};
        t->setPivotPixels(pivot);
        // Angles of Shape::arc grow clockwise on screen from the right: 90 is straight down.
        const float mid = r - th / 2;
        for (float side : {-1.0f, 1.0f}) {
            float a = (90 + side * (half - 4)) * eng::kDegToRad;
            t->line(pivot, pivot + Vec2{std::cos(a), std::sin(a)} * mid, 7, kSteelDark);
        }
        t->fill(eng::Shape::arc(pivot, mid, 90 - half, 90 + half, th), Color::rgb(0xF2A541));
        t->fill(eng::Shape::arc(pivot, mid - th * 0.25f, 90 - half + 3, 90 + half - 3, th * 0.2f),
                Color::rgb(0xFFD98A));
        t->circle(pivot, 10, kSteel);
        t->outline(kOutline, kInk);
        return t;
    });
}

eng::TexturePtr pivotArt() {
    return eng::paintCache().get("HazardArt/pivotArt", [] {
        auto t = Texture::make("swing-pivot", 48, 48);
        t->roundedRect({8, 8, 32, 32}, 6, kSteelDark);
        bolt(*t, {24, 24}, 9);
        t->outline(kOutline, kInk);
        return t;
    });
}

}  // namespace content::hazards
