#include <cstdlib>
#include <vector>

#include "FuzzTargets.hpp"
#include "net/RelayWire.hpp"
#include "relay/RoomTable.hpp"

namespace fuzz {

// What clients send the relay, as a run of events for a handful of connections:
//   op peer [len bytes...]   op: 0 connect, 1-2 a packet on channel op-1 (3 a bad channel),
//                            4 disconnect, 5 time passes by len seconds, 6 the limits run out.
// The table must neither crash nor pass anything on but data messages between paired players.
int relayPacket(const uint8_t* data, size_t size) {
    relay::RelayLimits limits;
    limits.maxRooms = 3;
    limits.maxTrackedAddresses = 4;
    limits.maxPeersPerAddress = 3;
    relay::RelayLog log([](relay::LogLevel, std::string_view) {});
    uint32_t counter = 0;
    relay::RoomTable table(limits, log, [&counter] {
        ++counter;  // few distinct codes, so joins by guessed codes find rooms now and then
        return relay::RoomTable::CodeBytes{uint8_t(counter % 3), 0, 0, 0, 0, 0};
    });
    relay::Outbox out;
    uint64_t now = 0;
    size_t at = 0;
    while (at + 2 <= size) {
        uint8_t op = data[at] % 7, peer = data[at + 1] % 8;
        at += 2;
        size_t len = at < size ? data[at++] : 0;
        len = std::min(len, size - at);
        std::span<const uint8_t> bytes(data + at, len);
        switch (op) {
            case 0:
                table.connected(peer, 1 + peer % 5, "peer", now, out);
                break;
            case 1:
            case 2:
            case 3:
                table.received(peer, uint8_t(op - 1), bytes, now, out);
                at += len;
                break;
            case 4:
                table.disconnected(peer, len % 2, now, out);
                break;
            case 5:
                now += len * 1000;
                break;
            case 6:
                table.expire(now, out);
                break;
        }
        for (const relay::Outbox::Send& s : out.sends) {
            // Everything the relay says is a message of its own protocol.
            if (!net::parseRelayMessage(s.bytes)) std::abort();
        }
        out.clear();
    }
    table.shutDown(out);
    return 0;
}

}  // namespace fuzz
