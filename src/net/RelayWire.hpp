#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "net/RoomCode.hpp"

// What the game and the relay say to each other over ENet. The relay reads only the first byte
// of a data message: the rest belongs to the two players, and the relay passes it on unread.
// A control message has a fixed length, and one of any other length is malformed.
namespace net {

inline constexpr uint16_t kRelayMagic = 0x4846;  // "HF": a stray program's packet is not ours
inline constexpr uint8_t kRelayProtocol = 1;

// Two ENet channels: control messages and reliable data on the first, unsequenced data (the
// per-step inputs, repeated in every packet so a lost one costs nothing) on the second.
inline constexpr uint8_t kReliableChannel = 0;
inline constexpr uint8_t kUnsequencedChannel = 1;
inline constexpr uint8_t kRelayChannels = 2;

// The largest data message a relay passes on by default, type byte included. The duel's
// packets are a tenth of it.
inline constexpr size_t kDefaultMaxPacketBytes = 512;

enum class ClientKind : uint8_t { CreateRoom = 0x01, JoinRoom = 0x02, Data = 0x10 };
enum class RelayKind : uint8_t {
    Data = uint8_t(ClientKind::Data),  // the same byte both ways: data goes on as it came
    RoomCreated = 0x81,                // to the host: the room's code
    Joined = 0x82,                     // to the guest: the host is there
    PeerJoined = 0x83,                 // to the host: a guest came in
    PeerLeft = 0x84,  // the other side is gone (with a LeaveReason); the room is closed
    Refused = 0x85,   // the request was refused (with a Refusal); the relay hangs up
};

// Why the relay turned a request down. Also the ENet disconnect data when it hangs up.
enum class Refusal : uint8_t {
    BadRequest = 1,  // not a message of this protocol, or not one allowed now
    WrongVersion,    // another protocol version: one side needs an update
    NoSuchRoom,      // no room waits under that code
    RoomFull,        // the room has its two players
    TooManyRooms,    // the relay holds all the rooms it may
    RateLimited,     // too many requests from this address (or from everyone) just now
    TimedOut,        // connected but asked for nothing in time
    ShuttingDown,
};

// Why a room closed under a player who stayed.
enum class LeaveReason : uint8_t {
    Left = 1,       // the other side disconnected
    TimedOut,       // the other side stopped answering
    RoomIdle,       // no data from either side for too long
    RoomLifetime,   // the room reached its longest life
    WaitedTooLong,  // the host waited for a guest who never came
    ShuttingDown,
};

// What a client's own hang-up carries, so the relay can tell a player who left from one whose
// connection died (ENet reports both as a disconnect, a silent one with 0).
inline constexpr uint32_t kClientGoodbye = 1;

// The number ENet carries with the relay's hang-up, for a client that missed the message before it.
inline uint32_t disconnectCode(Refusal refusal) {
    return uint32_t(refusal);
}
inline uint32_t disconnectCode(LeaveReason reason) {
    return 0x100 + uint32_t(reason);
}

std::string_view toString(Refusal refusal);
std::string_view toString(LeaveReason reason);

// Parsed messages. `payload` points into the packet it was read from.
struct ClientMessage {
    ClientKind kind{};
    uint8_t protocol = 0;  // of CreateRoom and JoinRoom
    RoomCode code{};       // of JoinRoom
    std::span<const uint8_t> payload;
};

struct RelayMessage {
    RelayKind kind{};
    RoomCode code{};     // of RoomCreated
    uint8_t reason = 0;  // of PeerLeft (a LeaveReason) and Refused (a Refusal); raw, may be unknown
    std::span<const uint8_t> payload;
};

// Empty for anything malformed: unknown kind, wrong length, wrong magic, a code off the alphabet.
// A request of another protocol version parses, so the relay can say WrongVersion.
std::optional<ClientMessage> parseClientMessage(std::span<const uint8_t> packet);
std::optional<RelayMessage> parseRelayMessage(std::span<const uint8_t> packet);

std::vector<uint8_t> createRoomMessage(uint8_t protocol = kRelayProtocol);
std::vector<uint8_t> joinRoomMessage(const RoomCode& code, uint8_t protocol = kRelayProtocol);
// The same bytes in both directions: the relay passes a player's data message on as it came.
std::vector<uint8_t> dataMessage(std::span<const uint8_t> payload);
std::vector<uint8_t> roomCreatedMessage(const RoomCode& code);
std::vector<uint8_t> joinedMessage();
std::vector<uint8_t> peerJoinedMessage();
std::vector<uint8_t> peerLeftMessage(LeaveReason reason);
std::vector<uint8_t> refusedMessage(Refusal refusal);

}  // namespace net
