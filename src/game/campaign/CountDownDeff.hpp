#pragma once

#include "game/campaign/CountDownBase.hpp"

namespace hf {

// The count-in of the defence mode.
// Its Fight flag belongs to the process and survives scene loads; the count-in clears it when it is
// created and every mode controller clears it when its scene starts.
class CountDownDeff : public CountDownBase {
  public:
    static inline bool Fight = false;  // count-in of the defence mode is over

    CountDownDeff() : CountDownBase(CountdownKind::Defence) {}
};

}  // namespace hf
