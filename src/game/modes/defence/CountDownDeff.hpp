#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of the defence mode.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CountDownDeff : public CountDownBase {
  public:
    CountDownDeff() : CountDownBase(CountdownKind::Defence) {}
};

}  // namespace hf
