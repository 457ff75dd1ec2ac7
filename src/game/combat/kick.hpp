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
// request in a frame; it plays one of the first two clips at random and clears the request. With
// sound effects off the request waits.
class kick : public eng::Component {
  public:
    // The request flag belongs to the process, survives scene loads and is put back only by the
    // reset points of the game.
    static inline bool isKick = false;  // request to play one kick sound

    eng::Ref<eng::AudioSource> aud;  // the source on this object, taken at creation
    std::vector<std::shared_ptr<const eng::AudioClip>> audClips;  // at least two

    void onCreated() override;
    void onFrame() override;

  private:
    bool warned_ = false;
};

}  // namespace hf
