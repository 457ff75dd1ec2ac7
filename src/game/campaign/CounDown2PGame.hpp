#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of campaign levels played by two; the one/two-player switch enables it in place
// of CountDown on the same object.
// Its fight flag lives in the match state; the count-in clears it when it is created and every
// mode controller clears it when its scene starts.
class CounDown2PGame : public CountDownBase {
  public:
    CounDown2PGame() : CountDownBase(CountdownKind::Campaign2P) {}
};

}  // namespace hf
