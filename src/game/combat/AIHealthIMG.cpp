/*
 * Each frame places the bar, then scales the full width by the fill that healthFill gives for the
 * enemy's health. Working from the measured width, not the current one, keeps the shrinking from
 * compounding.
 */
#include "game/combat/AIHealthIMG.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/HealthFill.hpp"

namespace hf {
namespace {

float pivotX(const eng::SpriteRenderer& sprite) {
    return sprite.texture ? sprite.texture->pivot().x : 0.5f;
}

}  // namespace

void AIHealthIMG::measure() {
    measured_ = img.get();
    fullWidth_ = img->size.x;
    left_ = img->gameObject().local().position.x - pivotX(*img) * fullWidth_;
}

void AIHealthIMG::onFrame() {
    // Level above the head, however the ragdoll turns.
    if (follow) {
        gameObject().setPosition(follow->position() + offset);
        gameObject().setRotation(0);
    }
    const EnemyHealth* health = gameObject().getComponentInParent<EnemyHealth>();
    if (!health || !img) return;
    if (measured_ != img.get()) measure();
    i = healthFill(health->Health);
    float width = fullWidth_ * i;
    img->size.x = width;
    // With width 2, pivot 0.5 and left edge -1, a fill of 0.5 puts the centre at -0.5.
    img->gameObject().local().position.x = left_ + pivotX(*img) * width;
}

}  // namespace hf
