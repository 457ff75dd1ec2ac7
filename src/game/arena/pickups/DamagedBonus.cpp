/*
 * Turns a hit on the bumper into a sound request, a push and coins, but only in a running
 * gold-field fight whose bonus time has not ended.
 */
#include "game/arena/pickups/DamagedBonus.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/ContactPush.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"

namespace hf {

void DamagedBonus::onContactBegun(const eng::Collision& contact) {
    if (!fightOn(&ModeRules::goldField) || match().bonus.isTimeEnd) return;
    const eng::GameObject* other = contact.other.get();
    if (!other || !(other->compareTag(tags::kPlayerBody) || other->compareTag(tags::kPlayer)))
        return;
    // The kick sound is requested with the speed of the impact.
    match().sounds.requestKick(contact.relativeVelocity.length());
    pushApart(gameObject(), contact, force);
    match().bonus.CoinWin += kCoinsPerHit;
}

}  // namespace hf
