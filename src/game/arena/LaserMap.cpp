/*
 * Burns the fighter whose limb enters the trigger, while fightOnScreen holds. Each entry is
 * charged separately, so two limbs of one fighter cost it 2.
 */
#include "game/arena/LaserMap.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"

namespace hf {

void LaserMap::onTriggerEntered(const eng::TriggerContact& contact) {
    eng::GameObject* other = contact.other.get();
    if (!other || !fightOnScreen(world())) return;
    if (other->compareTag(tags::kAIBody))
        if (EnemyHealth* enemy = enemyOfLimb(*other)) enemy->Health -= kBurn;
    // The pointer leads to the fighter's own counter; when it is null nothing is charged.
    if (other->compareTag(tags::kPlayerBody))
        if (int* health = playerLimbHealth(*other)) *health -= kBurn;
}

}  // namespace hf
