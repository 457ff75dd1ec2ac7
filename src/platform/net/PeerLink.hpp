#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat::net {

// Where a link stands. A host waits for its guest; a guest goes straight to paired.
enum class LinkState { Connecting, WaitingForGuest, Paired, Closed };

// Why a link closed, for the message the player sees and the log.
enum class LinkEnd {
    None,
    Unreachable,  // the relay's address did not resolve, or nothing answered there
    NoSuchRoom,   // the code names no waiting room
    RoomFull,
    RelayRefused,    // busy, rate limited, or another protocol version
    FriendLeft,      // the other side closed its link, or stopped answering the relay
    RoomClosed,      // the relay closed the room (idle, too long, shutting down)
    ConnectionLost,  // our own link to the relay went silent
    ClosedHere,      // close() was called
};

std::string_view toString(LinkEnd end);

// How a payload travels: unsequenced (may be lost or come out of order; the duel repeats its
// inputs in every packet, so it loses nothing) or reliable and in order.
enum class Delivery { Unsequenced, Reliable };

struct LinkCounters {
    uint64_t packetsSent = 0, packetsReceived = 0;
    uint64_t bytesSent = 0, bytesReceived = 0;  // payload bytes, as the caller sees them
    // UDP payload bytes with the transport's own headers and acknowledgements (IP and UDP
    // headers not counted); 0 where no socket is involved.
    uint64_t wireBytesSent = 0, wireBytesReceived = 0;
};

// A link to one other player through a relay. Nothing here blocks: poll() does the network
// work that is due and returns at once, so the game calls it once a frame or a fixed step.
class PeerLink {
  public:
    virtual ~PeerLink() = default;
    virtual void poll() = 0;
    virtual LinkState state() const = 0;
    virtual LinkEnd end() const = 0;
    // The host's room code once the relay has given one (empty before, and for a guest).
    virtual std::string roomCode() const = 0;
    // False when not paired or the payload is larger than the relay passes on.
    virtual bool send(std::span<const uint8_t> payload, Delivery delivery) = 0;
    // The next payload from the other player, oldest first; false when none is waiting.
    virtual bool receive(std::vector<uint8_t>& payload) = 0;
    // Tells the relay (and through it the other player) that we go; the link reads Closed.
    virtual void close() = 0;
    virtual LinkCounters counters() const = 0;
};

// The largest payload a link sends: the relay's packet limit less its one byte of kind.
size_t maxPayloadBytes();

}  // namespace plat::net
