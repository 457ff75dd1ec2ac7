#pragma once
#include <string_view>

#include "engine/ProgressStore.hpp"

// Read-then-write updates of store keys that more than one script performs.
namespace hf {

// Stores the next value of the fight-exit counter "AdsCount" (the value plus 1 while it is below 3,
// else 0) and returns it.
int advanceAdsCount(eng::ProgressStore& store);

// Adds `delta` (negative to pay) to the integer under `key`, clamping at the 32-bit limits so that
// a large reward never wraps a balance into debt. Returns the stored value.
int addSaturating(eng::ProgressStore& store, std::string_view key, int delta);

// addSaturating on "Money".
int addMoney(eng::ProgressStore& store, int delta);

}  // namespace hf
