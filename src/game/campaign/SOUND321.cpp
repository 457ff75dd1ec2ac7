/*
 * Starts the count-in sound of its object once, on the first frame that finds sound effects on and
 * a mode controller's start flag up. The sound then follows the time scale, paused at 0 and
 * resumed otherwise. The component's own isStart remembers that it has been played.
 */
#include "game/campaign/SOUND321.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/modes/BonusMenu.hpp"
#include "game/modes/DeffenceModeUI.hpp"
#include "game/modes/InvModeUIMenu.hpp"
#include "game/modes/InvUIMenu.hpp"
#include "game/modes/MPModeUI.hpp"
#include "game/modes/Zom2PModeUI.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

bool anyControllerStarted() {
    return Zom2PModeUI::isStart || UIPlayMode::isStart || InvUIMenu::isStart ||
           InvModeUIMenu::isStart || MPModeUI::isStart || DeffenceModeUI::isStart ||
           BonusMenu::isStart;
}

void SOUND321::onCreated() {
    isStart = false;
    aud = gameObject().getComponent<eng::AudioSource>();
}

bool SOUND321::soundEffectsOn() const {
    // An absent store reads as an absent key: 0, sound effects on.
    const eng::ProgressStore* store = world().store();
    return (store ? store->getInt(keys::kSFX) : 0) == 0;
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
    // isStart rises only with play(), so while effects are off the check goes on, and switching
    // them on later still starts the sound.
    if (!isStart && soundEffectsOn() && anyControllerStarted()) {
        source->play();
        isStart = true;
    }
    if (world().time().timeScale != 0) {
        if (source->isPaused()) source->resume();
    } else {
        // Reached on the frame of play() too: a sound started at time scale 0 waits until time
        // runs.
        source->pause();
    }
}

}  // namespace hf
