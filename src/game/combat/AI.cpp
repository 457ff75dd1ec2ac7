#include "game/combat/AI.hpp"

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"

namespace hf {
void AI::onCreated() {
    chooseTarget();
}

// Each enemy draws its own side, and draws again whenever its target has to be found anew.
void AI::chooseTarget() {
    eng::World& w = world();
    if (activeRules(w).chase == Chase::DefendedObject) {
        player = w.findWithTag(tags::kDefObj);
    } else if (twoPlayerFight(w)) {
        j = eng::Random::range(0, 2);
        player = w.find(j == 1 ? names::kP2Head : names::kP1Head);
    } else {
        player = w.findWithTag(tags::kPlayer);
    }
}

void AI::onFrame() {
    if (!player) chooseTarget();
    if (!alive() || !player || !fightOpen()) return;
    steer();
}

bool AI::alive() const {
    const EnemyHealth* health = gameObject().getComponentInParent<EnemyHealth>();
    return health && health->Health > 0;
}

// The two-player count-ins open enemies only when the fight is for two.
bool AI::fightOpen() const {
    return enemiesFight(world());
}

// The pause timer runs before the distance test, so a pause that ends while the enemy is still
// close starts again at once: it pushes only after a pause that ended at a distance of 3 or more.
void AI::steer() {
    eng::GameObject* head = _head.get();
    if (!head) return;
    eng::Vec2 d = player->position() - head->position();
    float m = d.length();
    if (isKick) {
        i += world().time().deltaTime;
        if (i > kPauseSeconds) {
            isKick = false;
            i = 0;
        }
    } else if (auto* body = head->getComponent<eng::Rigidbody>()) {
        body->addForce(d.normalized() * speed);
    }
    if (m < kCloseDistance) isKick = true;
}

}  // namespace hf
