/*
 * Overwrites the force of the Bounce beside it, which uses the value at its next contact; without
 * a Bounce both methods do nothing.
 */
#include "game/arena/DesHingleToStart.hpp"

#include "engine/GameObject.hpp"
#include "game/arena/Bounce.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void DesHingleToStart::onCreated() {
    b = gameObject().getComponent<Bounce>();
    if (b) b->force = kForce;
}

void DesHingleToStart::onFrame() {
    if (b && (match().fightOf(CountdownKind::Campaign) || match().fightOf(CountdownKind::Online)))
        b->force = kForce;
}

}  // namespace hf
