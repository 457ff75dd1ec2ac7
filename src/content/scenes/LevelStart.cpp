/*
 * Clears the start state on creation; Begin then raises the level start flag and hides its object.
 */
#include "content/scenes/LevelStart.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/state/SharedFlags.hpp"

namespace content {

void LevelStart::onCreated() {
    hf::clearMatchStart(world());
}

void LevelStart::Begin() {
    hf::match().level.isStart = true;
    gameObject().setActive(false);
}

}  // namespace content
