#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace hf {

// A hue wheel at full saturation, red → yellow → green → cyan → blue → magenta → red, one ramp
// about every 1.1 s at the base speed. Its colour is shared by every GradientText through the
// match state ("RGBGradient.c").
//
// The phase tests compare channels with the limits exactly: a channel that overshoots is snapped
// on the next frame, and only then does the next ramp begin.
class RGBGradient : public eng::Component {
  public:
    static constexpr float kSpeed = 0.9f;  // channel units a second

    float r = 0, g = 0, b = 0;
    float time = 0;  // an extra step added every frame; 0 gives the base speed

    void onStarted() override;
    void onFrame() override;
    // One frame of the cycle for a frame time, as onFrame runs it.
    void advance(float frameSeconds);
};

}  // namespace hf
