#pragma once
#include <algorithm>

#include "engine/Math.hpp"

namespace hf {

// One step of a critically damped spring from `current` towards `target`: the position eases in
// without overshooting and arrives roughly `smoothTime` seconds after the target stops moving; a
// target moving at a steady speed is trailed by about `smoothTime` seconds. `velocity` carries the
// spring's speed from one step to the next. The exponential decay is approximated by a cubic
// (as in Game Programming Gems 4, "Critically Damped Ease-In/Ease-Out Smoothing"), which is exact
// enough for frame steps and cheap. There is no speed limit. A step of 0 changes nothing.
inline eng::Vec2 smoothDamp(eng::Vec2 current, eng::Vec2 target, eng::Vec2& velocity,
                            float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    eng::Vec2 change = current - target;
    eng::Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    eng::Vec2 output = target + (change + temp) * decay;
    // A long step can carry the approximation past the target; stop on it instead.
    if (eng::dot(target - current, output - target) > 0) {
        output = target;
        velocity = {};
    }
    return output;
}

}  // namespace hf
