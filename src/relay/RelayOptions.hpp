#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "relay/RelayLimits.hpp"

namespace relay {

inline constexpr uint16_t kDefaultRelayPort = 7420;

struct RelayOptions {
    // Where to listen: the loopback unless told otherwise; all interfaces only when asked for
    // with 0.0.0.0, never by default.
    std::string address = "127.0.0.1";
    uint16_t port = kDefaultRelayPort;  // 0: one the system picks, logged at start
    RelayLimits limits;
    uint64_t statsIntervalMs = 60'000;
    bool help = false, version = false;
};

struct ParsedRelayOptions {
    RelayOptions options;
    std::string error;  // empty when the command line was sound
};

ParsedRelayOptions parseRelayOptions(const std::vector<std::string>& args);
std::string relayUsage();

}  // namespace relay
