#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of the two-player zombie game; its end also starts the match clock.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CountDownZombie2P : public CountDownBase {
  public:
    CountDownZombie2P() : CountDownBase(CountdownKind::Zombie2P) {}
};

}  // namespace hf
