/*
 * Sorts touched objects by tag and finds the EnemyHealth above an enemy limb. Both functions
 * accept null, so a contact's object can be passed unchecked.
 */
#include "game/weapons/WeaponTarget.hpp"

#include "engine/GameObject.hpp"
#include "game/state/Names.hpp"

namespace hf {

EnemyHealth* livingEnemyOf(eng::GameObject* touched) {
    if (!touched || !touched->compareTag(tags::kAIBody)) return nullptr;
    EnemyHealth* enemy = touched->getComponentInParent<EnemyHealth>();
    // Health of exactly 0 already counts as dead.
    return enemy && enemy->Health > 0 ? enemy : nullptr;
}

bool isPlayersOwn(const eng::GameObject* touched) {
    return touched &&
           (touched->compareTag(tags::kPlayerBody) || touched->compareTag(tags::kPlayer));
}

}  // namespace hf
