#include "game/arena/pickups/AddGold.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {

void AddGold::onTriggerEntered(const eng::TriggerContact& contact) {
    // Two limbs can enter in the same step; the coin is taken by the first.
    if (gameObject().destroyPending()) return;
    const eng::GameObject* other = contact.other.get();
    if (!other || !other->compareTag(tags::kPlayerBody)) return;
    if (eng::ProgressStore* store = world().store()) addMoney(*store, kReward);
    if (!P50.empty()) world().instantiate(P50, gameObject().position());
    world().destroy(&gameObject());
}

}  // namespace hf
