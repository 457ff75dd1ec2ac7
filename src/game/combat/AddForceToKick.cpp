/*
 * Passes contacts with enemy limbs to pushApart; at the default force of 100 the magnitude is 0,
 * so neither body is pushed.
 */
#include "game/combat/AddForceToKick.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/combat/ContactPush.hpp"
#include "game/state/Names.hpp"

namespace hf {

void AddForceToKick::onContactBegun(const eng::Collision& contact) {
    eng::GameObject* other = contact.other.get();
    if (other && other->compareTag(tags::kAIBody))
        pushApart(gameObject(), contact, force - kNeutralForce);
}

}  // namespace hf
