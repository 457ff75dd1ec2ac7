#include "game/state/Settings.hpp"

#include <optional>
#include <string>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

int storedInt(const eng::World& world, std::string_view key) {
    return world.store() ? world.store()->getInt(key) : 0;
}

bool twoPlayerMode(const eng::World& world) {
    // Read every frame by several scripts: one line whenever a bad value shows up is enough.
    static std::optional<int> reported;
    const int stored = storedInt(world, keys::k2PMode);
    if (stored == 0 || stored == 1) {
        reported.reset();
        return stored == 1;
    }
    if (reported != stored) {
        eng::Log::warn("Stored \"2PMode\" is " + std::to_string(stored) +
                       ", neither 0 nor 1; the campaign is played by one");
        reported = stored;
    }
    return false;
}

bool soundEffectsOn(const eng::World& world) {
    return storedInt(world, keys::kSFX) == 0;
}

bool bloodOn(const eng::World& world) {
    return storedInt(world, keys::kPRT) == 0;
}

}  // namespace hf
