#include "content/countin/CountInLabel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/countin/CountInWord.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shape.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/modes/CountDownBase.hpp"

namespace content {
namespace {

using eng::Color;
using eng::Vec2;

constexpr Color kInk = Color::rgb(0x15121C);

// Overshoots its end a little before settling: the snap of a word landing.
float easeOutBack(float t, float overshoot) {
    float u = t - 1;
    return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
}

float smoothstep(float t) {
    t = eng::clamp01(t);
    return t * t * (3 - 2 * t);
}

// A number: lands from large in 0.18 s, grows slowly while it holds, then fades and swells away
// over its last quarter second so the next one has the stage.
CountInPose digitPose(CountInStep step, float t) {
    constexpr float kLand = 0.18f, kLeave = 0.75f;
    CountInPose p;
    p.step = step;
    if (t < kLand) {
        p.scale = eng::lerp(2.4f, 1.0f, easeOutBack(t / kLand, 1.3f));
        p.alpha = eng::clamp01(t / 0.07f);
    } else {
        p.scale = 1 + 0.06f * (t - kLand) / (1 - kLand);
        p.alpha = 1;
    }
    if (t > kLeave) {
        float u = (t - kLeave) / (1 - kLeave);
        p.scale += 0.35f * u * u;
        p.alpha = 1 - smoothstep(u);
    }
    if (t < 0.35f) p.ring = t / 0.35f;
    return p;
}

// The fight word: slams in from three times its size, shakes as it hits, and clears out in the
// last fifth of a second, just as the fight opens.
CountInPose fightPose(float t) {
    constexpr float kLand = 0.14f, kShake = 0.45f, kLeave = 0.8f;
    CountInPose p;
    p.step = CountInStep::Fight;
    p.tilt = 4;
    if (t < kLand) {
        p.scale = eng::lerp(3.2f, 1.0f, easeOutBack(t / kLand, 1.15f));
        p.alpha = eng::clamp01(t / 0.05f);
    } else {
        p.scale = 1 + 0.07f * (t - kLand) / (1 - kLand);
        p.alpha = 1;
    }
    if (t >= kLand && t < kShake) {
        float fade = 1 - (t - kLand) / (kShake - kLand);
        float phase = t * 90;
        p.shake = Vec2{std::sin(phase * 1.3f), std::cos(phase)} * (14 * fade);
    }
    if (t > kLeave) {
        float u = (t - kLeave) / (1 - kLeave);
        p.scale += 0.3f * u;
        p.alpha = 1 - smoothstep(u);
    }
    if (t < 0.45f) p.ring = t / 0.45f;
    return p;
}

// Fill colours from the top of the glyphs to the bottom: yellow, orange and red as the fight
// nears, the fight word white-hot to red.
struct Gradient {
    Color top, middle, bottom;
};
Gradient gradientFor(CountInStep step) {
    switch (step) {
        case CountInStep::Three:
            return {Color::rgb(0xFFFBE0), Color::rgb(0xFFE45C), Color::rgb(0xF5A800)};
        case CountInStep::Two:
            return {Color::rgb(0xFFF0D0), Color::rgb(0xFFB347), Color::rgb(0xF06A00)};
        case CountInStep::One:
            return {Color::rgb(0xFFE6D8), Color::rgb(0xFF7A4A), Color::rgb(0xE0301A)};
        default:
            break;
    }
    return {Color::rgb(0xFFFFFF), Color::rgb(0xFFD23F), Color::rgb(0xE8261A)};
}

Color mix(Color a, Color b, float t) {
    return {eng::lerp(a.r, b.r, t), eng::lerp(a.g, b.g, t), eng::lerp(a.b, b.b, t),
            eng::lerp(a.a, b.a, t)};
}

// The glyphs' coverage painted with the gradient. It spans the rows that hold most of the ink, so
// an accent or a hanging "¡" does not squeeze the letters' own colours.
eng::Texture gradientFill(const eng::Texture& glyphs, const Gradient& g) {
    std::vector<float> ink(size_t(glyphs.height()), 0);
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) ink[size_t(y)] += glyphs.pixel(x, y).a;
    float busiest = *std::max_element(ink.begin(), ink.end());
    int top = glyphs.height(), bottom = 0;
    for (int y = 0; y < glyphs.height(); ++y)
        if (ink[size_t(y)] >= busiest * 0.25f) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    eng::Texture out(glyphs.name() + ":gradient", glyphs.width(), glyphs.height());
    float span = float(std::max(1, bottom - top));
    for (int y = 0; y < glyphs.height(); ++y) {
        float t = eng::clamp01(float(y - top) / span);
        Color c = t < 0.5f ? mix(g.top, g.middle, t * 2) : mix(g.middle, g.bottom, t * 2 - 1);
        for (int x = 0; x < glyphs.width(); ++x)
            if (float a = glyphs.pixel(x, y).a; a > 0) out.setPixel(x, y, c.withAlpha(a));
    }
    return out;
}

// A dark halo that fades to nothing at its rim, so light type stays readable on a light sky.
eng::TexturePtr haloTexture() {
    return eng::paintCache().get("CountInLabel/haloTexture", [] {
        constexpr int kSize = 256;
        auto tex = eng::Texture::make("countin-halo", kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float r = Vec2{x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f}.length() /
                          (kSize / 2.0f);
                float a = 1 - smoothstep(r);
                if (a > 0) tex->setPixel(x, y, kInk.withAlpha(a * a));
            }
        return tex;
    });
}

eng::TexturePtr ringTexture() {
    return eng::paintCache().get("CountInLabel/ringTexture", [] {
        auto tex = eng::Texture::make("countin-ring", 256, 256);
        tex->stroke(eng::Shape::circle({128, 128}, 118), 8, Color::white());
        return tex;
    });
}

std::string textFor(CountInStep step, const eng::World& world) {
    static constexpr std::array<const char*, 3> kDigits{"3", "2", "1"};
    if (step == CountInStep::Fight) return std::string(countInWord(world.store()));
    return kDigits[size_t(step) - size_t(CountInStep::Three)];
}

}  // namespace

CountInPose countInPose(float i) {
    if (!(i > 0) || i > hf::CountDownBase::kFightAfter) return {};
    // Each step owns the half-open second (n, n + 1], so a step ends exactly on a whole second.
    int index = std::clamp(int(std::ceil(i)) - 1, 0, 3);
    float t = i - float(index);
    if (index == 3) return fightPose(t);
    return digitPose(CountInStep(int(CountInStep::Three) + index), t);
}

const hf::CountDownBase* CountInLabel::countdown() const {
    for (const eng::GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* cd = dynamic_cast<const hf::CountDownBase*>(c.get()); cd && cd->enabled())
                return cd;
    return nullptr;
}

eng::TexturePtr CountInLabel::baked(eng::Renderer& renderer, const std::string& text, int pixelSize,
                                    CountInStep step) {
    BakeKey key{text, pixelSize, int(step)};
    if (auto it = baked_.find(key); it != baked_.end()) return it->second;
    if (baked_.size() >= 16) baked_.clear();  // the window was resized or the language changed
    float ratio = float(pixelSize) / digitSize;
    eng::TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = true;
    style.outlinePx = std::max(2, int(std::lround(outlineWidth * ratio)));
    style.wrapWidthPx = 0;
    const eng::TextImage* image = renderer.text().render(text, style);
    if (!image || !image->outline) return nullptr;

    // Shadow, outline, a thin light rim and the gradient fill are painted once into one picture,
    // so the animation only scales and fades it. The dark outline carries the word over a bright
    // sky, the light rim over a dark one.
    const eng::Texture& outline = *image->outline;
    int rim = std::max(1, int(std::lround(float(style.outlinePx) * 0.3f)));
    int drop = std::max(2, pixelSize / 24);
    auto tex = eng::Texture::make("countin:" + text, outline.width() + 2 * rim + drop,
                                  outline.height() + 2 * rim + drop);
    Vec2 at{float(rim), float(rim)};
    tex->stamp(outline, at, kInk);
    tex->outline(float(rim), Color::rgb(0xFFF6E8));
    eng::Texture shadow = tex->dilatedSilhouette(0, 0);
    tex->stamp(gradientFill(*image->fill, gradientFor(step)),
               at + Vec2{float(image->outlinePx), float(image->outlinePx)});
    // The shadow goes under everything: composite the art over its offset silhouette.
    auto withShadow = eng::Texture::make(tex->name(), tex->width(), tex->height());
    withShadow->stamp(shadow, Vec2{float(drop), float(drop)}, kInk.withAlpha(0.55f));
    withShadow->stamp(*tex, Vec2{0, 0});
    tex = withShadow;
    baked_[key] = tex;
    return tex;
}

int CountInLabel::pixelSizeFor(CountInStep step, float scale) const {
    float size = step == CountInStep::Fight ? wordSize : digitSize;
    return std::clamp(int(std::lround(size * scale)), 8, 512);
}

void CountInLabel::bakeAhead(eng::Renderer& renderer, float scale) {
    for (CountInStep step :
         {CountInStep::Three, CountInStep::Two, CountInStep::One, CountInStep::Fight}) {
        int pixelSize = pixelSizeFor(step, scale);
        std::string text = textFor(step, world());
        if (baked_.contains({text, pixelSize, int(step)})) continue;
        baked(renderer, text, pixelSize, step);
        return;
    }
}

void CountInLabel::draw(eng::Renderer& renderer, const eng::UIFrame& frame) {
    const hf::CountDownBase* cd = countdown();
    if (!cd) return;
    bakeAhead(renderer, frame.scale);
    CountInPose pose = countInPose(cd->i);
    if (pose.step == CountInStep::None || pose.alpha <= 0) return;
    // The player asked for a calm screen: the word still lands, without the shake and the burst.
    if (hf::reduceFlashes(world())) {
        pose.shake = {};
        pose.ring = 0;
    }

    int pixelSize = pixelSizeFor(pose.step, frame.scale);
    eng::TexturePtr tex = baked(renderer, textFor(pose.step, world()), pixelSize, pose.step);
    if (!tex) return;

    // A long word in some language is drawn smaller rather than run off a narrow screen.
    float fit = std::min(1.0f, maxWidth * frame.scale / tex->size().x);
    Vec2 centre = frame.rect.center() + pose.shake * frame.scale;
    Vec2 drawn = tex->size() * (pose.scale * fit);
    renderer.drawTexture(*haloTexture(),
                         eng::Rect::fromCenter(centre, {drawn.x * 1.5f, drawn.y * 1.7f}),
                         Color::white().withAlpha(0.35f * pose.alpha));
    if (pose.ring >= 0) {
        float ring = tex->size().y * eng::lerp(0.7f, 1.9f, std::sqrt(pose.ring));
        Color tint = mix(Color::white(), gradientFor(pose.step).middle, 0.75f)
                         .withAlpha(0.8f * (1 - pose.ring) * (1 - pose.ring));
        renderer.drawTexture(*ringTexture(), eng::Rect::fromCenter(centre, {ring, ring}), tint);
    }
    eng::Rect dest = eng::Rect::fromCenter(centre, drawn);
    renderer.drawTextureRotated(*tex, dest, drawn / 2, pose.tilt, false, false,
                                Color::white().withAlpha(pose.alpha));
}

}  // namespace content
