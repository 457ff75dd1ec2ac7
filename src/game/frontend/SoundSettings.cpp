/*
 * Turns stored volume percentages into mixer gains: a level is read and clamped, divided by full
 * volume into a fraction, and bent by a power curve before it reaches the audio device.
 */
#include "game/frontend/SoundSettings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

int storedVolume(const eng::ProgressStore* store, std::string_view key) {
    int value = store ? store->getInt(key, keys::kFullVolume) : keys::kFullVolume;
    return std::clamp(value, 0, keys::kFullVolume);
}

float volumeGain(float fraction) {
    // The negated test sends NaN to silence along with zero and negatives. Below, the exponent is
    // about 1.66, so 0.5 gives about 0.316.
    if (!(fraction > 0)) return 0;
    // Loudness doubles every 10 dB: gain = 10^(log2(fraction) x 10 / 20) = fraction^(log2(10) / 2).
    return std::pow(std::min(fraction, 1.0f), std::log2(10.0f) / 2);
}

void applySoundVolumes(eng::World& world) {
    eng::AudioDevice* device = world.audio();
    if (!device) return;
    auto level = [&](std::string_view key) {
        return volumeGain(float(storedVolume(world.store(), key)) / float(keys::kFullVolume));
    };
    device->setGroupVolume(kMusicGroup, level(keys::kMusicVolume));
    device->setGroupVolume(kEffectsGroup, level(keys::kSFXVolume));
}

}  // namespace hf
