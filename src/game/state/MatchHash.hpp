#pragma once
#include "engine/StateHash.hpp"

namespace eng {
class World;
}

namespace hf {

// The state of a match in one hash, as the automation's print-state-hash shows it: the world's
// (eng::hashWorldState) and the shared match flags but the sound requests and the menus' own.
// Two machines that play the same match from the same seed and inputs reach the same hash,
// whatever their CPU or their blood and sound settings; the first frame at which two runs'
// hashes part is where they began to differ.
eng::StateHash matchStateHash(const eng::World& world,
                              eng::HashClock clock = eng::HashClock::Frames);

}  // namespace hf
