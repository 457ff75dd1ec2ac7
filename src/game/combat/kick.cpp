#include "game/combat/kick.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"

namespace hf {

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
    aud->play();
    match().sounds.kick = false;
}

}  // namespace hf
