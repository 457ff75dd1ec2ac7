#pragma once
#include "engine/Component.hpp"

namespace hf {

// A health pickup: it pulses between 0.9 and 1.2 of its size to catch the eye, and the first
// player limb to pass through it brings that fighter back to full health.
class AddHealth : public eng::Component {
  public:
    static constexpr int kFullHealth = 100;
    static constexpr float kSmallest = 0.9f, kLargest = 1.2f;

    float speed = 0;       // scale change per second
    float R = 1;           // current scale
    bool reverse = false;  // growing

    void onFrame() override;
    void onTriggerEntered(const eng::TriggerContact& contact) override;
};

}  // namespace hf
