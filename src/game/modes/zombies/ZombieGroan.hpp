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

// The voice of a zombie: while it lives and the fight is on it groans now and then, one of its
// clips at a slightly different pitch each time, so that a horde does not sound like one throat.
// The wait counts scaled time and a groan under way holds still while the game is paused. Silent
// while sound effects are off ("SFX" 1).
class ZombieGroan : public eng::Component {
  public:
    float minGap = 3.5f;  // seconds between two groans, drawn from this range
    float maxGap = 9.0f;
    std::vector<std::shared_ptr<const eng::AudioClip>> Clips;
    eng::Ref<eng::AudioSource> aud;  // the source on this object, taken at creation
    float untilNext = 0;             // seconds to the next groan

    void onCreated() override;
    void onFrame() override;

  private:
    bool alive() const;
    void groan();
};

}  // namespace hf
