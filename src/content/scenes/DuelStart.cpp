#include "content/scenes/DuelStart.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/modes/MPModeUI.hpp"
#include "game/state/SharedFlags.hpp"

namespace content {

void DuelStart::onCreated() {
    hf::clearMatchStart(world());
}

void DuelStart::Begin() {
    hf::MPModeUI::isStart = true;
    gameObject().setActive(false);
}

}  // namespace content
