#pragma once

#include "game/campaign/CountDownBase.hpp"

namespace hf {

// The count-in of one-player campaign levels, waiting for the level controller.
// Its Fight flag belongs to the process and survives scene loads; the count-in clears it when it is
// created and every mode controller clears it when its scene starts.
class CountDown : public CountDownBase {
  public:
    static inline bool Fight = false;  // count-in of one-player campaign levels is over

    CountDown() : CountDownBase(CountdownKind::Campaign) {}
};

}  // namespace hf
