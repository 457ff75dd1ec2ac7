/*
 * Pays coins when a player's body touches this object while the bonus game runs, and pushes the
 * two apart.
 */
#include "game/pickups/DamagedBonus.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/campaign/CountDounBonus.hpp"
#include "game/combat/ContactPush.hpp"
#include "game/combat/kick.hpp"
#include "game/modes/BonusMenu.hpp"
#include "game/state/Names.hpp"

namespace hf {

void DamagedBonus::onContactBegun(const eng::Collision& contact) {
    // With `Fight` unset or `isTimeEnd` set, a contact neither pushes nor pays.
    if (!CountDounBonus::Fight || BonusMenu::isTimeEnd) return;
    const eng::GameObject* other = contact.other.get();
    if (!other || !(other->compareTag(tags::kPlayerBody) || other->compareTag(tags::kPlayer)))
        return;
    kick::isKick = true;
    pushApart(gameObject(), contact, force);
    BonusMenu::CoinWin += kCoinsPerHit;
}

}  // namespace hf
