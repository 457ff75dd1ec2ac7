#include "game/combat/KickTextDes.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hf {

void KickTextDes::onCreated() {
    img = &gameObject();
    eng::Ref<KickTextDes> self(this);
    world().runAtEndOfFrame(img, [self] { return self && self->fadeStep(); });
}

// One end-of-frame step; false ends the routine. Counted in frames, not in game time, so a hit
// picture also fades while the game is paused. However the fade ends, the picture goes with it:
// one left at the last step of opacity would linger unseen for the rest of the scene.
bool KickTextDes::fadeStep() {
    eng::GameObject* picture = img.get();
    auto* sprite = picture ? picture->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprite) return false;
    if (sprite->color.a > kFadeStep) {
        i -= kFadeStep;
        picture->setPosition(picture->position() + eng::Vec2{0, kRiseStep});
        sprite->color = eng::Color::white().withAlpha(i);
        if (sprite->color.a >= kFadeStep) return true;
    }
    world().destroy(picture);
    return false;
}

}  // namespace hf
