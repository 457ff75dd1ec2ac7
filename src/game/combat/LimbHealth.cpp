/*
 * Traces a touched limb to the health behind it, using tags and the components on the limb or its
 * parents. The results point into the live health, so writing through them hurts the fighter
 * directly. playerLimbHealth takes the match state in a two-player fight and PlayerHealth
 * otherwise.
 */
#include "game/combat/LimbHealth.hpp"

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"

namespace hf {

bool isPlayerLimb(const eng::GameObject& limb) {
    return limb.compareTag(tags::kPlayerBody) || limb.compareTag(tags::kPlayer);
}

EnemyHealth* enemyOfLimb(const eng::GameObject& limb) {
    return limb.getComponentInParent<EnemyHealth>();
}

EnemyHealth* livingEnemyOf(const eng::GameObject* touched) {
    if (!touched || !touched->compareTag(tags::kAIBody)) return nullptr;
    EnemyHealth* enemy = enemyOfLimb(*touched);
    // The tag alone is not enough: EnemyHealth untags only its own object at death, so other limbs
    // may still carry theirs.
    return enemy && enemy->Health > 0 ? enemy : nullptr;
}

bool drivenByP1(const eng::GameObject& limb) {
    const P1* p1 = limb.getComponentInParent<P1>();
    return p1 && p1->enabled();
}

int& twoPlayerHealth(const eng::GameObject& limb) {
    return drivenByP1(limb) ? match().p1Health : match().p2Health;
}

int* playerLimbHealth(const eng::GameObject& limb) {
    if (twoPlayerFight(limb.world())) return &twoPlayerHealth(limb);
    PlayerHealth* health = limb.getComponentInParent<PlayerHealth>();
    return health ? &health->iHealth : nullptr;
}

}  // namespace hf
