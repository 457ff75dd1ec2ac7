#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of one-player campaign levels, waiting for the level controller.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CountDown : public CountDownBase {
  public:
    CountDown() : CountDownBase(CountdownKind::Campaign) {}
};

}  // namespace hf
