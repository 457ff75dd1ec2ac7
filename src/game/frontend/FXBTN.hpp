#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace hf {

// The click of a button: plays the button's own sound when "SFX" is 0. The sound is a one-shot
// voice, so it is heard in full even when the click closes the button's own panel or leaves the
// scene.
class FXBTN : public eng::Component {
  public:
    eng::Ref<eng::AudioSource> aud;  // the button's own audio source, fetched when it starts

    void onStarted() override;
    void BTNClick();
};

// Names "FXBTN.BTNClick" for buttons and automation; repeated calls are harmless.
void registerClickSoundHandlers();

}  // namespace hf
