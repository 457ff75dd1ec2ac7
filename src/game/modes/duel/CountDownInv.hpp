#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of the two-player duel; its end also starts the match clock.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CountDownInv : public CountDownBase {
  public:
    CountDownInv() : CountDownBase(CountdownKind::Duel) {}
};

}  // namespace hf
