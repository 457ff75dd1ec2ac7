/*
 * Picks the scene after start-up from the stored consent answer; a world without a store reads 0
 * and gets the consent screen.
 */
#include "game/services/loading.hpp"

#include <string>

#include "engine/World.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void loading::onStarted() {
    const bool answered = storedInt(world(), keys::kResultGdpr) != 0;
    world().loadScene(std::string(answered ? scenes::kTaveloDemo : scenes::kGdpr));
}

}  // namespace hf
