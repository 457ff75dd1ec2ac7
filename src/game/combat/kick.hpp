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

// How a blow sounds: harder blows louder and lower.
struct BlowSound {
    float pitch = 1;
    float volume = 1;
};
// From the fastest blow's speed in cm/s (the match state's kick.speed); 0 for unknown.
BlowSound blowSound(int speedCmPerSecond);

// Plays the hit sound that damage, spikes and blocks ask for. Any number of writers raise the
// match state's kick request in a frame; it plays one of the first two clips at random, as hard
// as the fastest of the blows, and clears the request. With sound effects off the request waits.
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
