#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of zombie survival.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CountDownInvMode : public CountDownBase {
  public:
    CountDownInvMode() : CountDownBase(CountdownKind::Zombie) {}
};

}  // namespace hf
