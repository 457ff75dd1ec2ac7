/*
 * Drives the relay's room table without sockets or a real clock and checks what it decides. A test
 * connects numbered peers, sends message bytes and moves now forward by hand; the table puts its
 * answers and hang-ups into out, which the fixture's helpers read back. For time limits and drop
 * summaries a test advances now and then calls expire. out keeps growing until it is cleared, so
 * exact counts of sends are taken after a clear. Log lines are checked by pieces of their text.
 */
#include <gtest/gtest.h>

#include "RelayFixture.hpp"

namespace relay::test {
namespace {

using net::Refusal;
using net::RelayKind;

std::vector<uint8_t> data(std::initializer_list<uint8_t> payload) {
    return net::dataMessage(std::vector<uint8_t>(payload));
}

TEST_F(RelayTable, PairsAHostAndAGuestAndPassesEachOnesDataToTheOtherOnly) {
    net::RoomCode code = host(1);
    connect(2);
    connect(3);  // a bystander, connected but in no room
    out.clear();
    send(2, net::joinRoomMessage(code));
    EXPECT_EQ(lastTo(2)->kind, RelayKind::Joined);
    EXPECT_EQ(lastTo(1)->kind, RelayKind::PeerJoined);

    out.clear();
    send(1, data({1, 2, 3}), net::kUnsequencedChannel);
    send(2, data({9}), net::kReliableChannel);
    ASSERT_EQ(sentTo(2).size(), 1u);
    EXPECT_EQ(sentTo(2)[0].bytes, data({1, 2, 3}));
    EXPECT_EQ(sentTo(2)[0].channel, net::kUnsequencedChannel);
    ASSERT_EQ(sentTo(1).size(), 1u);
    EXPECT_EQ(sentTo(1)[0].bytes, data({9}));
    EXPECT_EQ(sentTo(1)[0].channel, net::kReliableChannel);
    EXPECT_TRUE(sentTo(3).empty());
    EXPECT_EQ(out.sends.size(), 2u);
    EXPECT_EQ(table_.counters().packetsForwarded, 2u);
}

TEST_F(RelayTable, CodesAreDrawnFromTheRandomSourceAndNeverLogged) {
    // Each byte picks a symbol, 0 giving A and 31 giving 9. The first two draws both spell ABCDEF;
    // the third, 31 down to 26, spells 987654.
    queued = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {31, 30, 29, 28, 27, 26}};
    net::RoomCode first = host(1);
    net::RoomCode second = host(2);  // the second draw collides, so a third is made
    EXPECT_EQ(net::toString(first), "ABCDEF");
    EXPECT_EQ(net::toString(second), "987654");
    for (const std::string& line : lines()) {
        EXPECT_EQ(line.find("ABCDEF"), std::string::npos) << line;
        EXPECT_EQ(line.find("987654"), std::string::npos) << line;
    }
    EXPECT_TRUE(logged("room #1 opened for client1"));
}

// Every request the relay turns down: what it answers, that it hangs up, and its log line.
TEST_F(RelayTable, RefusesBadRequestsWithAReasonAndALogLine) {
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        Refusal refusal;
        const char* line;
    };
    net::RoomCode code = host(100);
    // Stays within the alphabet and differs from the open room's code in one symbol, so the parser
    // accepts it and the lookup alone turns it down.
    net::RoomCode other = code;
    other[0] = other[0] == 'A' ? 'B' : 'A';
    std::vector<uint8_t> badMagic = net::createRoomMessage();
    badMagic[1] ^= 0xFF;
    std::vector<uint8_t> longJoin = net::joinRoomMessage(code);
    longJoin.push_back(0);
    std::vector<uint8_t> offAlphabet = net::joinRoomMessage(code);
    offAlphabet.back() = '0';
    const Row rows[] = {
        {"garbage", {0xFF, 0x00, 0x13}, Refusal::BadRequest, "its first message is not a request"},
        {"empty", {}, Refusal::BadRequest, "its first message is not a request"},
        {"wrong magic", badMagic, Refusal::BadRequest, "its first message is not a request"},
        {"join one byte long", longJoin, Refusal::BadRequest, "its first message is not"},
        {"code off the alphabet", offAlphabet, Refusal::BadRequest, "its first message is not"},
        {"data first", data({1}), Refusal::BadRequest, "data before asking for a room"},
        {"old version", net::createRoomMessage(0), Refusal::WrongVersion, "protocol 0"},
        {"no such room", net::joinRoomMessage(other), Refusal::NoSuchRoom, "no room has that"},
    };
    // Each row gets a new peer, as a refused one is ignored from then on; the numbers stay clear
    // of host 100.
    PeerId peer = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        out.clear();
        connect(peer);
        send(peer, row.bytes);
        std::optional<net::RelayMessage> answer = lastTo(peer);
        ASSERT_TRUE(answer && answer->kind == RelayKind::Refused);
        EXPECT_EQ(answer->reason, uint8_t(row.refusal));
        EXPECT_TRUE(hungUp(peer, net::disconnectCode(row.refusal)));
        EXPECT_TRUE(logged("refused client" + std::to_string(peer)) ||
                    logged("from client" + std::to_string(peer)));
        EXPECT_TRUE(logged(row.line));
        // Whatever it sends while being hung up on is ignored.
        out.clear();
        send(peer, net::createRoomMessage());
        EXPECT_TRUE(out.sends.empty());
        ++peer;
    }
    // The room of host 100 is still the one room: no refused request opened another or closed it.
    EXPECT_EQ(table_.rooms(), 1u);
}

TEST_F(RelayTable, AThirdPlayerFindsTheRoomFullAndASecondRequestClosesTheRoom) {
    net::RoomCode code = host(1);
    connect(2);
    send(2, net::joinRoomMessage(code));
    connect(3);
    send(3, net::joinRoomMessage(code));
    EXPECT_EQ(lastTo(3)->reason, uint8_t(Refusal::RoomFull));
    EXPECT_TRUE(logged("room #1 is full"));

    out.clear();
    send(2, net::createRoomMessage());  // a guest may not host as well on the same connection
    EXPECT_EQ(lastTo(2)->reason, uint8_t(Refusal::BadRequest));
    // The guest is refused, and the host is told that its peer left and is hung up on as well.
    EXPECT_EQ(lastTo(1)->kind, RelayKind::PeerLeft);
    EXPECT_TRUE(hungUp(1, net::disconnectCode(net::LeaveReason::Left)));
    EXPECT_EQ(table_.rooms(), 0u);
    EXPECT_TRUE(logged("a second request on one connection"));
}

TEST_F(RelayTable, DropsOversizeFloodingMalformedAndEarlyDataWithOneLineEachPerInterval) {
    net::RoomCode code = host(1);
    send(1, data({5}));  // no guest yet
    EXPECT_TRUE(logged("dropped 1 packet(s) from client1: data before a guest joined"));
    connect(2);
    send(2, net::joinRoomMessage(code));
    out.clear();
    send(1, std::vector<uint8_t>(net::kDefaultMaxPacketBytes + 1, 0x10));
    send(1, {0x55});  // no such kind, from a client already in a room
    EXPECT_TRUE(out.sends.empty());
    EXPECT_TRUE(out.hangUps.empty());  // the room stays: a stray packet is not worth a match
    EXPECT_TRUE(logged("from client1: larger than the limit"));
    EXPECT_TRUE(logged("from client1: malformed"));

    // A flood: the burst passes, the rest is dropped and summed up in one line, not hundreds.
    size_t before = lines().size();
    // now stands still in the loop, so no allowance is refilled and about 100 of the 300 get
    // through. If exactly 100 do, 200 are dropped: the first is logged at once and 199 wait for
    // the summary. If 99 do, 200 wait.
    for (int k = 0; k < 300; ++k) send(2, data({1}), net::kUnsequencedChannel);
    EXPECT_LE(sentTo(1).size(), 100u);
    EXPECT_GE(sentTo(1).size(), 95u);
    EXPECT_EQ(lines().size(), before + 1);
    now += 10'000;
    table_.expire(now, out);
    EXPECT_TRUE(logged("dropped 199 packet(s) from client2: over the packet rate") ||
                logged("dropped 200 packet(s) from client2: over the packet rate"));
    // Refilled at the packet rate: after a second the sender may send again.
    out.clear();
    send(2, data({1}), net::kUnsequencedChannel);
    EXPECT_EQ(sentTo(1).size(), 1u);
}

TEST_F(RelayTable, RationsJoinsPerAddressSoCodesCannotBeGuessedQuickly) {
    host(1);
    net::RoomCode wrong = net::parseRoomCode("ZZZZZZ").value();
    int refusedForRate = 0, notFound = 0;
    // Twenty joins at one moment: five reach the lookup and fifteen are rate limited. The
    // fixture's first draw starts with byte 1, a B, so ZZZZZZ cannot be the open room.
    for (PeerId peer = 10; peer < 30; ++peer) {
        connect(peer, 0x0B000001);  // one address, many connections
        send(peer, net::joinRoomMessage(wrong));
        uint8_t reason = lastTo(peer)->reason;
        refusedForRate += reason == uint8_t(Refusal::RateLimited);
        notFound += reason == uint8_t(Refusal::NoSuchRoom);
        // Keeps the address at one open connection at a time, so the count of connections does not
        // mix with the ration on joins.
        table_.disconnected(peer, false, now, out);
    }
    EXPECT_EQ(notFound, 5);  // the burst
    EXPECT_EQ(refusedForRate, 15);
    EXPECT_TRUE(logged("too many joins from that address"));
    now += 6'000;  // ten a minute: one more after six seconds
    connect(40, 0x0B000001);
    send(40, net::joinRoomMessage(wrong));
    EXPECT_EQ(lastTo(40)->reason, uint8_t(Refusal::NoSuchRoom));
}

// Shrinks the limits until a few peers reach them. The times are staggered, 3 s to ask for a room,
// 5 s idle, 20 s waiting for a guest and 60 s of life, so one running clock can trip them one
// after another.
class SmallRelay : public RelayTable {
  protected:
    // Static because it runs before the base class it is passed to exists.
    static RelayLimits limits() {
        RelayLimits l;
        l.maxRooms = 3;
        l.maxPeersPerAddress = 3;
        l.maxTrackedAddresses = 6;
        l.roomIdleMs = 5'000;
        l.waitForGuestMs = 20'000;
        l.roomLifetimeMs = 60'000;
        l.requestTimeoutMs = 3'000;
        return l;
    }
    SmallRelay() : RelayTable(limits()) {}
};

TEST_F(SmallRelay, RefusesRoomsAddressesAndConnectionsBeyondItsLimits) {
    for (PeerId peer : {1, 2, 3}) host(peer);
    connect(4);
    send(4, net::createRoomMessage());
    EXPECT_EQ(lastTo(4)->reason, uint8_t(Refusal::TooManyRooms));
    EXPECT_TRUE(logged("all 3 rooms are taken"));

    // Peers 10 to 13 share an address with a limit of three, so the fourth, 13, is hung up on.
    for (PeerId peer = 10; peer < 14; ++peer) connect(peer, 0x0C000001);
    EXPECT_TRUE(hungUp(13, net::disconnectCode(Refusal::RateLimited)));
    EXPECT_FALSE(hungUp(12, net::disconnectCode(Refusal::RateLimited)));
    EXPECT_TRUE(logged("4 connections from that address, the limit is 3"));

    // Peers 1 to 4 hold four addresses and the shared one is the fifth.
    connect(20);  // the sixth address the book holds, all with open connections
    connect(21);  // a seventh is turned away
    EXPECT_FALSE(hungUp(20, net::disconnectCode(Refusal::RateLimited)));
    EXPECT_TRUE(hungUp(21, net::disconnectCode(Refusal::RateLimited)));
    EXPECT_TRUE(logged("the address book is full"));
}

// Each time limit, with what the players still there are told.
TEST_F(SmallRelay, ClosesWhatOutlivesItsTimeLimits) {
    connect(1);  // never asks for anything
    net::RoomCode waiting = host(2);
    pair(3, 4);
    pair(5, 6);  // kept busy below
    (void)waiting;
    // Four seconds pass: peer 1 is beyond its 3 s, while the room of 3 and 4 is still under its 5
    // s of idling. Peer 5 sends before each expire to keep its own room busy.
    for (int k = 0; k < 4; ++k) {
        now += 1'000;
        send(5, data({1}));
        table_.expire(now, out);
    }
    EXPECT_TRUE(hungUp(1, net::disconnectCode(Refusal::TimedOut)));
    EXPECT_TRUE(logged("refused client1: asked for no room in 3 s"));
    // Six seconds in, the silent pair is closed. Peer 2's room stays although it is as quiet,
    // since without a guest the longer wait applies.
    now += 2'000;
    send(5, data({1}));
    table_.expire(now, out);
    EXPECT_EQ(lastTo(3)->reason, uint8_t(net::LeaveReason::RoomIdle));
    EXPECT_EQ(lastTo(4)->reason, uint8_t(net::LeaveReason::RoomIdle));
    EXPECT_EQ(table_.rooms(), 2u);
    // At 21 s the wait of 20 s is over. The send must come before expire: the room of 5 and 6 has
    // been quiet for 15 s and would otherwise close as idle.
    now += 15'000;
    send(5, data({1}));
    table_.expire(now, out);
    EXPECT_EQ(lastTo(2)->reason, uint8_t(net::LeaveReason::WaitedTooLong));
    // One-second steps keep the room busy up to 66 s, so it is the lifetime of 60 s that ends it
    // and not idleness.
    for (int k = 0; k < 45; ++k) {
        now += 1'000;
        send(6, data({1}));
        table_.expire(now, out);
    }
    EXPECT_EQ(lastTo(5)->reason, uint8_t(net::LeaveReason::RoomLifetime));
    EXPECT_EQ(table_.rooms(), 0u);
    EXPECT_TRUE(logged("closed: room lifetime over"));
}

TEST_F(RelayTable, TellsTheOneWhoStaysWhyTheOtherWentAndShutsDownCleanly) {
    pair(1, 2);
    // The flag turns up as the reason in the message to peer 1 and as words in the log.
    table_.disconnected(2, /*timedOut=*/true, now, out);
    EXPECT_EQ(lastTo(1)->kind, RelayKind::PeerLeft);
    EXPECT_EQ(lastTo(1)->reason, uint8_t(net::LeaveReason::TimedOut));
    EXPECT_TRUE(logged("room #1 closed: timed out"));
    table_.disconnected(1, false, now, out);
    EXPECT_EQ(table_.peers(), 0u);

    pair(3, 4);
    connect(5);
    out.clear();
    table_.shutDown(out);
    for (PeerId peer : {3, 4})
        EXPECT_EQ(lastTo(peer)->reason, uint8_t(net::LeaveReason::ShuttingDown));
    // Peer 5 is in no room, so it gets a refusal where 3 and 4 get a leave reason; the three
    // hang-ups are one for each of them.
    EXPECT_EQ(lastTo(5)->reason, uint8_t(Refusal::ShuttingDown));
    EXPECT_EQ(out.hangUps.size(), 3u);
}

}  // namespace
}  // namespace relay::test
