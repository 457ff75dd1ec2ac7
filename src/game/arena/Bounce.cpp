/*
 * Each new contact goes to pushApart with the force held at that moment.
 */
#include "game/arena/Bounce.hpp"

#include "engine/GameObject.hpp"
#include "game/combat/ContactPush.hpp"

namespace hf {

void Bounce::onContactBegun(const eng::Collision& contact) {
    pushApart(gameObject(), contact, force);
}

}  // namespace hf
