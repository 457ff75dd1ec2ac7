#include "game/combat/PlayerHealth.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/state/ModeRules.hpp"

namespace hf {

void PlayerHealth::onCreated() {
    // The same fighter templates serve the duels; outside the online duel `move` alone drives them.
    if (activeRules(world()).computerSide) return;
    if (auto* p1 = gameObject().getComponent<P1>()) p1->setEnabled(false);
    if (auto* p2 = gameObject().getComponent<P2>()) p2->setEnabled(false);
}

// No latch: the called routine stops the clock, which ends the physics steps.
void PlayerHealth::onFixedStep() {
    if (iHealth > 0) return;
    dismantle();
    if (callFightEnd(world()) || warnedNoRoutine_) return;
    warnedNoRoutine_ = true;
    eng::Log::warn("PlayerHealth: no end-of-fight routine for scene '" + world().activeScene() +
                   "'");
}

void PlayerHealth::dismantle() {
    for (const eng::ObjectRef& part : Parts2)
        if (part)
            if (auto* hinge = part->getComponent<eng::HingeJoint>()) hinge->setEnabled(false);
}

}  // namespace hf
