#pragma once
// A fight small enough to reason about, for tests of the lockstep session and the network
// probe: two sliders on a line, steered by their inputs, hurting each other when close, with a
// seeded random part. Integer arithmetic only, so two processes compute the same state, and any
// difference in the inputs fed to it shows in its hash within a few steps.
#include <array>
#include <cstdint>

#include "game/modes/netplay/LockstepSession.hpp"

namespace hf::test {

class ToyDuel {
  public:
    explicit ToyDuel(uint64_t seed, uint32_t lastStep) : random_(seed | 1), lastStep_(lastStep) {}

    void step(const netplay::StepInputs& in) {
        for (int s = 0; s < 2; ++s) {
            velocity_[s] = (velocity_[s] * 7) / 8 + in.side[s].x;
            position_[s] += velocity_[s];
            if (position_[s] > 20'000 || position_[s] < -20'000) {  // the walls throw back
                position_[s] = position_[s] > 0 ? 20'000 : -20'000;
                velocity_[s] = -velocity_[s] / 2;
            }
        }
        int32_t gap = position_[1] - position_[0];
        if (gap > -1500 && gap < 1500) {
            int hitter = int(next() % 2);
            health_[1 - hitter] -= 1 + int32_t(next() % 4) + (velocity_[hitter] < 0 ? 1 : 0);
        }
        steps_ = in.step + 1;
    }
    bool over() const { return health_[0] <= 0 || health_[1] <= 0 || steps_ > lastStep_; }
    // 0 or 1 by side; 2 a draw.
    uint8_t winner() const {
        if (health_[0] == health_[1]) return 2;
        return health_[0] > health_[1] ? 0 : 1;
    }
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint64_t v) {
            for (int k = 0; k < 8; ++k) h = (h ^ ((v >> (8 * k)) & 0xFF)) * 1099511628211ull;
        };
        for (int s = 0; s < 2; ++s) {
            mix(uint64_t(uint32_t(position_[s])));
            mix(uint64_t(uint32_t(velocity_[s])));
            mix(uint64_t(uint32_t(health_[s])));
        }
        mix(random_);
        mix(steps_);
        return h;
    }
    int32_t health(int side) const { return health_[side]; }
    // What a fight that went out of step looks like: one random draw different from then on.
    void nudge() { random_ ^= 0x9E3779B97F4A7C15ull; }

    // What a scripted player steers: a fixed, varied pattern per side, the same on every machine.
    static netplay::StepInput script(int side, uint32_t step) {
        uint32_t phase = (step / 23 + uint32_t(side) * 5) % 7;
        int8_t x = int8_t((int(phase) - 3) * 40 * (side == 0 ? 1 : -1));
        return {x, int8_t(phase * 10), 0};
    }

  private:
    uint64_t next() {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 7;
        random_ ^= random_ << 17;
        return random_;
    }
    std::array<int32_t, 2> position_{-4000, 4000}, velocity_{0, 0}, health_{400, 400};
    uint64_t random_;
    uint32_t lastStep_;
    uint32_t steps_ = 0;
};

}  // namespace hf::test
