#pragma once
#include <nlohmann/json.hpp>

#include "game/modes/netplay/LockstepSession.hpp"

namespace hf::netplay {

// What one side of a match measured, and how the match ended, as JSON: for the bad-network
// tests and the figures in docs/online.md. `seconds` is how long the fight ran.
nlohmann::json sessionReport(const LockstepSession& session, const plat::net::PeerLink& link,
                             double seconds);

}  // namespace hf::netplay
