/*
 * Turns the stored volume percentages into levels from 0 to 1 and sets them on the music and
 * effects mixer groups.
 */
#include "game/frontend/SoundSettings.hpp"

#include <algorithm>

#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

int storedVolume(const eng::ProgressStore* store, std::string_view key) {
    int value = store ? store->getInt(key, keys::kFullVolume) : keys::kFullVolume;
    return std::clamp(value, 0, keys::kFullVolume);
}

void applySoundVolumes(eng::World& world) {
    eng::AudioDevice* device = world.audio();
    if (!device) return;
    auto level = [&](std::string_view key) {
        // Both sides are converted first: 70 of 100 gives 0.7, where integer division would give
        // 0.
        return float(storedVolume(world.store(), key)) / float(keys::kFullVolume);
    };
    device->setGroupVolume(kMusicGroup, level(keys::kMusicVolume));
    device->setGroupVolume(kEffectsGroup, level(keys::kSFXVolume));
}

}  // namespace hf
