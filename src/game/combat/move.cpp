/*
 * Looks the head's body up afresh each fixed step and hands it to pushByPlayer; with no input or
 * no body, that step pushes nothing.
 */
#include "game/combat/move.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/PlayerPush.hpp"
#include "game/state/MatchState.hpp"

namespace hf {

void move::onFixedStep() {
    const eng::Input* input = world().input();
    eng::Rigidbody* head = _head ? _head->getComponent<eng::Rigidbody>() : nullptr;
    if (!input || !head) return;
    float speed = match().boosters.speedActive ? Speed * 2 : Speed;
    pushByPlayer(*head, *input, "Horizontal", "Vertical", speed);
}

}  // namespace hf
