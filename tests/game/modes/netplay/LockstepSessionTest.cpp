#include <gtest/gtest.h>

#include "LockstepFixture.hpp"
#include "engine/Log.hpp"

namespace hf::test {
namespace {

using netplay::EndReason;
using netplay::Phase;

TEST_F(LockstepDuel, ACleanLinkPlaysToOneAgreedResultWithoutWaiting) {
    pair();
    run(5'000);
    ASSERT_EQ(host.session->endReason(), EndReason::Finished);
    ASSERT_EQ(guest.session->endReason(), EndReason::Finished);
    EXPECT_EQ(host.session->agreedWinner(), guest.session->agreedWinner());
    EXPECT_EQ(host.duel->hash(), guest.duel->hash());
    EXPECT_EQ(host.session->seed(), 77u);  // the host's seed, for both
    EXPECT_EQ(guest.session->seed(), 77u);
    EXPECT_EQ(guest.session->inputDelay(), 3);
    EXPECT_EQ(guest.session->friendHello().name, "Ann");
    EXPECT_EQ(host.session->friendHello().skin, 9);
    EXPECT_GT(host.session->stats().stepsRun, 300u);  // a fight, not an instant end
    EXPECT_GE(host.session->stats().hashesCompared, host.session->stats().stepsRun / 30 - 1);
    EXPECT_EQ(host.session->stats().stallTicks, 0u);
    EXPECT_EQ(guest.session->stats().stallTicks, 0u);
}

// A bad mobile link: 40 ms each way with 20 ms of jitter and one packet in twenty lost. The
// delay is chosen from the round trip, lost packets cost nothing (each repeats the last inputs)
// and the sides wait for each other seldom.
TEST_F(LockstepDuel, ALossyJitteryLinkStaysInStepAndSeldomWaits) {
    relay.setConditions({.delayMs = 40, .jitterMs = 20, .loss = 0.05});
    pair();
    run(8'000);
    ASSERT_EQ(host.session->endReason(), EndReason::Finished);
    ASSERT_EQ(guest.session->endReason(), EndReason::Finished);
    EXPECT_EQ(host.session->agreedWinner(), guest.session->agreedWinner());
    EXPECT_GE(host.session->inputDelay(), 4);
    EXPECT_LE(host.session->inputDelay(), 5);
    uint32_t rtt = host.session->stats().roundTrips.quantile(0.5);
    EXPECT_GE(rtt, 80u);
    EXPECT_LE(rtt, 120u);
    EXPECT_GT(guest.session->stats().inputPacketsLost, 0u);
    EXPECT_LE(stallShare(host), 0.02);
    EXPECT_LE(stallShare(guest), 0.02);
}

// Half a second of nothing getting through: more than eight packets in a row are lost, so
// the inputs the other side lacks are sent again from the first one it asks for.
TEST_F(LockstepDuel, WaitsThroughAnOutageAndCatchesUpFromWhatTheOtherSideLacks) {
    pair();
    bool sawWaiting = false;
    run(5'000, nullptr, [&](int k) {
        relay.cut(k >= 200 && k < 225);
        sawWaiting = sawWaiting || host.session->waiting() || guest.session->waiting();
    });
    EXPECT_TRUE(sawWaiting);
    EXPECT_EQ(host.session->endReason(), EndReason::Finished);
    EXPECT_EQ(guest.session->endReason(), EndReason::Finished);
    EXPECT_EQ(host.duel->hash(), guest.duel->hash());
}

// Every way a match ends early, and what each side then reads. Nobody reads Finished, so no
// side has a result to pay out.
TEST_F(LockstepDuel, EveryEarlyEndReachesBothSides) {
    struct Row {
        const char* what;
        std::function<void(LockstepPair&, int)> act;
        EndReason host, guest;
        int withinTicks;  // after the act
        const char* line;
    };
    const Row rows[] = {
        {"the guest quits", [](LockstepPair& t, int) { t.guest.session->quit(); },
         EndReason::FriendQuit, EndReason::QuitHere, 5, nullptr},
        {"the host's link closes", [](LockstepPair& t, int) { t.host.link->close(); },
         EndReason::ConnectionLost, EndReason::FriendLeft, 5, nullptr},
        {"the network is cut", [](LockstepPair& t, int) { t.relay.cut(); },
         EndReason::ConnectionLost, EndReason::ConnectionLost, 160,
         "online: nothing from the friend for"},
        {"the fights go out of step", [](LockstepPair& t, int) { t.guest.duel->nudge(); },
         EndReason::Desync, EndReason::Desync, 40, "online: the fights differ at step"},
        {"the host pauses too long",
         [](LockstepPair& t, int) { t.host.session->hold(true, t.now); }, EndReason::HeldTooLong,
         EndReason::HeldTooLong, 3'100, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LockstepPair t;
        t.pair();
        t.run(100);
        ASSERT_EQ(t.host.session->phase(), Phase::Running);
        eng::Log::clear();
        row.act(t, 0);
        int ticks = t.run(row.withinTicks + 5);
        EXPECT_LE(ticks, row.withinTicks + 1);
        EXPECT_EQ(t.host.session->endReason(), row.host);
        EXPECT_EQ(t.guest.session->endReason(), row.guest);
        EXPECT_FALSE(t.host.session->agreedWinner());
        EXPECT_FALSE(t.guest.session->agreedWinner());
        if (row.line) {
            EXPECT_TRUE(eng::Log::contains(row.line));
        }
    }
}

TEST_F(LockstepDuel, APauseHoldsBothSidesAndGoesOnWhereItStopped) {
    pair();
    run(100);
    uint32_t stepAtPause = host.session->nextStep();
    host.session->hold(true, now);
    run(50);
    EXPECT_EQ(host.session->phase(), Phase::Held);
    EXPECT_EQ(guest.session->phase(), Phase::Held);
    EXPECT_TRUE(guest.session->friendHolding());
    EXPECT_LE(host.session->nextStep(), stepAtPause + 6);  // what was in flight, no more
    EXPECT_GT(guest.session->stats().heldTicks, 40u);
    host.session->hold(false, now);
    run(5'000);
    EXPECT_EQ(host.session->endReason(), EndReason::Finished);
    EXPECT_EQ(guest.session->endReason(), EndReason::Finished);
}

TEST_F(LockstepDuel, TwoFightsThatEndDifferentlyPayNeither) {
    pair();
    run(100);
    // The guest's fight ends a step early, with its state otherwise the same.
    guest.session->finish(guest.session->nextStep() - 1, guest.duel->winner(), guest.duel->hash());
    run(200);
    EXPECT_EQ(host.session->endReason(), EndReason::ResultsDiffer);
    EXPECT_EQ(guest.session->endReason(), EndReason::ResultsDiffer);
}

TEST_F(LockstepDuel, AJoinThatFindsNoRoomEndsAtOnce) {
    auto link = relay.joinRoom("NOROOM");
    netplay::LockstepSession session(*link, {.role = netplay::Role::Guest});
    session.poll(now);
    EXPECT_EQ(session.endReason(), EndReason::LinkFailed);
}

TEST(InputDelay, ComesFromTheRoundTripWithinThreeToSixSteps) {
    struct Row {
        uint32_t median, high;
        int steps;
    };
    const Row rows[] = {{1, 2, 3},     {40, 60, 3},   {80, 100, 4},  {80, 140, 5},
                        {120, 140, 5}, {150, 200, 6}, {400, 900, 6}, {0, 0, 3}};
    for (const Row& r : rows)
        EXPECT_EQ(netplay::chooseInputDelay(r.median, r.high, 20), r.steps)
            << r.median << "/" << r.high;
}

}  // namespace
}  // namespace hf::test
