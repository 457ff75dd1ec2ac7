#pragma once
#include <cstddef>
#include <cstdint>

#include "net/RelayWire.hpp"

namespace relay {

// Everything the relay holds or accepts is bounded, so that no client, however it behaves, can
// make it grow or forward without end. Every value can be set on the command line.
struct RelayLimits {
    size_t maxRooms = 1000;
    size_t maxPacketBytes = net::kDefaultMaxPacketBytes;
    // A duel sends 50 packets a second; a client sending more than twice that is broken or hostile.
    double packetsPerSecond = 100;
    double packetBurst = 100;
    uint64_t roomIdleMs = 60'000;               // no data from either side
    uint64_t waitForGuestMs = 15 * 60'000;      // the host reads the code out to a friend
    uint64_t roomLifetimeMs = 2 * 60 * 60'000;  // however busy the room
    uint64_t requestTimeoutMs = 10'000;         // connected but neither hosting nor joining
    size_t maxPeersPerAddress = 32;             // a household or a café behind one address
    // Joining is what a guesser does, so joins are rationed per address and for everyone: at
    // these rates a botnet of a thousand addresses needs days to hit a waiting room by chance.
    double joinsPerMinutePerAddress = 10;
    double joinBurstPerAddress = 5;
    double joinsPerSecondOverall = 50;
    double createsPerMinutePerAddress = 10;
    double createBurstPerAddress = 5;
    size_t maxTrackedAddresses = 65'536;
};

}  // namespace relay
