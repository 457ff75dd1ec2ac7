#pragma once

namespace eng {
class ProgressStore;
}

namespace hf {

// Mends, once after the store is opened, the values the game itself never writes but spends from:
// a negative coin balance or booster count can only come from a damaged or hand-edited store, and
// would make every later purchase or reward start from a debt. Each mended key is logged and set
// to 0; everything else is left exactly as stored.
void repairStoredValues(eng::ProgressStore& store);

}  // namespace hf
