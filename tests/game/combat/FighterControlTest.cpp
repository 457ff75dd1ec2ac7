/*
 * Pushes real fighter rigs through simulated keyboard and joystick axes and reads the result as
 * the summed momentum of their limbs, then lowers the shared match health and checks how the
 * bodies come apart. Momentum can stand for the push because the steering cases switch gravity
 * off, so a fighter without input stays at rest. The scene is entered before a fighter is built,
 * since the control scripts read the active scene. A health change shows only after physics has
 * stepped, hence the waits for a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FighterFixture.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/state/MatchState.hpp"

namespace hf::fighter_test {
namespace {

using content::FighterRig;
using eng::Vec2;

// Two fighters floating apart, without gravity: whatever moves them is the control.
struct Duel : FighterWorld {
    FighterRig one, two;
    Duel() {
        enterScene(scenes::kTwoPlayerDuel);
        noGravity();
        one = duelFighter(1, {-6, 5});
        two = duelFighter(2, {6, 5});
    }
};

TEST(FighterControl, BothFightersAnswerTheKeyboardEachJoystickOnlyItsOwn) {
    struct Case {
        const char* source;
        bool keyboard;  // the key arrows, else an on-screen joystick
        const char* axis;
        bool movesOne, movesTwo;
    };
    const Case cases[] = {
        {"arrow keys", true, "Horizontal", true, true},
        {"first joystick", false, "Horizontal", true, false},
        {"second joystick", false, "Horizontal2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new world for each row, so no momentum or held axis carries over from the row before.
        Duel duel;
        if (c.keyboard)
            duel.input.setScriptAxis(c.axis, 1);
        else
            duel.input.setVirtualAxis(c.axis, 1);
        duel.frames(30);
        float one = momentum(duel.one).x, two = momentum(duel.two).x;
        // Unpushed, it does not move at all.
        EXPECT_TRUE(c.movesOne ? one > 0.5f : std::fabs(one) < 1e-4f) << one;
        EXPECT_TRUE(c.movesTwo ? two > 0.5f : std::fabs(two) < 1e-4f) << two;
        if (c.movesOne && c.movesTwo) {
            // With equal mass and damping on both sides, momentum grows in proportion to the push:
            // 35 / 32 = 1.09375.
            EXPECT_NEAR(two / one, 35.0f / 32.0f, 1e-3f) << "fighter two is pushed 35 a unit";
        }
    }
}

// Momentum after half a second of a push, for a fighter with or without the booster.
struct Push {
    bool duelSide;  // fighter one of a duel, else the one-player fighter with `move`
    bool joystickToo;
    bool booster;
};

float pushed(const Push& p) {
    FighterWorld w;
    w.enterScene(scenes::kTwoPlayerDuel);
    w.noGravity();
    FighterRig rig = p.duelSide ? w.duelFighter(1, {0, 5}) : w.soloFighter({0, 5});
    match().boosters.speedActive = p.booster;
    w.input.setScriptAxis("Vertical", 1);
    if (p.joystickToo) w.input.setVirtualAxis("Vertical", 1);
    w.frames(30);
    return momentum(rig).y;
}

TEST(FighterControl, KeyboardAndJoystickPushOnceEachAndTheBoosterDoublesOnlyTheOneFighter) {
    float alone = pushed({false, false, false});
    // Guards the divisions below: a fighter that never moved would make the ratios meaningless.
    ASSERT_GT(alone, 0.5f);
    EXPECT_NEAR(pushed({false, true, false}) / alone, 2, 1e-3f) << "two sources, two pushes";
    EXPECT_NEAR(pushed({false, false, true}) / alone, 2, 1e-3f) << "the speed booster";
    float duelAlone = pushed({true, false, false});
    EXPECT_NEAR(duelAlone / alone, 1, 1e-3f) << "move's default speed is fighter one's 32";
    EXPECT_NEAR(pushed({true, false, true}) / duelAlone, 1, 1e-3f) << "P1 ignores the booster";
}

TEST(FighterControl, SpeedsAreSetAtCreationWhateverTheSceneSays) {
    Duel duel;
    auto* one = duel.one.root->getComponent<P1>();
    auto* two = duel.two.root->getComponent<P2>();
    EXPECT_EQ(one->Speed, 32);
    EXPECT_EQ(two->Speed, 35);
    EXPECT_EQ(match().p1Health, 100);
    EXPECT_EQ(match().p2Health, 100);
    EXPECT_EQ(one->_head.get(), duel.one[content::Limb::Head]);
    // Pins the order of Parts2: slot 9 holds the lower body, slot 1 the part named kHandDownLeft.
    EXPECT_EQ(one->Parts2[9].get(), duel.one[content::Limb::BodyDown]);
    EXPECT_EQ(two->Parts2[1]->name(), names::kHandDownLeft);
}

TEST(FighterDeath, DismantledOnceOnTheStepAfterHealthReachesZero) {
    FighterWorld w;
    w.enterScene(scenes::kMultiplayer);
    w.arena();
    FighterRig rig = w.duelFighter(1, {0, 1});
    auto* script = rig.root->getComponent<P1>();
    w.frames(10);

    // The lowest living value; together with the 0 below it fixes the boundary of death.
    match().p1Health = 1;
    w.untilStep();
    EXPECT_FALSE(script->isDead) << "1 is still alive";
    EXPECT_EQ(script->iHealth, 1);

    match().p1Health = 0;
    // Still whole right after the write: death is noticed in a physics step, not when the health
    // is stored.
    EXPECT_FALSE(script->isDead);
    EXPECT_TRUE(hinge(rig, content::Limb::Head).isJoined());
    w.untilStep();
    EXPECT_TRUE(script->isDead);
    EXPECT_EQ(script->iHealth, 0);
    EXPECT_TRUE(match().online.Win);
    // The upper body is not among Parts2, so its own hinge is checked separately and must stay
    // joined.
    for (auto& limb : script->Parts2)
        EXPECT_FALSE(limb->getComponent<eng::HingeJoint>()->isJoined()) << limb->name();
    EXPECT_TRUE(hinge(rig, content::Limb::BodyUp).isJoined()) << "the torso holds together";

    // Clearing the flag by hand makes a second report visible, and -20 gives the script a further
    // drop to react to.
    match().online.Win = false;
    match().p1Health = -20;
    w.seconds(1);
    EXPECT_FALSE(match().online.Win) << "reported once";
    EXPECT_LT(hinge(rig, content::Limb::BodyUp).anchorSeparation(), 0.05f);
}

TEST(FighterDeath, ADeadFighterTakesNoMorePushes) {
    FighterWorld w;
    w.enterScene(scenes::kTwoPlayerDuel);
    w.noGravity();
    FighterRig rig = w.duelFighter(2, {0, 5});
    // Set before the first frame, so the fighter never gets a living frame in which the held axis
    // could push it.
    match().p2Health = 0;
    w.input.setScriptAxis("Horizontal", 1);
    w.seconds(0.5f);
    EXPECT_NEAR(momentum(rig).length(), 0, 1e-4f);
}

}  // namespace
}  // namespace hf::fighter_test
