#include <gtest/gtest.h>

#include <cmath>

#include "FighterFixture.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/online/MPCountDown.hpp"
#include "game/state/MatchState.hpp"

namespace hf::fighter_test {
namespace {

using content::FighterRig;
using content::Limb;
using eng::Vec2;

// The online duel with the player on side one: fighter two is the computer's. Its opponent is
// a bare marker named "P1Head" that the test places; nothing falls.
struct OnlineDuel : FighterWorld {
    FighterRig computer;
    eng::GameObject* target = nullptr;
    P2* script = nullptr;

    OnlineDuel() {
        enterScene(scenes::kMultiplayer);
        noGravity();
        match().online.PlayerCount = 0;
        computer = duelFighter(2, {0, 5});
        script = computer.root->getComponent<P2>();
        target = &world.create(std::string(names::kP1Head));
        match().p1Health = 100;
        match().fightOf(CountdownKind::Online) = true;
    }
    Vec2 head() const { return computer[Limb::Head]->position(); }
    // Keeps the marker `distance` away from the head, to its right.
    void holdTargetAt(float distance) { target->setPosition(head() + Vec2{distance, 0}); }
    // Frames with the marker held at a distance; true when the computer pushed in that time.
    bool pushesWhileHeldAt(float distance, float seconds) {
        bool pushed = false;
        for (int k = 0; k < int(seconds * 60 + 0.5f); ++k) {
            float before = momentum(computer).x;
            holdTargetAt(distance);
            frames(1);
            // Damping only ever shrinks the momentum; a push towards the marker grows it.
            if (momentum(computer).x > before + 1e-5f) pushed = true;
        }
        return pushed;
    }
};

TEST(FighterSteering, PausesWithinTwoUnitsAndResumesOnlyAtTwoOrMoreAfterASecond) {
    OnlineDuel duel;
    EXPECT_TRUE(duel.script->computerDriven());
    EXPECT_TRUE(duel.pushesWhileHeldAt(1.5f, 0.1f)) << "the first frame pushes";
    EXPECT_TRUE(duel.script->isKick);
    EXPECT_FALSE(duel.pushesWhileHeldAt(1.5f, 2.5f)) << "a pause ending close begins anew";

    // Moved away in the middle of a pause: it waits the pause out, then chases.
    OnlineDuel late;
    late.pushesWhileHeldAt(1.5f, 0.1f);
    ASSERT_TRUE(late.script->isKick);
    EXPECT_FALSE(late.pushesWhileHeldAt(3, 0.8f));
    EXPECT_TRUE(late.pushesWhileHeldAt(3, 0.4f));
    EXPECT_FALSE(late.script->isKick);
    EXPECT_EQ(late.script->i, 0);
}

TEST(FighterSteering, WaitsForTheCountInAndForBothFightersAlive) {
    struct Case {
        const char* what;
        bool fight;
        int oneHealth;
    };
    for (const Case& c :
         {Case{"count-in running", false, 100}, Case{"fighter one dead", true, 0}}) {
        SCOPED_TRACE(c.what);
        OnlineDuel duel;
        match().fightOf(CountdownKind::Online) = c.fight;
        match().p1Health = c.oneHealth;
        EXPECT_FALSE(duel.pushesWhileHeldAt(4, 0.5f));
    }
}

// One push from a computer fighter, compared with an identical fighter pushed by hand.
Vec2 firstPushMinusReference(Vec2 opponentOffset, bool spikesAbove, Vec2 expectedDirection) {
    OnlineDuel duel;
    FighterRig reference = duel.soloFighter({30, 5}, false);
    duel.target->setPosition(duel.head() + opponentOffset);
    if (spikesAbove) duel.solid(std::string(names::kShips), duel.head() + Vec2{0, 4}, {3, 0.5f});
    reference[Limb::Head]->getComponent<eng::Rigidbody>()->addForce(expectedDirection.normalized() *
                                                                    20);
    duel.frames(1);    // the computer's frame hook pushes; no physics step yet at 60 fps
    duel.untilStep();  // one step applies both pushes
    return momentum(duel.computer) - momentum(reference);
}

TEST(FighterSteering, SpikesOverheadPushAwayByTheTableOtherwiseItChases) {
    struct Case {
        const char* what;
        bool spikes;
        Vec2 opponent;
        Vec2 push;
    };
    const Case cases[] = {
        {"spikes, opponent up-right: down-left", true, {3, 3}, {-1, -1}},
        {"spikes, opponent down-right: down-left", true, {3, -2}, {-1, -1}},
        {"spikes, opponent up-left: down-left", true, {-3, 1}, {-1, -1}},
        {"spikes, opponent down-left: up-left", true, {-3, -3}, {-1, 1}},
        {"spikes, opponent straight right: right", true, {4, 0}, {1, 0}},
        {"no spikes: towards the opponent", false, {3, 1}, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 difference = firstPushMinusReference(c.opponent, c.spikes, c.push);
        EXPECT_LT(difference.length(), 1e-4f) << difference.x << ", " << difference.y;
    }
}

TEST(FighterSteering, ThePlayersSideIsNeverSteered) {
    OnlineDuel duel;
    match().online.PlayerCount = 1;  // the player now holds fighter two
    EXPECT_FALSE(duel.script->computerDriven());
    EXPECT_FALSE(duel.pushesWhileHeldAt(4, 0.5f));
    duel.input.setVirtualAxis("Horizontal", 1);  // the one joystick of the online duel
    EXPECT_TRUE(duel.pushesWhileHeldAt(4, 0.2f));
}

}  // namespace
}  // namespace hf::fighter_test
