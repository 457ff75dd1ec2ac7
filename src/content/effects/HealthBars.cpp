/*
 * Builds two kinds of health bar: a framed one for the interface, and a small one in the world
 * that belongs to an enemy. Each builder returns the part that the caller needs for showing
 * health, the fill object for the first and the AIHealthIMG display for the second. The fill
 * textures are painted once and shared between bars, so a bar's own colour has to go on its image,
 * not into the texture.
 */
#include "content/effects/HealthBars.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "game/combat/AIHealthIMG.hpp"

namespace content {
namespace {

using eng::Color;

constexpr Color kInk = Color::rgb(0x1B1B24);
constexpr eng::Vec2 kEnemyBarSize{0.9f, 0.13f};  // world units
constexpr float kEnemyBarBorder = 0.03f;
// Between the blood at 40 and the hit pictures at 50. The fill takes 46 to lie over its ink
// backing.
constexpr int kEnemyBarOrder = 45;

// White with a light band along the top, so the tint reads as a rounded, shiny bar.
eng::TexturePtr glossTexture() {
    return eng::paintCache().get("HealthBars/glossTexture", [] {
        auto tex = eng::Texture::make("bar-gloss", 8, 32);
        // The tint is multiplied by this grey, so at the lower edge it drops to 184 / 255, about
        // 72 percent of its brightness.
        tex->verticalGradient(Color::rgb(0xFFFFFF), Color::rgb(0xB8B8B8));
        tex->rect({0, 3, 8, 6}, Color::rgb(0xFFFFFF, 0.9f));
        return tex;
    });
}

// Left-pivoted, so that a shorter fill keeps its left edge where it was.
eng::TexturePtr enemyFillTexture() {
    return eng::paintCache().get("HealthBars/enemyFillTexture", [] {
        auto tex = eng::Texture::make("enemy-bar-fill", 8, 16);
        tex->verticalGradient(Color::rgb(0xFF6B5E), Color::rgb(0xC62828));
        tex->rect({0, 2, 8, 3}, Color::rgb(0xFFFFFF, 0.45f));
        tex->setPivot({0, 0.5f});
        return tex;
    });
}

constexpr float kTallCornerBarWidth = 290, kTallCornerMargin = 16;

}  // namespace

eng::GameObject& buildHealthBar(eng::World& world, eng::GameObject& parent,
                                const eng::RectDef& rect, Color fill, std::string name) {
    eng::GameObject& frame = eng::createElement(world, std::move(name), parent, rect);
    // On an upright phone a bar in a top corner leaves the middle of the top edge to the pause
    // control and the counters.
    bool corner = rect.anchorMin == rect.anchorMax && rect.anchorMin.y == 0 &&
                  (rect.anchorMin.x == 0 || rect.anchorMin.x == 1);
    // Only wide corner bars get a second layout. One 400 wide shrinks to 290 on an upright screen,
    // while one of 290 or less keeps the same rectangle both ways.
    if (corner && rect.size.x > kTallCornerBarWidth) {
        eng::RectDef tall = rect;
        // The offset is measured from the anchored corner, so a bar on the right needs a negative
        // x to move inwards. Height and vertical position stay as the caller gave them.
        tall.position.x = rect.anchorMin.x == 0 ? kTallCornerMargin : -kTallCornerMargin;
        tall.size.x = kTallCornerBarWidth;
        frame.getComponent<eng::UIRect>()->tall = tall;
    }
    auto& panel = frame.addComponent<eng::Panel>(Color::rgb(0x2A2F3A, 0.85f));
    panel.borderColor = kInk;
    panel.borderWidth = 4;
    panel.cornerRadius = 10;
    panel.blocksPointers = false;
    // An inset of 6 clears the border of 4 and leaves 2 of the dark panel visible around the fill.
    eng::GameObject& bar = eng::createElement(world, "Fill", frame, eng::RectDef::fill(6));
    auto& image = bar.addComponent<eng::Image>(glossTexture(), fill);
    image.fillMethod = eng::FillMethod::Horizontal;
    image.fillOrigin = eng::FillOrigin::Start;
    return bar;
}

hf::AIHealthIMG& buildEnemyHealthBar(eng::World& world, eng::GameObject& enemy,
                                     eng::ObjectRef head) {
    eng::GameObject& bar = world.create("HealthBar", &enemy);
    // The backing is larger than the fill by the border on each side, 0.96 by 0.19 in all, which
    // leaves an ink rim 0.03 wide.
    bar.addComponent<eng::SpriteRenderer>(nullptr,
                                          kEnemyBarSize + eng::Vec2{2, 2} * kEnemyBarBorder)
        .color = kInk;
    bar.getComponent<eng::SpriteRenderer>()->sortingOrder = kEnemyBarOrder;
    eng::GameObject& fill = world.create("Fill", &bar);
    // With its pivot on the left edge, the fill starts at -0.45 and at full width reaches 0.45,
    // centred on the backing. At half width it would end at 0.
    fill.setLocalPosition({-kEnemyBarSize.x / 2, 0});
    auto& sprite = fill.addComponent<eng::SpriteRenderer>(enemyFillTexture(), kEnemyBarSize);
    sprite.sortingOrder = kEnemyBarOrder + 1;
    auto& display = bar.addComponent<hf::AIHealthIMG>();
    display.img = &sprite;
    display.follow = head;
    return display;
}

}  // namespace content
