/*
 * Animates a splash from its age, which grows by the frame's game time. It moves and fades objects
 * it holds by handle, skipping those that are gone, and destroys nothing itself when the life runs
 * out.
 */
#include "content/effects/BloodSpray.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace content {
namespace {

void setOpacity(eng::GameObject* o, float a) {
    if (auto* sprite = o ? o->getComponent<eng::SpriteRenderer>() : nullptr) sprite->color.a = a;
}

}  // namespace

void BloodSpray::onFrame() {
    float dt = world().time().deltaTime;
    age_ += dt;
    // Fully opaque until 0.9 s, then linear: at 1.1 s it is 1 - 0.2 / 0.4 = 0.5.
    float opacity = 1 - eng::clamp01((age_ - kFadeFrom) / (kLife - kFadeFrom));
    if (eng::GameObject* s = splat.get()) {
        float pop = 0.55f + 0.45f * eng::clamp01(age_ / kPopSeconds);
        s->setLocalScale({pop, pop});
        setOpacity(s, opacity);
    }
    for (Drop& d : drops) {
        eng::GameObject* o = d.object.get();
        if (!o) continue;
        // Velocity changes first, so this frame's step already includes the new fall speed.
        d.velocity.y -= kGravity * dt;
        o->setPosition(o->position() + d.velocity * dt);
        // The tail trails behind the flight.
        o->setRotation(std::atan2(d.velocity.y, d.velocity.x) * eng::kRadToDeg + 90);
        setOpacity(o, opacity);
    }
}

}  // namespace content
