#include "platform/ads/Backoff.hpp"

#include <algorithm>

namespace plat::ads {

double Backoff::next() {
    double wait = first_;
    // Stop doubling once past the cap, so a process that fails for days never overflows.
    for (int i = 0; i < failures_ && wait < longest_; ++i) wait *= 2;
    ++failures_;
    return std::min(wait, longest_);
}

}  // namespace plat::ads
