#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of the simulated online duel, which starts once the simulated opponent is ready.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class MPCountDown : public CountDownBase {
  public:
    MPCountDown() : CountDownBase(CountdownKind::Online) {}
};

}  // namespace hf
