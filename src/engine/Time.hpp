#pragma once
#include <cstdint>

namespace eng {

// The game clock. Scripts read only these values, never a system clock, so that pause (time scale
// 0) and headless runs with a fixed frame time behave exactly alike.
struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.333f;
    // Beyond this a frame's scaled time outruns anything a timer or a fixed step can follow; the
    // frame loop clamps a larger scale to it and puts a NaN, an infinity or a negative one back
    // to 1, with a log line, before any script sees the frame.
    static constexpr float kMaximumTimeScale = 100;

    float timeScale = 1;
    float deltaTime = 0;  // scaled; equals the fixed step inside fixed-step hooks
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = kFixedDeltaTime;
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace eng
