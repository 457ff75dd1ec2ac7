#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of the gold-mining bonus game; its end also starts the bonus timer.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CountDounBonus : public CountDownBase {
  public:
    CountDounBonus() : CountDownBase(CountdownKind::Bonus) {}
};

}  // namespace hf
