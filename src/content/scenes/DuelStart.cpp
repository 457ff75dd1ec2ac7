/*
 * Clears the start state on creation; Begin then raises the online start flag and hides its
 * object.
 */
#include "content/scenes/DuelStart.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/state/SharedFlags.hpp"

namespace content {

void DuelStart::onCreated() {
    hf::clearMatchStart(world());
}

void DuelStart::Begin() {
    hf::match().online.isStart = true;
    gameObject().setActive(false);
}

}  // namespace content
