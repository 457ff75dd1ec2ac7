#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class AudioSource;
}

namespace hf {

// The "+50" that rises from a taken coin: it chimes once (unless the music setting is off), then
// after every drawn frame climbs 0.1 units and loses 0.02 of its opacity until it is gone, about
// 50 frames later.
class P50 : public eng::Component {
  public:
    static constexpr float kFadeStep = 0.02f;
    static constexpr float kRiseStep = 0.1f;

    eng::ObjectRef img;              // its own object, taken at start
    eng::Ref<eng::AudioSource> aud;  // the chime; the object's own source unless set
    float i = 1.0f;                  // opacity

    void onCreated() override;
    void onStarted() override;

  private:
    bool White();  // one step of the fade; false once it is over
};

}  // namespace hf
