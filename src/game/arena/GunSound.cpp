/*
 * Polls the shared shot flag each frame and clears it only after playing, so a request outlasts
 * both muted effects and a missing source.
 */
#include "game/arena/GunSound.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"

namespace hf {

void GunSound::onCreated() {
    if (!aud) aud = gameObject().getComponent<eng::AudioSource>();
}

void GunSound::onFrame() {
    if (!match().sounds.shot) return;
    if (!soundEffectsOn(world())) return;
    if (!aud) {
        // The flag stays set on this path, so without warned_ the message would repeat every
        // frame.
        if (!warned_) eng::Log::warn("GunSound on '" + gameObject().name() + "' has no source");
        warned_ = true;
        return;
    }
    aud->play();
    match().sounds.shot = false;
}

}  // namespace hf
