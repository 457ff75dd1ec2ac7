/*
 * Runs real links against a relay on the loopback interface and follows them from the first
 * connection to the reason they closed. A host gets a room code from the relay, a guest joins with
 * that code, and payloads flow once both ends are paired. Each wait names the links taking part
 * and the condition that ends it, and later steps rely on that condition. Each networked test
 * starts a relay of its own, so rooms do not carry over.
 */
#include <gtest/gtest.h>

#include "platform/net/EnetLink.hpp"
#include "support/LossyUdpProxy.hpp"
#include "support/MutedLog.hpp"
#include "support/RelayOnLoopback.hpp"

namespace hf::test {
namespace {

using plat::net::Delivery;
using plat::net::EnetLink;
using plat::net::LinkEnd;
using plat::net::LinkState;

// Lets a payload be written in place inside a test macro. The call's parentheses keep the commas
// of the braced list from splitting the macro's arguments.
std::vector<uint8_t> bytes(std::initializer_list<uint8_t> b) {
    return b;
}

TEST(RelayAddress, TakesAHostNameOrIPv4AndAPortAndNothingElse) {
    auto a = plat::net::parseRelayAddress("relay.example.invalid:7420");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, "relay.example.invalid");
    EXPECT_EQ(a->port, 7420);
    EXPECT_EQ(plat::net::parseRelayAddress("127.0.0.1:1")->port, 1);
    // Port 0 and 65536 lie just outside the accepted range of 1 to 65535. The port must be digits
    // to the end, so "74x" and "+7420" fail, though a lenient number parser would take a value
    // from either.
    for (const char* bad : {"", "relay", ":7420", "relay:", "relay:0", "relay:65536", "relay:74x",
                            "re lay:7420", "relay;rm:7420", "-relay:7420", "relay:+7420"})
        EXPECT_FALSE(plat::net::parseRelayAddress(bad)) << bad;
}

// Two links through the real relay: the host's code, the guest's join, data both ways in both
// deliveries, and the host told when its guest goes.
TEST(EnetLink, PairsThroughTheRelayAndCarriesDataBothWays) {
    MutedLog muted;
    RelayOnLoopback relay;
    ASSERT_TRUE(relay.running());
    std::unique_ptr<EnetLink> host = EnetLink::hostRoom(relay.address());
    // Waits for any state after Connecting, so a link that fails ends the wait at once and the
    // next check shows the state it reached.
    ASSERT_TRUE(pollUntil({host.get()}, [&] { return host->state() != LinkState::Connecting; }));
    ASSERT_EQ(host->state(), LinkState::WaitingForGuest);
    // The code is parsed again and dereferenced for the join, so the test must stop here if it is
    // malformed.
    ASSERT_TRUE(net::parseRoomCode(host->roomCode()));

    std::unique_ptr<EnetLink> guest =
        EnetLink::joinRoom(relay.address(), *net::parseRoomCode(host->roomCode()));
    ASSERT_TRUE(pollUntil({host.get(), guest.get()}, [&] {
        return host->state() == LinkState::Paired && guest->state() == LinkState::Paired;
    }));
    EXPECT_TRUE(host->send(bytes({1, 2, 3}), Delivery::Unsequenced));
    EXPECT_TRUE(host->send(bytes({4}), Delivery::Reliable));
    EXPECT_TRUE(guest->send(bytes({9, 9}), Delivery::Reliable));
    // One byte over the limit is refused by send itself. The host below then expects just the one
    // payload that was accepted.
    EXPECT_FALSE(
        guest->send(std::vector<uint8_t>(plat::net::maxPayloadBytes() + 1), Delivery::Unsequenced));
    std::vector<std::vector<uint8_t>> atGuest, atHost;
    std::vector<uint8_t> p;
    ASSERT_TRUE(pollUntil({host.get(), guest.get()}, [&] {
        while (guest->receive(p)) atGuest.push_back(p);
        while (host->receive(p)) atHost.push_back(p);
        // Both queues are emptied on each round, because the three payloads may arrive over
        // several rounds.
        return atGuest.size() == 2 && atHost.size() == 1;
    }));
    EXPECT_EQ(atHost[0], bytes({9, 9}));
    // An unsequenced payload may overtake the reliable one or fall behind it, so either place is
    // right.
    EXPECT_TRUE(atGuest[0] == bytes({1, 2, 3}) || atGuest[1] == bytes({1, 2, 3}));
    // Three bytes and one byte: the counter covers payloads only, not what the protocol adds.
    EXPECT_EQ(host->counters().bytesSent, 4u);
    EXPECT_EQ(guest->counters().packetsReceived, 2u);

    // The side that closes knows its reason at once. The host has to hear of it through the relay,
    // hence the wait below.
    guest->close();
    EXPECT_EQ(guest->end(), LinkEnd::ClosedHere);
    ASSERT_TRUE(pollUntil({host.get()}, [&] { return host->state() == LinkState::Closed; }));
    EXPECT_EQ(host->end(), LinkEnd::FriendLeft);
    EXPECT_TRUE(relay.logged("closed: left"));
}

TEST(EnetLink, EndsWithTheRelaysReasonOrAsUnreachable) {
    MutedLog muted;
    RelayOnLoopback relay;
    ASSERT_TRUE(relay.running());
    // The code is well formed, but no room has been opened on this relay yet, so the refusal must
    // come from the relay and not from the parser.
    std::unique_ptr<EnetLink> wrong =
        EnetLink::joinRoom(relay.address(), *net::parseRoomCode("ZZZZZZ"));
    ASSERT_TRUE(pollUntil({wrong.get()}, [&] { return wrong->state() == LinkState::Closed; }));
    EXPECT_EQ(wrong->end(), LinkEnd::NoSuchRoom);

    std::unique_ptr<EnetLink> host = EnetLink::hostRoom(relay.address());
    ASSERT_TRUE(pollUntil({host.get()}, [&] { return !host->roomCode().empty(); }));
    net::RoomCode code = *net::parseRoomCode(host->roomCode());
    std::unique_ptr<EnetLink> guest = EnetLink::joinRoom(relay.address(), code);
    ASSERT_TRUE(
        pollUntil({host.get(), guest.get()}, [&] { return guest->state() == LinkState::Paired; }));
    // The room already holds its host and guest, so the same valid code now gets a different
    // reason.
    std::unique_ptr<EnetLink> third = EnetLink::joinRoom(relay.address(), code);
    ASSERT_TRUE(pollUntil({third.get()}, [&] { return third->state() == LinkState::Closed; }));
    EXPECT_EQ(third->end(), LinkEnd::RoomFull);
}

// The last thing said before closing (a result, a quit) must reach the friend even when the
// packet carrying it is lost: the goodbye waits for it to be acknowledged.
TEST(EnetLink, LastWordsBeforeClosingSurviveALostPacket) {
    MutedLog muted;
    RelayOnLoopback relay;
    ASSERT_TRUE(relay.running());
    // Only the host goes through the proxy. The guest reaches the relay directly, so the loss can
    // strike nothing but the host's side.
    LossyUdpProxy proxy(relay.address().port);
    std::unique_ptr<EnetLink> host = EnetLink::hostRoom({"127.0.0.1", proxy.port()});
    ASSERT_TRUE(pollUntil({host.get()}, [&] { return !host->roomCode().empty(); }));
    std::unique_ptr<EnetLink> guest =
        EnetLink::joinRoom(relay.address(), *net::parseRoomCode(host->roomCode()));
    ASSERT_TRUE(pollUntil({host.get(), guest.get()}, [&] {
        return host->state() == LinkState::Paired && guest->state() == LinkState::Paired;
    }));
    // Set only after pairing, so that the loss does not hit the packets that open the room.
    proxy.dropFromClient(1);
    EXPECT_TRUE(host->send(bytes({7, 7, 7}), Delivery::Reliable));
    // Closes straight after the send, leaving no time for an acknowledgement in between.
    host->close();
    std::vector<uint8_t> got, p;
    ASSERT_TRUE(pollUntil(
        {host.get(), guest.get()},
        [&] {
            while (guest->receive(p)) got = p;
            // The host stays in the wait until it has finished draining, since the lost payload
            // has to be sent again after close. The guest's queue is read before its state, so a
            // payload that arrives along with the goodbye is still collected.
            return guest->state() == LinkState::Closed && !host->draining();
        },
        5000));
    // Proves that a packet really was lost; without it the test could pass on an undisturbed
    // connection.
    EXPECT_EQ(proxy.dropped(), 1);
    EXPECT_EQ(got, bytes({7, 7, 7}));
    EXPECT_EQ(guest->end(), LinkEnd::FriendLeft);
}

TEST(EnetLink, GivesUpWhereNoRelayAnswersOrTheAddressIsNoAddress) {
    MutedLog muted;
    plat::net::RelayAddress nowhere;
    {
        RelayOnLoopback gone;  // a port that was just free, and is again
        nowhere = gone.address();
    }
    // Nothing answers at this port, so the link has to give up by itself, and the wait is longer
    // to allow for that.
    std::unique_ptr<EnetLink> lost = EnetLink::hostRoom(nowhere);
    ASSERT_TRUE(pollUntil(
        {lost.get()}, [&] { return lost->state() == LinkState::Closed; }, 8000));
    EXPECT_EQ(lost->end(), LinkEnd::Unreachable);

    // An address that cannot be parsed closes the link before it is ever polled, with the same
    // reason as a silent relay.
    std::unique_ptr<EnetLink> bad = EnetLink::hostRoom({"no spaces allowed", 7420});
    EXPECT_EQ(bad->state(), LinkState::Closed);
    EXPECT_EQ(bad->end(), LinkEnd::Unreachable);
}

}  // namespace
}  // namespace hf::test
