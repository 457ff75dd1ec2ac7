#pragma once
#include <algorithm>
#include <cstdint>

namespace relay {

// A rate limit: `capacity` tokens that refill at `perSecond`; each request takes one. Time is
// the caller's, in milliseconds, so tests and the fuzzer drive it without a clock.
class TokenBucket {
  public:
    TokenBucket() = default;
    TokenBucket(double capacity, double perSecond, uint64_t nowMs)
        : capacity_(capacity), perSecond_(perSecond), tokens_(capacity), lastMs_(nowMs) {}

    bool take(uint64_t nowMs) {
        refill(nowMs);
        if (tokens_ < 1) return false;
        tokens_ -= 1;
        return true;
    }
    // Full again: nothing was asked of it for long enough that forgetting it loses nothing.
    bool full(uint64_t nowMs) {
        refill(nowMs);
        return tokens_ >= capacity_;
    }

  private:
    void refill(uint64_t nowMs) {
        if (nowMs <= lastMs_) return;  // a clock that steps back refills nothing
        tokens_ = std::min(capacity_, tokens_ + double(nowMs - lastMs_) * perSecond_ / 1000.0);
        lastMs_ = nowMs;
    }
    double capacity_ = 0, perSecond_ = 0, tokens_ = 0;
    uint64_t lastMs_ = 0;
};

}  // namespace relay
