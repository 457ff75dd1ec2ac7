/*
 * Checks the relay's wire format by round trip: messages are built by the writing functions, read
 * back by the parsers, and then altered in length to see them rejected. Clients' requests go
 * through parseClientMessage and the relay's answers through parseRelayMessage, while data passes
 * through both. Room codes and the byte reader and writer have tests of their own.
 */
#include <gtest/gtest.h>

#include "net/ByteCodec.hpp"
#include "net/RelayWire.hpp"

namespace net {
namespace {

TEST(RoomCode, TakesSixSymbolsOfTheAlphabetInEitherCase) {
    EXPECT_EQ(toString(parseRoomCode("abc234").value()), "ABC234");
    for (const char* bad : {"", "ABC23", "ABC2345", "ABCD0E", "ABCDIE", "ABC D2", "ÄBCDEF"})
        EXPECT_FALSE(parseRoomCode(bad)) << bad;
    // Every symbol is reachable and the low five bits alone choose it.
    EXPECT_EQ(toString(roomCodeFromBytes({0, 31, 32, 255, 1, 30})), "A9A9B8");
}

TEST(RelayWire, EachMessageReadsBackAsWrittenAndAnyOtherLengthIsMalformed) {
    RoomCode code = parseRoomCode("XY23ZQ").value();
    std::optional<ClientMessage> join = parseClientMessage(joinRoomMessage(code));
    ASSERT_TRUE(join);
    EXPECT_EQ(join->kind, ClientKind::JoinRoom);
    EXPECT_EQ(join->code, code);
    EXPECT_EQ(join->protocol, kRelayProtocol);
    EXPECT_EQ(parseClientMessage(createRoomMessage(7))->protocol, 7);
    std::vector<uint8_t> payload = {0, 1, 2, 255};
    EXPECT_EQ(parseClientMessage(dataMessage(payload))->payload.size(), 4u);
    EXPECT_EQ(parseRelayMessage(dataMessage(payload))->payload[3], 255);
    EXPECT_EQ(parseRelayMessage(roomCreatedMessage(code))->code, code);
    EXPECT_EQ(parseRelayMessage(peerLeftMessage(LeaveReason::RoomIdle))->reason,
              uint8_t(LeaveReason::RoomIdle));
    EXPECT_EQ(parseRelayMessage(joinedMessage())->kind, RelayKind::Joined);

    for (std::vector<uint8_t> m : {createRoomMessage(), joinRoomMessage(code), joinedMessage(),
                                   roomCreatedMessage(code), refusedMessage(Refusal::RoomFull)}) {
        std::vector<uint8_t> longer = m, shorter = m;
        longer.push_back(0);
        shorter.pop_back();
        // The second condition holds a parser to account just for messages it accepts at their
        // right length, so a request proves nothing about the parser for answers. Data is not in
        // the list, as its payload varies in length.
        EXPECT_FALSE(parseClientMessage(longer) && parseClientMessage(m)) << int(m[0]);
        EXPECT_FALSE(parseRelayMessage(longer) && parseRelayMessage(m)) << int(m[0]);
        EXPECT_FALSE(parseClientMessage(shorter) && parseClientMessage(m)) << int(m[0]);
        EXPECT_FALSE(parseRelayMessage(shorter) && parseRelayMessage(m)) << int(m[0]);
    }
    EXPECT_FALSE(parseRelayMessage(std::vector<uint8_t>{0x01}));  // a request is no answer
    EXPECT_FALSE(parseClientMessage(std::vector<uint8_t>{0x81}));
}

TEST(ByteReader, ReadsPastTheEndAsZeroAndFails) {
    std::vector<uint8_t> bytes = {0x12, 0x34, 0x56};
    ByteReader in(bytes);
    EXPECT_EQ(in.u16(), 0x1234);
    // One byte, 0x56, is left where four are needed: the result is 0 rather than a part of the
    // number, and bytes(1) afterwards gives nothing either.
    EXPECT_EQ(in.u32(), 0u);
    EXPECT_FALSE(in.ok());
    EXPECT_TRUE(in.bytes(1).empty());
    ByteWriter out;
    out.u64(0x0102030405060708ull);
    ByteReader back(out.data());
    EXPECT_EQ(back.u64(), 0x0102030405060708ull);
    EXPECT_TRUE(back.finished());
}

}  // namespace
}  // namespace net
