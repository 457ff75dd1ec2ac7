#include "game/modes/netplay/RoundTrips.hpp"

#include <algorithm>
#include <cmath>

namespace hf::netplay {

void RoundTrips::add(uint32_t ms) {
    if (samples_.size() < kKept) {
        samples_.push_back(ms);
        return;
    }
    samples_[next_] = ms;
    next_ = (next_ + 1) % kKept;
}

uint32_t RoundTrips::quantile(double share) const {
    if (samples_.empty()) return 0;
    std::vector<uint32_t> sorted = samples_;
    size_t k = std::min(sorted.size() - 1, size_t(std::clamp(share, 0.0, 1.0) * sorted.size()));
    std::nth_element(sorted.begin(), sorted.begin() + k, sorted.end());
    return sorted[k];
}

int chooseInputDelay(uint32_t medianMs, uint32_t highMs, uint32_t stepMs) {
    // An input goes one way, half a round trip; the high sample's extra half covers jitter, and
    // the one step more is the step the input waits for its send.
    double oneWay = (double(medianMs) + double(std::max(highMs, medianMs))) / 4.0;
    int steps = int(std::ceil(oneWay / double(std::max<uint32_t>(stepMs, 1)))) + 1;
    return std::clamp(steps, 3, 6);
}

}  // namespace hf::netplay
