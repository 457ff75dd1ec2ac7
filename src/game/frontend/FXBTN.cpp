#include "game/frontend/FXBTN.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/state/Settings.hpp"

namespace hf {

void FXBTN::onStarted() {
    aud = gameObject().getComponent<eng::AudioSource>();
}

void FXBTN::BTNClick() {
    // A click in the frame the button appeared comes before its start.
    if (!aud) aud = gameObject().getComponent<eng::AudioSource>();
    if (aud && soundEffectsOn(world())) aud->playOneShot();
}

void registerClickSoundHandlers() {
    eng::Handlers::add<FXBTN>("FXBTN", "BTNClick", &FXBTN::BTNClick);
}

}  // namespace hf
