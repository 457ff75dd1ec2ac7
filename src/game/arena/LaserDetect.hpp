#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/audio/AudioClip.hpp"

namespace eng {
class AudioSource;
}

namespace hf {

// A timed laser emitter: the beam is dark for 10 seconds, lit for 10, and so on for the whole
// scene, starting dark. While lit the emitter hums, restarting the clip whenever it ends. The hum
// is part of the hazard's warning, so it does not follow the sound-effects setting.
class LaserDetect : public eng::Component {
  public:
    static constexpr float kDarkSeconds = 10;
    static constexpr float kLitSeconds = 10;

    eng::ObjectRef laser;                      // the beam, shown while lit
    std::shared_ptr<const eng::AudioClip> a1;  // the hum
    eng::Ref<eng::AudioSource> aud;            // the emitter's own source, taken at start
    float timer1 = 0;                          // seconds dark so far
    float timer2 = 0;                          // seconds lit so far
    bool fire = false;                         // the beam is lit

    void onStarted() override;
    void onFrame() override;

  private:
    void showBeam(bool lit);
    bool warnedNoBeam_ = false;
};

}  // namespace hf
