/*
 * Writes kForce into the Bounce beside it, at creation and then each frame of a fullBounce fight,
 * replacing any other value.
 */
#include "game/arena/DesHingleToStart.hpp"

#include "engine/GameObject.hpp"
#include "game/arena/Bounce.hpp"
#include "game/state/ModeRules.hpp"

namespace hf {

void DesHingleToStart::onCreated() {
    b = gameObject().getComponent<Bounce>();
    if (b) b->force = kForce;
}

void DesHingleToStart::onFrame() {
    if (b && fightOn(&ModeRules::fullBounce)) b->force = kForce;
}

}  // namespace hf
