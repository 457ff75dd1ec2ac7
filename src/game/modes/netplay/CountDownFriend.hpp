#pragma once

#include "game/modes/CountDownBase.hpp"

namespace hf {

// The count-in of the duel with a friend online. It counts fixed steps, not frames: both
// machines must open the fight at the same step, and they draw their frames at their own pace.
class CountDownFriend : public CountDownBase {
  public:
    CountDownFriend() : CountDownBase(CountdownKind::FriendDuel, true) {}
};

}  // namespace hf
