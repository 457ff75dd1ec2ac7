#include <cstdlib>

#include "FuzzTargets.hpp"
#include "engine/Log.hpp"
#include "game/modes/netplay/LockstepSession.hpp"
#include "platform/net/LoopbackRelay.hpp"

namespace fuzz {

// What the other player's game sends a session, as packets of [len bytes...] delivered to a
// guest session between its steps. A packet that decodes must encode back to the same bytes,
// and the session must neither crash nor run a step without both inputs.
int lockstepPacket(const uint8_t* data, size_t size) {
    eng::Log::setEchoToStderr(false);
    plat::net::LoopbackRelay relay;
    auto friendLink = relay.hostRoom();
    auto link = relay.joinRoom(friendLink->roomCode());
    hf::netplay::LockstepSession session(*link, {.role = hf::netplay::Role::Guest});
    uint64_t now = 0;
    size_t at = 0;
    while (at < size) {
        size_t len = data[at++];
        len = std::min(len, size - at);
        std::span<const uint8_t> packet(data + at, len);
        at += len;
        if (std::optional<hf::netplay::Message> m = hf::netplay::decode(packet)) {
            std::vector<uint8_t> again = hf::netplay::encode(*m);
            bool hello = std::holds_alternative<hf::netplay::Hello>(*m);  // names may be dropped
            if (!hello && !std::equal(again.begin(), again.end(), packet.begin(), packet.end()))
                std::abort();
        }
        friendLink->send(packet, plat::net::Delivery::Unsequenced);
        relay.setNow(now += 20);
        session.poll(now);
        session.advance({}, now);
        if (session.isCheckpoint(session.nextStep())) session.checkpoint(session.nextStep(), 1);
    }
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
