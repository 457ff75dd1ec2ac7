#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// A scene that passes on by itself: after `timeToSplash` a white cover fades in over 50 drawn
// frames, the screen stays white for 2 s, and the scene with build index 1 is loaded.
class SplashToNextLVL : public eng::Component {
  public:
    static constexpr float kFadeStep = 0.02f;
    static constexpr float kOpaque = 0.99f;
    static constexpr float kHoldSeconds = 2;
    static constexpr int kNextBuildIndex = 1;

    eng::ObjectRef img;  // the white cover, an Image, hidden until the fade starts
    float i = 0;         // cover opacity
    float time = 0, time2 = 0;
    float timeToSplash = 0;
    bool startTimer = true;    // waiting to start the fade
    bool startTimer2 = false;  // the fade is over: waiting to load

    void onFrame() override;
    // Goes on at once, without the fade: the scene's continue control, and Back (Escape).
    void Skip();
    static void registerHandlers();

  private:
    bool White();  // one step of the fade; false once it is over
    bool skipped_ = false;
};

}  // namespace hf
