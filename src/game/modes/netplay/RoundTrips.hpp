#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hf::netplay {

// Round-trip samples to the other player (through the relay), in milliseconds. Keeps at most
// the latest kKept, which is minutes of a duel.
class RoundTrips {
  public:
    static constexpr size_t kKept = 8192;
    void add(uint32_t ms);
    size_t count() const { return samples_.size(); }
    // The share-th quantile (0.5 the median) of what was kept; 0 with no samples.
    uint32_t quantile(double share) const;

  private:
    std::vector<uint32_t> samples_;
    size_t next_ = 0;
};

// The steps of input delay for a measured round trip: enough that an input sent now reaches the
// other side before it is due, with room for the spread of the samples, within [3, 6] (below 3
// even a LAN stalls on a busy frame; above 6 the steering feels late, and such a link is no good
// for a duel whatever the delay).
int chooseInputDelay(uint32_t medianMs, uint32_t highMs, uint32_t stepMs);

}  // namespace hf::netplay
