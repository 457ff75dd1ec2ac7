#pragma once

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class AudioSource;
}

namespace hf {

// Plays the count-in sound once per scene, in the frame in which any mode controller starts its
// count-in, unless sound effects are off. The sound freezes with the game: paused while the time
// scale is 0, resumed when time runs again.
class SOUND321 : public eng::Component {
  public:
    eng::Ref<eng::AudioSource> aud;  // the source on this object; its clip is the count-in sound
    bool isStart = false;            // the sound was started in this scene

    void onCreated() override;
    void onFrame() override;

  private:
    bool warnedNoSource_ = false;
};

}  // namespace hf
