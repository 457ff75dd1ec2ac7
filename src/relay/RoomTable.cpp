/*
 * Pairs a host with a guest by room code and passes data between them, queuing messages and
 * hang-ups in the caller's Outbox. A peer connects, makes one request that gives it a role, then
 * sends data; once refused or left by a closing room it is marked `hangingUp` and stays in
 * `peers_`, ignored, until `disconnected` removes it. `rooms_` and `roomsByCode_` hold the same
 * rooms and must change together. Callers pass a `nowMs` that must not run backwards, since
 * elapsed times are unsigned differences, and call `expire` regularly, or no time limit acts.
 */
#include "relay/RoomTable.hpp"

#include <limits>
#include <vector>

namespace relay {
namespace {

// Marks a drop kind that has not been logged yet. It needs its own test: subtracting it from
// `nowMs` wraps round to `nowMs + 1`, which says nothing about elapsed time.
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
// A flood of bad packets is summed up in one line per kind and peer this often, so that the
// log cannot be made to grow as fast as the flood.
constexpr uint64_t kDropLogIntervalMs = 10'000;

std::string seconds(uint64_t ms) {
    return std::to_string(ms / 1000) + " s";
}

// Indexed by the value of Drop, so the texts must keep that enum's order and a new kind needs a
// text here.
const char* dropText(size_t kind) {
    static const char* const texts[] = {"larger than the limit", "over the packet rate",
                                        "malformed", "data before a guest joined"};
    return texts[kind];
}

}  // namespace

// `addresses_` keeps a reference to the limits it is given, so it gets the member, which lives on
// after the constructor. The overall join bucket holds two seconds' worth: at 50 a second, 100 at
// once.
RoomTable::RoomTable(RelayLimits limits, const RelayLog& log, RandomSource random)
    : limits_(limits),
      log_(log),
      random_(std::move(random)),
      addresses_(limits_),
      joinsOverall_(limits_.joinsPerSecondOverall * 2, limits_.joinsPerSecondOverall, 0) {}

void RoomTable::connected(PeerId id, uint32_t address, std::string label, uint64_t nowMs,
                          Outbox& out) {
    // Clearing out the old occupant closes its room and uncounts its address; writing over it
    // would leave both behind.
    if (peers_.count(id)) disconnected(id, false, nowMs, out);  // ENet reused a slot we missed
    Peer& peer = peers_[id];
    peer.address = address;
    peer.label = std::move(label);
    peer.connectedMs = nowMs;
    peer.packets = TokenBucket(limits_.packetBurst, limits_.packetsPerSecond, nowMs);
    peer.lastDropLogMs.fill(kNever);
    AddressBook::Entry* entry = addresses_.connect(address, nowMs);
    if (!entry) {
        log_.warn("refused " + peer.label + ": the address book is full (" +
                  std::to_string(limits_.maxTrackedAddresses) + " addresses)");
        peer.address = 0;  // never counted, so never uncounted
        refuse(id, peer, net::Refusal::RateLimited, out);
        return;
    }
    // The count already includes this connection: with a limit of 32 the 33rd is refused. It stays
    // counted until `disconnected` takes it off.
    if (entry->connections > limits_.maxPeersPerAddress) {
        log_.warn("refused " + peer.label + ": " + std::to_string(entry->connections) +
                  " connections from that address, the limit is " +
                  std::to_string(limits_.maxPeersPerAddress));
        refuse(id, peer, net::Refusal::RateLimited, out);
    }
}

void RoomTable::received(PeerId id, uint8_t channel, std::span<const uint8_t> packet,
                         uint64_t nowMs, Outbox& out) {
    auto it = peers_.find(id);
    if (it == peers_.end() || it->second.hangingUp) return;
    Peer& peer = it->second;
    // Size comes before the ration and both before parsing, so an oversized packet takes no token
    // and neither kind costs a parse.
    if (packet.size() > limits_.maxPacketBytes) return drop(peer, Drop::Oversize, nowMs);
    if (!peer.packets.take(nowMs)) return drop(peer, Drop::OverRate, nowMs);
    std::optional<net::ClientMessage> m = net::parseClientMessage(packet);
    // Before a peer has a role, a bad message ends its connection; afterwards it costs only that
    // packet, so the duel goes on.
    if (!m || channel >= net::kRelayChannels) {
        if (peer.role == Role::None) {
            log_.warn("refused " + peer.label + ": its first message is not a request");
            return refuse(id, peer, net::Refusal::BadRequest, out);
        }
        return drop(peer, Drop::Malformed, nowMs);
    }
    if (m->kind == net::ClientKind::Data) {
        if (peer.role == Role::None) {
            log_.warn("refused " + peer.label + ": data before asking for a room");
            return refuse(id, peer, net::Refusal::BadRequest, out);
        }
        return forward(peer, channel, packet, nowMs, out);
    }
    if (peer.role != Role::None) {
        log_.warn("refused " + peer.label + ": a second request on one connection");
        return refuse(id, peer, net::Refusal::BadRequest, out);
    }
    if (m->protocol != net::kRelayProtocol) {
        log_.warn("refused " + peer.label + ": protocol " + std::to_string(m->protocol) +
                  ", this relay speaks " + std::to_string(net::kRelayProtocol));
        return refuse(id, peer, net::Refusal::WrongVersion, out);
    }
    if (m->kind == net::ClientKind::CreateRoom)
        create(id, peer, *m, nowMs, out);
    else
        join(id, peer, *m, nowMs, out);
}

void RoomTable::create(PeerId id, Peer& peer, const net::ClientMessage&, uint64_t nowMs,
                       Outbox& out) {
    AddressBook::Entry* entry = addresses_.find(peer.address);
    if (!entry || !entry->creates.take(nowMs)) {
        log_.warn("refused a room to " + peer.label + ": too many rooms asked from that address");
        return refuse(id, peer, net::Refusal::RateLimited, out);
    }
    std::optional<net::RoomCode> code =
        rooms_.size() < limits_.maxRooms ? freshCode() : std::nullopt;
    if (!code) {
        log_.warn("refused a room to " + peer.label + ": all " + std::to_string(limits_.maxRooms) +
                  " rooms are taken");
        return refuse(id, peer, net::Refusal::TooManyRooms, out);
    }
    uint32_t number = nextRoomNumber_++;
    rooms_[number] = Room{.code = *code, .host = id, .openedMs = nowMs, .lastDataMs = nowMs};
    roomsByCode_[*code] = number;
    peer.role = Role::Host;
    peer.room = number;
    ++counters_.roomsOpened;
    // The code is a key to the room, so the log names the room by its number only.
    log_.info("room #" + std::to_string(number) + " opened for " + peer.label + " (" +
              std::to_string(rooms_.size()) + " open)");
    out.sends.push_back({id, net::kReliableChannel, net::roomCreatedMessage(*code)});
}

void RoomTable::join(PeerId id, Peer& peer, const net::ClientMessage& m, uint64_t nowMs,
                     Outbox& out) {
    AddressBook::Entry* entry = addresses_.find(peer.address);
    if (!entry || !entry->joins.take(nowMs)) {
        log_.warn("refused a join from " + peer.label + ": too many joins from that address");
        return refuse(id, peer, net::Refusal::RateLimited, out);
    }
    // Asked after the address's own bucket, so an address out of joins cannot use up everyone's. A
    // wrong code has already passed both buckets, which is what slows guessing.
    if (!joinsOverall_.take(nowMs)) {
        log_.warn("refused a join from " + peer.label + ": too many joins overall");
        return refuse(id, peer, net::Refusal::RateLimited, out);
    }
    auto found = roomsByCode_.find(m.code);
    if (found == roomsByCode_.end()) {
        log_.info("refused a join from " + peer.label + ": no room has that code");
        return refuse(id, peer, net::Refusal::NoSuchRoom, out);
    }
    Room& room = rooms_.at(found->second);
    if (room.guest) {
        log_.info("refused a join from " + peer.label + ": room #" + std::to_string(found->second) +
                  " is full");
        return refuse(id, peer, net::Refusal::RoomFull, out);
    }
    room.guest = id;
    // Restarts the idle clock, which stood at the room's opening. Without this, a guest arriving
    // after 10 minutes would find the room past its 60 s idle limit at the next `expire`.
    room.lastDataMs = nowMs;
    peer.role = Role::Guest;
    peer.room = found->second;
    ++counters_.roomsPaired;
    log_.info("room #" + std::to_string(found->second) + ": " + peer.label + " joined after " +
              seconds(nowMs - room.openedMs));
    out.sends.push_back({id, net::kReliableChannel, net::joinedMessage()});
    out.sends.push_back({room.host, net::kReliableChannel, net::peerJoinedMessage()});
}

void RoomTable::forward(Peer& peer, uint8_t channel, std::span<const uint8_t> packet,
                        uint64_t nowMs, Outbox& out) {
    Room& room = rooms_.at(peer.room);
    if (!room.guest) return drop(peer, Drop::Unpaired, nowMs);
    PeerId other = peer.role == Role::Host ? *room.guest : room.host;
    room.lastDataMs = nowMs;
    ++counters_.packetsForwarded;
    counters_.bytesForwarded += packet.size();
    // The bytes are copied because the server destroys the ENet packet before it carries out the
    // outbox.
    out.sends.push_back({other, channel, std::vector<uint8_t>(packet.begin(), packet.end())});
}

// Passing `id` to closeRoom as the one gone spares this peer a peer-left message, so it hears the
// refusal instead, while the other player is told that it left.
void RoomTable::refuse(PeerId id, Peer& peer, net::Refusal refusal, Outbox& out) {
    ++counters_.requestsRefused;
    if (peer.role != Role::None) closeRoom(peer.room, net::LeaveReason::Left, id, out);
    peer.hangingUp = true;
    out.sends.push_back({id, net::kReliableChannel, net::refusedMessage(refusal)});
    out.hangUps.push_back({id, net::disconnectCode(refusal)});
}

void RoomTable::drop(Peer& peer, Drop why, uint64_t nowMs) {
    ++counters_.packetsDropped;
    size_t k = size_t(why);
    ++peer.dropped[k];
    // The first drop of a kind is logged at once, later ones summed up at most every interval.
    if (peer.lastDropLogMs[k] == kNever || nowMs - peer.lastDropLogMs[k] >= kDropLogIntervalMs)
        flushDrops(peer, nowMs, true);
}

// With `always` every pending count is written, otherwise those whose interval has passed. For
// example, a malformed packet at 0 s is logged as 1; 500 more in the next 9 s are only counted,
// and `expire` at 10 s writes 500.
void RoomTable::flushDrops(Peer& peer, uint64_t nowMs, bool always) {
    for (size_t k = 0; k < peer.dropped.size(); ++k) {
        if (peer.dropped[k] == 0) continue;
        bool due =
            peer.lastDropLogMs[k] == kNever || nowMs - peer.lastDropLogMs[k] >= kDropLogIntervalMs;
        if (!always && !due) continue;
        log_.warn("dropped " + std::to_string(peer.dropped[k]) + " packet(s) from " + peer.label +
                  ": " + dropText(k));
        peer.dropped[k] = 0;
        peer.lastDropLogMs[k] = nowMs;
    }
}

void RoomTable::closeRoom(uint32_t number, net::LeaveReason reason, std::optional<PeerId> gone,
                          Outbox& out) {
    auto it = rooms_.find(number);
    if (it == rooms_.end()) return;
    // Copied because the erase destroys the entry while its code and members are still needed.
    Room room = it->second;
    rooms_.erase(it);
    roomsByCode_.erase(room.code);
    std::string line =
        "room #" + std::to_string(number) + " closed: " + std::string(net::toString(reason));
    for (std::optional<PeerId> member : {std::optional<PeerId>(room.host), room.guest}) {
        if (!member) continue;
        Peer& peer = peers_.at(*member);
        // Cleared for the one gone too, so that nothing later looks up the closed room: `room`
        // counts only while a role is set.
        peer.role = Role::None;
        if (member == gone || peer.hangingUp) continue;
        peer.hangingUp = true;
        out.sends.push_back({*member, net::kReliableChannel, net::peerLeftMessage(reason)});
        out.hangUps.push_back({*member, net::disconnectCode(reason)});
    }
    log_.info(line + " (" + std::to_string(rooms_.size()) + " open)");
}

void RoomTable::disconnected(PeerId id, bool timedOut, uint64_t nowMs, Outbox& out) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    Peer& peer = it->second;
    // Pending counts would be lost with the peer. The peer itself is erased last, because
    // closeRoom looks up both members in `peers_`, this one included.
    flushDrops(peer, nowMs, true);
    if (peer.role != Role::None)
        closeRoom(peer.room, timedOut ? net::LeaveReason::TimedOut : net::LeaveReason::Left, id,
                  out);
    if (peer.address) addresses_.disconnect(peer.address);
    peers_.erase(it);
}

void RoomTable::expire(uint64_t nowMs, Outbox& out) {
    for (auto& [id, peer] : peers_) {
        flushDrops(peer, nowMs, false);
        if (peer.role == Role::None && !peer.hangingUp &&
            nowMs - peer.connectedMs > limits_.requestTimeoutMs) {
            log_.info("refused " + peer.label + ": asked for no room in " +
                      seconds(limits_.requestTimeoutMs));
            // With no role set, `refuse` closes no room and only marks the peer, so `peers_` keeps
            // its entries during the loop.
            refuse(id, peer, net::Refusal::TimedOut, out);
        }
    }
    // Collected first, because closeRoom erases from `rooms_` and would break the iteration.
    std::vector<std::pair<uint32_t, net::LeaveReason>> due;
    for (const auto& [number, room] : rooms_) {
        if (nowMs - room.openedMs > limits_.roomLifetimeMs)
            due.emplace_back(number, net::LeaveReason::RoomLifetime);
        else if (!room.guest && nowMs - room.openedMs > limits_.waitForGuestMs)
            due.emplace_back(number, net::LeaveReason::WaitedTooLong);
        else if (room.guest && nowMs - room.lastDataMs > limits_.roomIdleMs)
            due.emplace_back(number, net::LeaveReason::RoomIdle);
    }
    for (auto [number, reason] : due) closeRoom(number, reason, std::nullopt, out);
    addresses_.forgetIdle(nowMs);
}

void RoomTable::shutDown(Outbox& out) {
    // Rooms go first so that players hear of the shutdown and not that the other side left.
    // closeRoom marks them `hangingUp`, which keeps the loop below from refusing them as well.
    while (!rooms_.empty())
        closeRoom(rooms_.begin()->first, net::LeaveReason::ShuttingDown, std::nullopt, out);
    for (auto& [id, peer] : peers_)
        if (!peer.hangingUp) refuse(id, peer, net::Refusal::ShuttingDown, out);
}

// Compares with open rooms only, so a closed room's code can come back. The code is not reserved
// here: `create` must store it before another is drawn.
std::optional<net::RoomCode> RoomTable::freshCode() {
    // A collision among a thousand rooms in a billion codes is rare; eight in a row means the
    // random source is broken, and no room is better than a guessable one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        net::RoomCode code = net::roomCodeFromBytes(random_());
        if (!roomsByCode_.count(code)) return code;
    }
    log_.warn("eight room codes in a row were taken: is the random source broken?");
    return std::nullopt;
}

}  // namespace relay
