#pragma once

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class AudioSource;
}

namespace hf {

// Plays the shot sound that the shooters ask for through the match state: any number of shots in a
// frame give one sound. With sound effects off the request waits until they are switched on. One
// per fight scene.
class GunSound : public eng::Component {
  public:
    eng::Ref<eng::AudioSource> aud;  // the source on this object, taken at creation when unset

    void onCreated() override;
    void onFrame() override;

  private:
    bool warned_ = false;
};

}  // namespace hf
