/*
 * Updates counters and balances by reading a key, computing the new value and storing it before
 * returning it, so the caller's result matches what was written.
 */
#include "game/state/StoreOps.hpp"

#include <cstdint>
#include <limits>

#include "game/state/StoreKeys.hpp"

namespace hf {

int advanceAdsCount(eng::ProgressStore& store) {
    constexpr int kLast = 3;
    const int current = store.getInt(keys::kAdsCount);
    // Runs 0, 1, 2, 3, 0; a stored value above 3 also restarts at 0.
    const int next = current < kLast ? current + 1 : 0;
    store.setInt(keys::kAdsCount, next);
    return next;
}

int addSaturating(eng::ProgressStore& store, std::string_view key, int delta) {
    // Widened before adding, since an int sum could overflow before the clamp: 2147483647 + 10
    // becomes 2147483657, then 2147483647.
    const std::int64_t sum = std::int64_t(store.getInt(key)) + delta;
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    const int clamped = int(sum > kMax ? kMax : sum < kMin ? kMin : sum);
    store.setInt(key, clamped);
    return clamped;
}

int addMoney(eng::ProgressStore& store, int delta) {
    return addSaturating(store, keys::kMoney, delta);
}

}  // namespace hf
