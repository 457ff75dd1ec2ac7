/*
 * Takes dmg off a living enemy's Health when a contact ends, provided the level's or the defence's
 * isStart flag is set.
 */
#include "game/weapons/Stick.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void Stick::onContactEnded(const eng::Collision& contact) {
    if (!match().level.isStart && !match().defence.isStart) return;
    if (EnemyHealth* enemy = livingEnemyOf(contact.other.get())) enemy->Health -= dmg;
}

}  // namespace hf
