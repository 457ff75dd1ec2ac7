#pragma once

#include "game/campaign/CountDownBase.hpp"

namespace hf {

// The count-in of the two-player duel; its end also starts the match clock.
// Its Fight flag belongs to the process and survives scene loads; the count-in clears it when it is
// created and every mode controller clears it when its scene starts.
class CountDownInv : public CountDownBase {
  public:
    static inline bool Fight = false;  // count-in of the two-player duel is over

    CountDownInv() : CountDownBase(CountdownKind::Duel) {}
};

}  // namespace hf
