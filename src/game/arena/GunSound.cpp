#include "game/arena/GunSound.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void GunSound::onCreated() {
    if (!aud) aud = gameObject().getComponent<eng::AudioSource>();
}

void GunSound::onFrame() {
    if (!isShoot) return;
    if (world().store() && world().store()->getInt(keys::kSFX) != 0) return;
    if (!aud) {
        if (!warned_) eng::Log::warn("GunSound on '" + gameObject().name() + "' has no source");
        warned_ = true;
        return;
    }
    aud->play();
    isShoot = false;
}

}  // namespace hf
