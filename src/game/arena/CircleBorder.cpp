/*
 * Holds a hinged body still until the arenaMoves fight is on, then hands it to the physics.
 * onStarted finds both parts and freezes them; onFrame undoes that, touching each part only while
 * it is still frozen.
 */
#include "game/arena/CircleBorder.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/state/ModeRules.hpp"

namespace hf {

void CircleBorder::onStarted() {
    h = gameObject().getComponent<eng::HingeJoint>();
    r = gameObject().getComponent<eng::Rigidbody>();
    // Only a warning: each part is checked separately afterwards, so an object with just one of
    // them still works.
    if (!h || !r)
        eng::Log::warn("CircleBorder: '" + gameObject().name() + "' lacks its hinge or its body");
    if (h) h->setEnabled(false);
    if (r) {
        r->setKinematic(true);
        r->setVelocity({});
        r->setAngularVelocity(0);
    }
}

void CircleBorder::onFrame() {
    if (!fightOn(&ModeRules::arenaMoves)) return;
    if (h && !h->enabled()) h->setEnabled(true);
    if (r && r->isKinematic()) r->setKinematic(false);
}

}  // namespace hf
