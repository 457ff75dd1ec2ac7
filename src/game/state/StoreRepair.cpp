/*
 * Checks the coin balance and each booster count with one shared lambda, which raises a negative
 * value to 0 and logs the old one.
 */
#include "game/state/StoreRepair.hpp"

#include <string>
#include <string_view>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void repairStoredValues(eng::ProgressStore& store) {
    auto neverNegative = [&store](std::string_view key) {
        int value = store.getInt(key);
        // Zero and positive values leave here, so a sound store gets no writes or warnings.
        if (value >= 0) return;
        eng::Log::warn("progress store: \"" + std::string(key) + "\" was " + std::to_string(value) +
                       ", below the 0 the game ever stores; it is 0 now");
        store.setInt(key, 0);
    };
    neverNegative(keys::kMoney);
    for (std::string_view key : keys::kBoosterKeys) neverNegative(key);
}

}  // namespace hf
