/*
 * Derives wins and star totals from the stored star keys on every call, keeping no count of its
 * own, so the results follow the store at once.
 */
#include "game/state/CampaignProgress.hpp"

#include "engine/ProgressStore.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::campaign {

int starsOf(const eng::ProgressStore& store, int set, int level) {
    return store.getInt(keys::starKey(set, level));
}

bool won(const eng::ProgressStore& store, int set, int level) {
    return starsOf(store, set, level) > 0;
}

// Adds won() as 0 or 1 per level, so a level replayed for more stars still counts once.
int wonLevelCount(const eng::ProgressStore& store) {
    int count = 0;
    for (int set = 1; set <= keys::kSetCount; ++set)
        for (int level = 1; level <= keys::kLevelsPerSet; ++level) count += won(store, set, level);
    return count;
}

int starsInSet(const eng::ProgressStore& store, int set) {
    int stars = 0;
    for (int level = 1; level <= keys::kLevelsPerSet; ++level) {
        int shown = starsOf(store, set, level);
        // A value such as 7 makes the level won but adds no star, which keeps a set within 30.
        if (shown >= 1 && shown <= 3) stars += shown;
    }
    return stars;
}

int starsInCampaign(const eng::ProgressStore& store) {
    int stars = 0;
    for (int set = 1; set <= keys::kSetCount; ++set) stars += starsInSet(store, set);
    return stars;
}

}  // namespace hf::campaign
