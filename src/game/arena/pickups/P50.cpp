/*
 * Animates a coin popup from start to removal: onStarted plays the sound and hands White to the
 * end-of-frame routine, which runs it again for as long as it returns true.
 */
#include "game/arena/pickups/P50.hpp"

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void P50::onCreated() {
    if (!aud) aud = gameObject().getComponent<eng::AudioSource>();
}

void P50::onStarted() {
    img = &gameObject();
    // A stored 0 means the music is on.
    if (aud && storedInt(world(), keys::kBGM) == 0) aud->play();
    const auto* sprite = gameObject().getComponent<eng::SpriteRenderer>();
    if (!sprite || sprite->color.a <= kFadeStep) return;
    // The routine belongs to the object: it stops by itself once the object is gone.
    world().runAtEndOfFrame(&gameObject(), [this] { return White(); });
}

bool P50::White() {
    eng::GameObject* self = img.get();
    auto* sprite = self ? self->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprite) return false;
    // Opacity follows i, not the sprite's own alpha, so a sprite starting at 0.5 jumps to 0.98 on
    // the first step.
    i -= kFadeStep;
    self->setPosition(self->position() + eng::Vec2{0, kRiseStep});
    sprite->color = sprite->color.withAlpha(i);
    if (sprite->color.a < kFadeStep) {
        world().destroy(self);
        return false;
    }
    return true;
}

}  // namespace hf
