#include "game/arena/pickups/AddHealth.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/Names.hpp"

namespace hf {

void AddHealth::onFrame() {
    float step = speed * world().time().deltaTime;
    R += reverse ? step : -step;
    gameObject().setLocalScale({R, R});
    if (R > kLargest) reverse = false;
    if (R < kSmallest) reverse = true;
}

void AddHealth::onTriggerEntered(const eng::TriggerContact& contact) {
    if (gameObject().destroyPending()) return;  // already taken by another limb this step
    const eng::GameObject* other = contact.other.get();
    if (!other || !other->compareTag(tags::kPlayerBody)) return;
    PlayerHealth* health = other->getComponentInParent<PlayerHealth>();
    // A fighter already down is not brought back: the fight is over for it, and the pickup
    // stays for nobody else to take.
    if (!health || health->iHealth <= 0) return;
    health->iHealth = kFullHealth;
    world().destroy(&gameObject());
}

}  // namespace hf
