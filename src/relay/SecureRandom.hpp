#pragma once
#include "relay/RoomTable.hpp"

namespace relay {

// Room codes from the kernel's CSPRNG (getrandom), never from a seeded generator: a code is the
// only key to a waiting room. Aborts the relay if the kernel cannot give randomness, since any
// fallback would make codes guessable.
RoomTable::CodeBytes secureCodeBytes();

}  // namespace relay
