#include "game/combat/kick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"

namespace hf {

// Blows in a fight meet at 0.5 m/s (a brush) to 12 m/s (a full swing), half of them under
// 3.5 m/s; on a log scale that range spans the sound's 9 dB and its pitch from 1.12 to 0.9 (the
// harder the blow, the lower and heavier it sounds). A request without a speed is a middling blow.
BlowSound blowSound(int speedCmPerSecond) {
    constexpr float kSoftest = 0.5f, kHardest = 12.0f, kRangeDb = 9;
    float strength = 0.5f;
    if (speedCmPerSecond > 0)
        strength = std::clamp(
            std::log(float(speedCmPerSecond) / 100 / kSoftest) / std::log(kHardest / kSoftest),
            0.0f, 1.0f);
    return {.pitch = 1.12f - 0.22f * strength,
            .volume = std::pow(10.0f, kRangeDb * (strength - 1) / 20)};
}

void kick::onCreated() {
    aud = gameObject().getComponent<eng::AudioSource>();
}

void kick::onFrame() {
    if (!match().sounds.kick) return;
    if (!soundEffectsOn(world())) return;
    int choices = int(std::min<size_t>(audClips.size(), 2));
    if (!aud || choices == 0) {
        if (!warned_)
            eng::Log::warn("kick on '" + gameObject().name() + "' has no source or clips");
        warned_ = true;
        return;
    }
    aud->clip = audClips[size_t(eng::CosmeticRandom::range(0, choices))];
    const BlowSound blow = blowSound(match().sounds.kickSpeed);
    aud->pitch = blow.pitch;
    aud->volume = blow.volume;
    aud->play();
    match().sounds.kick = false;
    match().sounds.kickSpeed = 0;
}

}  // namespace hf
