/*
 * Looks up the object's audio source at creation, then each frame starts the sound at most once
 * and matches its paused state to the time scale.
 */
#include "game/modes/SOUND321.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/state/Settings.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {

void SOUND321::onCreated() {
    isStart = false;
    aud = gameObject().getComponent<eng::AudioSource>();
}

void SOUND321::onFrame() {
    eng::AudioSource* source = aud.get();
    if (!source) {
        if (!warnedNoSource_)
            eng::Log::warn("SOUND321 on '" + gameObject().name() +
                           "': no AudioSource on the object; the count-in stays silent");
        warnedNoSource_ = true;
        return;
    }
    if (!isStart && soundEffectsOn(world()) && anyControllerStarted()) {
        source->play();
        isStart = true;
    }
    // Comes after the start above, so a sound started while the time scale is 0 is paused in the
    // same frame.
    if (world().time().timeScale != 0) {
        if (source->isPaused()) source->resume();
    } else {
        source->pause();
    }
}

}  // namespace hf
