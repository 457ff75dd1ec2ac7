#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LockstepFixture.hpp"
#include "platform/net/EnetLink.hpp"
#include "support/RelayOnLoopback.hpp"

namespace hf::test {
namespace {

// The session over the real relay and ENet on the loopback, in real time: a short fight of the
// toy duel that both sides finish alike. What a bad network does is the namespace test's part.
TEST(LockstepOverRelay, ShortDuelFinishesAlikeOnBothSides) {
    MutedLog muted;
    RelayOnLoopback relay;
    ASSERT_TRUE(relay.running());
    Duelist host, guest;
    guest.side = 1;
    host.link = plat::net::EnetLink::hostRoom(relay.address());
    ASSERT_TRUE(pollUntil({host.link.get()}, [&] { return !host.link->roomCode().empty(); }));
    guest.link =
        plat::net::EnetLink::joinRoom(relay.address(), *net::parseRoomCode(host.link->roomCode()));
    host.session = std::make_unique<netplay::LockstepSession>(
        *host.link, netplay::SessionConfig{.role = netplay::Role::Host, .seed = 9});
    guest.session = std::make_unique<netplay::LockstepSession>(
        *guest.link, netplay::SessionConfig{.role = netplay::Role::Guest});
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    auto now = [&] {
        return uint64_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    for (int tick = 0; tick < 1'000; ++tick) {  // 20 s at most
        host.tick(now(), 150);
        guest.tick(now(), 150);
        if (host.session->phase() == netplay::Phase::Ended &&
            guest.session->phase() == netplay::Phase::Ended)
            break;
        std::this_thread::sleep_until(start + std::chrono::milliseconds(20 * (tick + 1)));
    }
    EXPECT_EQ(host.session->endReason(), netplay::EndReason::Finished);
    EXPECT_EQ(guest.session->endReason(), netplay::EndReason::Finished);
    ASSERT_TRUE(host.duel && guest.duel);
    EXPECT_EQ(host.duel->hash(), guest.duel->hash());
    EXPECT_EQ(guest.session->seed(), 9u);
    EXPECT_GE(host.session->stats().hashesCompared, 4u);
}

}  // namespace
}  // namespace hf::test
