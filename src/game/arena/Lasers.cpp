/*
 * Charges an enemy kShock when one of its limbs stops touching this object, provided fightOnScreen
 * holds.
 */
#include "game/arena/Lasers.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"

namespace hf {

void Lasers::onContactEnded(const eng::Collision& contact) {
    eng::GameObject* other = contact.other.get();  // empty when the limb was destroyed
    if (!other || !other->compareTag(tags::kAIBody) || !fightOnScreen(world())) return;
    EnemyHealth* enemy = enemyOfLimb(*other);
    // Health may end below zero: 5 becomes -4, and later releases then change nothing.
    if (enemy && enemy->Health > 0) enemy->Health -= kShock;
}

}  // namespace hf
