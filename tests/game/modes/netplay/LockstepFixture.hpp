/*
 * Gives lockstep tests a match whose time moves only when the test says so. On each tick a side
 * polls its session, offers a scripted input and steps its duel if the session hands a step back,
 * then reports state hashes and the result to the session. The pair has to be opened before it is
 * run, since running uses both sessions at once.
 */
#pragma once
// Two sessions over the in-memory relay, each running its own toy fight, ticked together on
// the relay's clock one fixed step (20 ms) at a time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/modes/netplay/LockstepSession.hpp"
#include "platform/net/LoopbackRelay.hpp"
#include "support/MutedLog.hpp"
#include "support/ToyDuel.hpp"

namespace hf::test {

struct Duelist {
    std::unique_ptr<plat::net::PeerLink> link;
    // Built on the link above, so it is declared after it: members are destroyed in reverse order,
    // and the session goes before the link it uses.
    std::unique_ptr<netplay::LockstepSession> session;
    std::unique_ptr<ToyDuel> duel;
    int side = 0;

    void tick(uint64_t nowMs, uint32_t lastStep) {
        session->poll(nowMs);
        // The duel waits for the running phase because the seed is agreed by then: the guest is
        // set up with 5 but plays the host's 77.
        if (!duel && session->phase() == netplay::Phase::Running)
            duel = std::make_unique<ToyDuel>(session->seed(), lastStep);
        auto in = session->advance(ToyDuel::script(side, session->nextStep()), nowMs);
        // No step is due, for instance while the other side's inputs are lacking or the match is
        // held, so the duel stays where it is.
        if (!in) return;
        duel->step(*in);
        if (netplay::LockstepSession::isCheckpoint(in->step))
            session->checkpoint(in->step, duel->hash());
        if (duel->over()) session->finish(in->step, duel->winner(), duel->hash());
    }
};

struct LockstepPair {
    // Opens the room and joins it; the sessions start on the next ticks.
    void pair(netplay::SessionTiming timing = {}) {
        host.link = relay.hostRoom();
        // The guest needs the host's room code, so the room has to be opened first.
        guest.link = relay.joinRoom(host.link->roomCode());
        host.session = std::make_unique<netplay::LockstepSession>(
            *host.link, netplay::SessionConfig{.role = netplay::Role::Host,
                                               .seed = 77,
                                               .skin = 3,
                                               .name = "Ann",
                                               .timing = timing});
        guest.session = std::make_unique<netplay::LockstepSession>(
            *guest.link, netplay::SessionConfig{.role = netplay::Role::Guest,
                                                .seed = 5,
                                                .skin = 9,
                                                .name = "Bo",
                                                .timing = timing});
        guest.side = 1;
    }
    // Ticks both sides until `done` or `maxTicks`; `each` runs before every tick.
    int run(int maxTicks, std::function<bool()> done = nullptr,
            std::function<void(int)> each = nullptr) {
        // Returns the number of ticks run. It also stops when both sessions have ended, so a
        // caller can pass a generous limit.
        for (int k = 0; k < maxTicks; ++k) {
            if (each) each(k);
            // The relay's clock is set first, so that both sides tick at the same moment as the
            // relay.
            relay.setNow(now);
            host.tick(now, lastStep);
            guest.tick(now, lastStep);
            now += 20;
            if (done && done()) return k + 1;
            if (ended()) return k + 1;
        }
        return maxTicks;
    }
    bool ended() const {
        return host.session->phase() == netplay::Phase::Ended &&
               guest.session->phase() == netplay::Phase::Ended;
    }
    // The part of the ticks spent waiting: 2 stalls beside 98 steps give 0.02.
    double stallShare(const Duelist& d) const {
        const netplay::SessionStats& s = d.session->stats();
        return double(s.stallTicks) / double(s.stallTicks + s.stepsRun);
    }

    MutedLog muted;
    // Declared before the two sides so that it outlives the links it gave them.
    plat::net::LoopbackRelay relay{11};
    Duelist host, guest;
    uint64_t now = 1'000;
    uint32_t lastStep = 1'500;  // 30 s of fight
};

class LockstepDuel : public ::testing::Test, public LockstepPair {};

}  // namespace hf::test
