#include "game/arena/weapons/Stick.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void Stick::onContactEnded(const eng::Collision& contact) {
    // Zombie survival offers the melee weapons as well; there they must cut too.
    if (!match().level.isStart && !match().defence.isStart && !match().zombie.isStart) return;
    if (EnemyHealth* enemy = livingEnemyOf(contact.other.get())) enemy->Health -= dmg;
}

}  // namespace hf
