/*
 * Sets the force of the Bounce beside it to kForce at creation, and again each frame while either
 * countdown's Fight flag is set.
 */
#include "game/combat/DesHingleToStart.hpp"

#include "engine/GameObject.hpp"
#include "game/arena/Bounce.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/MPCountDown.hpp"

namespace hf {

void DesHingleToStart::onCreated() {
    b = gameObject().getComponent<Bounce>();
    if (b) b->force = kForce;
}

void DesHingleToStart::onFrame() {
    if (b && (CountDown::Fight || MPCountDown::Fight)) b->force = kForce;
}

}  // namespace hf
