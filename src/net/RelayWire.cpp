/*
 * Turns room requests, relay notices and players' data into packets and back, each packet opening
 * with one kind byte. The builders append fields through ByteWriter, and the parsers read them in
 * the same order through ByteReader, returning nothing when the packet does not fit. Requests to
 * create or join a room carry the magic and the protocol number after the kind; the relay's own
 * notices go straight to their fields.
 */
#include "net/RelayWire.hpp"

#include "net/ByteCodec.hpp"

namespace net {

std::string_view toString(Refusal refusal) {
    switch (refusal) {
        case Refusal::BadRequest:
            return "bad request";
        case Refusal::WrongVersion:
            return "wrong protocol version";
        case Refusal::NoSuchRoom:
            return "no such room";
        case Refusal::RoomFull:
            return "room full";
        case Refusal::TooManyRooms:
            return "too many rooms";
        case Refusal::RateLimited:
            return "rate limited";
        case Refusal::TimedOut:
            return "timed out";
        case Refusal::ShuttingDown:
            return "shutting down";
    }
    // Reached by a Refusal cast from a raw byte that matches no case.
    return "unknown refusal";
}

std::string_view toString(LeaveReason reason) {
    switch (reason) {
        case LeaveReason::Left:
            return "left";
        case LeaveReason::TimedOut:
            return "timed out";
        case LeaveReason::RoomIdle:
            return "room idle";
        case LeaveReason::RoomLifetime:
            return "room lifetime over";
        case LeaveReason::WaitedTooLong:
            return "nobody joined";
        case LeaveReason::ShuttingDown:
            return "relay shutting down";
    }
    return "unknown reason";
}

namespace {

std::optional<RoomCode> readCode(ByteReader& in) {
    std::span<const uint8_t> raw = in.bytes(kRoomCodeLength);
    // A packet too short for the code stops here; parseRoomCode then judges the symbols and
    // returns them in capitals.
    if (!in.ok()) return std::nullopt;
    return parseRoomCode(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
}

void writeCode(ByteWriter& out, const RoomCode& code) {
    for (char c : code) out.u8(uint8_t(c));
}

}  // namespace

std::optional<ClientMessage> parseClientMessage(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    ClientMessage m;
    // The cast takes any byte; one that names no ClientKind matches no case below and ends at the
    // last return.
    m.kind = ClientKind(in.u8());
    if (!in.ok()) return std::nullopt;
    switch (m.kind) {
        case ClientKind::Data:
            // A packet of the kind byte alone is valid and gives an empty payload.
            m.payload = in.rest();
            return m;
        case ClientKind::CreateRoom:
        case ClientKind::JoinRoom: {
            bool magic = in.u16() == kRelayMagic;
            m.protocol = in.u8();
            // A packet too short for the magic reads it as 0 and fails the comparison; ok()
            // catches one that ends before the protocol byte.
            if (!magic || !in.ok()) return std::nullopt;
            if (m.kind == ClientKind::JoinRoom) {
                std::optional<RoomCode> code = readCode(in);
                if (!code) return std::nullopt;
                m.code = *code;
            }
            // CreateRoom must be exactly 4 bytes (kind 1, magic 2, protocol 1) and JoinRoom 10,
            // with the code's 6 symbols; one byte more is refused.
            if (!in.finished()) return std::nullopt;
            return m;
        }
    }
    return std::nullopt;
}

std::optional<RelayMessage> parseRelayMessage(std::span<const uint8_t> packet) {
    ByteReader in(packet);
    RelayMessage m;
    m.kind = RelayKind(in.u8());
    if (!in.ok()) return std::nullopt;
    switch (m.kind) {
        case RelayKind::Data:
            m.payload = in.rest();
            return m;
        case RelayKind::RoomCreated: {
            std::optional<RoomCode> code = readCode(in);
            if (!code) return std::nullopt;
            m.code = *code;
            break;
        }
        case RelayKind::Joined:
        case RelayKind::PeerJoined:
            break;
        case RelayKind::PeerLeft:
        case RelayKind::Refused:
            m.reason = in.u8();
            break;
        default:
            return std::nullopt;
    }
    // Checks the length of every kind but Data: 7 bytes for RoomCreated, 1 for Joined and
    // PeerJoined, 2 for PeerLeft and Refused. A missing reason byte reads as 0 and is caught here.
    if (!in.finished()) return std::nullopt;
    return m;
}

namespace {

// The opening both room requests share; joinRoomMessage appends the code to it.
ByteWriter request(ClientKind kind, uint8_t protocol) {
    ByteWriter out;
    out.u8(uint8_t(kind));
    out.u16(kRelayMagic);
    out.u8(protocol);
    return out;
}

std::vector<uint8_t> withReason(RelayKind kind, uint8_t reason) {
    return {uint8_t(kind), reason};
}

}  // namespace

std::vector<uint8_t> createRoomMessage(uint8_t protocol) {
    return request(ClientKind::CreateRoom, protocol).take();
}

std::vector<uint8_t> joinRoomMessage(const RoomCode& code, uint8_t protocol) {
    ByteWriter out = request(ClientKind::JoinRoom, protocol);
    writeCode(out, code);
    return out.take();
}

std::vector<uint8_t> dataMessage(std::span<const uint8_t> payload) {
    ByteWriter out;
    // RelayKind::Data has the same value, so parseRelayMessage reads this packet too.
    out.u8(uint8_t(ClientKind::Data));
    out.bytes(payload);
    return out.take();
}

std::vector<uint8_t> roomCreatedMessage(const RoomCode& code) {
    ByteWriter out;
    out.u8(uint8_t(RelayKind::RoomCreated));
    writeCode(out, code);
    return out.take();
}

std::vector<uint8_t> joinedMessage() {
    return {uint8_t(RelayKind::Joined)};
}
std::vector<uint8_t> peerJoinedMessage() {
    return {uint8_t(RelayKind::PeerJoined)};
}

std::vector<uint8_t> peerLeftMessage(LeaveReason reason) {
    return withReason(RelayKind::PeerLeft, uint8_t(reason));
}

std::vector<uint8_t> refusedMessage(Refusal refusal) {
    return withReason(RelayKind::Refused, uint8_t(refusal));
}

}  // namespace net
