#pragma once
// What a process keeps between games, put back in one call as a fresh process has it: the match
// state (its flags, the live ad front and music, the purchase service's answers, the launch
// options) and every platform service slot. The test kit's world calls it as it starts and ends,
// so a test installs the stand-ins it needs and leaves nothing behind for the next test.
#include "game/state/SharedFlags.hpp"
#include "platform/Services.hpp"

namespace hf::test {

inline void resetProcessState() {
    resetMatchState();
    plat::resetServices();
}

}  // namespace hf::test
