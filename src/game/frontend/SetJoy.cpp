/*
 * Reads the stored side once at start and shows one joystick; with no store the left one is shown.
 */
#include "game/frontend/SetJoy.hpp"

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void SetJoy::onStarted() {
    const eng::ProgressStore* store = world().store();
    bool right = store && store->getInt(keys::kJoy) != 0;
    if (RJ) RJ->setActive(right);
    if (LJ) LJ->setActive(!right);
}

}  // namespace hf
