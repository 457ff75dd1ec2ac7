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
    // An input goes one way, half a round trip, and must be there when the other side's step
    // comes: half the spread of the samples covers jitter, and half a step the two sides' steps
    // falling at different moments. The step more is the one the input waits to be sent in.
    double step = double(std::max<uint32_t>(stepMs, 1));
    double budget =
        double(medianMs) / 2 + double(std::max(highMs, medianMs) - medianMs) / 2 + step / 2;
    int steps = int(std::ceil(budget / step)) + 1;
    return std::clamp(steps, 3, 6);
}

}  // namespace hf::netplay
