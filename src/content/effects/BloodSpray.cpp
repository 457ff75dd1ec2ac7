/*
 * Moves and fades one splash per frame. A single age drives the splat's scale and the opacity of
 * splat and drops alike, while each drop starts from the velocity its builder stored. An object
 * whose handle yields null is skipped, so the rest of the splash carries on.
 */
#include "content/effects/BloodSpray.hpp"

#include <cmath>

#include "content/effects/Effects.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace content {
namespace {

eng::SpriteRenderer* spriteOf(eng::GameObject* o) {
    return o ? o->getComponent<eng::SpriteRenderer>() : nullptr;
}

void setOpacity(eng::GameObject* o, float a) {
    if (auto* sprite = spriteOf(o)) sprite->color.a = a;
}

}  // namespace

void BloodSpray::onFrame() {
    float dt = world().time().deltaTime;
    age_ += dt;
    // Fully opaque up to 0.9 s, then linear: at age 1.1 it is 1 - 0.2 / 0.4 = 0.5.
    float opacity = 1 - eng::clamp01((age_ - kFadeFrom) / (kLife - kFadeFrom));
    if (eng::GameObject* s = splat.get()) {
        float pop = 0.55f + 0.45f * eng::clamp01(age_ / kPopSeconds);
        s->setLocalScale({pop, pop});
        setOpacity(s, opacity);
    }
    for (Drop& d : drops) {
        eng::GameObject* o = d.object.get();
        if (!o) continue;
        d.velocity.y -= kGravity * dt;
        o->setPosition(o->position() + d.velocity * dt);
        auto* sprite = spriteOf(o);
        if (!sprite) continue;
        // The tail trails behind the flight.
        float heading = std::atan2(d.velocity.y, d.velocity.x) * eng::kRadToDeg + 90;
        // Straight up gives 90 + 90 = 180 degrees, which is turn 16 of 32.
        if (!dropTurns.empty())
            sprite->texture = dropTurns[size_t(bloodTurnOf(heading)) % dropTurns.size()];
        sprite->color.a = opacity;
    }
}

}  // namespace content
