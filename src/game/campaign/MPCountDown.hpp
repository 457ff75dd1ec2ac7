#pragma once

#include "game/campaign/CountDownBase.hpp"

namespace hf {

// The count-in of the simulated online duel, which starts once the simulated opponent is ready.
// Its Fight flag belongs to the process and survives scene loads; the count-in clears it when it is
// created and every mode controller clears it when its scene starts.
class MPCountDown : public CountDownBase {
  public:
    static inline bool Fight = false;  // count-in of the online duel is over

    MPCountDown() : CountDownBase(CountdownKind::Online) {}
};

}  // namespace hf
