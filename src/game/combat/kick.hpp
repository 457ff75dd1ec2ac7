#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/audio/AudioClip.hpp"

namespace eng {
class AudioSource;
}

namespace hf {

// Plays the hit sound that damage, spikes and blocks ask for. Any number of writers raise the
// match state's kick request in a frame; it plays one of the first two clips at random and clears
// the request. With sound effects off the request waits.
class kick : public eng::Component {
  public:
    eng::Ref<eng::AudioSource> aud;  // the source on this object, taken at creation
    std::vector<std::shared_ptr<const eng::AudioClip>> audClips;  // at least two

    void onCreated() override;
    void onFrame() override;

  private:
    bool warned_ = false;
};

}  // namespace hf
