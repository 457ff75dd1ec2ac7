#pragma once

#include "game/campaign/CountDownBase.hpp"

namespace hf {

// The count-in of the two-player zombie game; its end also starts the match clock.
// Its Fight flag belongs to the process and survives scene loads; the count-in clears it when it is
// created and every mode controller clears it when its scene starts.
class CountDownZombie2P : public CountDownBase {
  public:
    static inline bool Fight = false;  // count-in of the two-player zombie game is over

    CountDownZombie2P() : CountDownBase(CountdownKind::Zombie2P) {}
};

}  // namespace hf
