#pragma once

#include "game/campaign/CountDownBase.hpp"

namespace hf {

// The count-in of the gold-mining bonus game; its end also starts the bonus timer.
// Its Fight flag belongs to the process and survives scene loads; the count-in clears it when it is
// created and every mode controller clears it when its scene starts.
class CountDounBonus : public CountDownBase {
  public:
    static inline bool Fight = false;  // count-in of the bonus gold game is over

    CountDounBonus() : CountDownBase(CountdownKind::Bonus) {}
};

}  // namespace hf
