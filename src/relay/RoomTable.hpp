#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "net/RelayWire.hpp"
#include "relay/AddressBook.hpp"
#include "relay/Outbox.hpp"
#include "relay/RelayLimits.hpp"
#include "relay/RelayLog.hpp"
#include "relay/TokenBucket.hpp"

namespace relay {

struct RelayCounters {
    uint64_t roomsOpened = 0, roomsPaired = 0;
    uint64_t packetsForwarded = 0, bytesForwarded = 0;
    uint64_t packetsDropped = 0, requestsRefused = 0;
};

// The relay's rooms and the rules for them. A host asks for a room and is given a code; a guest
// joins by the code; from then on each one's data messages go to the other and nowhere else.
// Nothing a packet claims is believed: a client is known only by the connection it came on, a
// room only by the code the relay drew, and each packet is checked for size, rate and form
// before anything is done with it. Time is the caller's (milliseconds on a steady clock).
class RoomTable {
  public:
    using CodeBytes = std::array<uint8_t, net::kRoomCodeLength>;
    using RandomSource = std::function<CodeBytes()>;

    RoomTable(RelayLimits limits, const RelayLog& log, RandomSource random);

    // `address` is the IPv4 address the connection came from (the per-address rations key) and
    // `label` how log lines name it.
    void connected(PeerId peer, uint32_t address, std::string label, uint64_t nowMs, Outbox& out);
    void received(PeerId peer, uint8_t channel, std::span<const uint8_t> packet, uint64_t nowMs,
                  Outbox& out);
    // ENet reports the connection gone: closed by the client, or silent past its time-out.
    void disconnected(PeerId peer, bool timedOut, uint64_t nowMs, Outbox& out);
    // Closes what outlived its limits; the server calls it a few times a second.
    void expire(uint64_t nowMs, Outbox& out);
    void shutDown(Outbox& out);

    size_t rooms() const { return rooms_.size(); }
    size_t peers() const { return peers_.size(); }
    const RelayCounters& counters() const { return counters_; }

  private:
    enum class Role { None, Host, Guest };
    enum class Drop { Oversize, OverRate, Malformed, Unpaired, kCount };
    struct Peer {
        uint32_t address = 0;
        std::string label;
        Role role = Role::None;
        uint32_t room = 0;  // the room's number, while role is not None
        uint64_t connectedMs = 0;
        bool hangingUp = false;  // told to go; everything it still sends is ignored
        TokenBucket packets;
        std::array<uint64_t, size_t(Drop::kCount)> dropped{};
        std::array<uint64_t, size_t(Drop::kCount)> lastDropLogMs{};
    };
    struct Room {
        net::RoomCode code{};
        PeerId host = 0;
        std::optional<PeerId> guest;
        uint64_t openedMs = 0, lastDataMs = 0;
    };

    void create(PeerId id, Peer& peer, const net::ClientMessage& m, uint64_t nowMs, Outbox& out);
    void join(PeerId id, Peer& peer, const net::ClientMessage& m, uint64_t nowMs, Outbox& out);
    void forward(Peer& peer, uint8_t channel, std::span<const uint8_t> packet, uint64_t nowMs,
                 Outbox& out);
    void refuse(PeerId id, Peer& peer, net::Refusal refusal, Outbox& out);
    void drop(Peer& peer, Drop why, uint64_t nowMs);
    void flushDrops(Peer& peer, uint64_t nowMs, bool always);
    void closeRoom(uint32_t number, net::LeaveReason reason, std::optional<PeerId> gone,
                   Outbox& out);
    std::optional<net::RoomCode> freshCode();

    RelayLimits limits_;
    const RelayLog& log_;
    RandomSource random_;
    AddressBook addresses_;
    TokenBucket joinsOverall_;
    std::unordered_map<PeerId, Peer> peers_;
    std::map<uint32_t, Room> rooms_;  // by the room's number, which log lines use
    std::map<net::RoomCode, uint32_t> roomsByCode_;
    uint32_t nextRoomNumber_ = 1;
    RelayCounters counters_;
};

}  // namespace relay
