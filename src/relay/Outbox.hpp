#pragma once
#include <cstdint>
#include <vector>

namespace relay {

// The relay's connections by the server's number for them.
using PeerId = uint32_t;

// What the room table decided for one event, carried out by the server afterwards: the table
// itself never touches the network, so tests and the fuzzer run it as it is.
struct Outbox {
    struct Send {
        PeerId to = 0;
        uint8_t channel = 0;
        std::vector<uint8_t> bytes;
    };
    struct HangUp {
        PeerId peer = 0;
        uint32_t reason = 0;  // a Refusal or a LeaveReason; ENet hands it to the other end
    };
    std::vector<Send> sends;
    std::vector<HangUp> hangUps;

    void clear() {
        sends.clear();
        hangUps.clear();
    }
};

}  // namespace relay
