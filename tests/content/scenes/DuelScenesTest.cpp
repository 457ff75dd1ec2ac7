/*
 * Plays the "Multiplayer" scene with a fixed seed and checks the start of the fight, the approach
 * of the two sides and the strength of their joints. Each test loads the scene, presses the start
 * button and runs past a count-in of four seconds before it judges the fight. Where a bot is
 * needed, it is added before the load and survives it.
 */
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/campaign/MPCountDown.hpp"
#include "game/combat/FightBot.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/SharedFlags.hpp"
#include "support/GameWorld.hpp"

namespace content {
namespace {

class DuelScene : public ::testing::Test, public hf::test::GameWorld {
  protected:
    DuelScene() : GameWorld({.seed = 7}) {}

    // Runs before each test body, and so ahead of any scene load.
    void SetUp() override { registerAll(world); }
    void addBot() {
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);  // as the program makes it
        bot.addComponent<hf::FightBot>();
    }
    // A PlayerCount of 0 puts the player on side P1: head(true) is then "P1Head" and head(false)
    // "P2Head", and any other count swaps them. The result is dereferenced unchecked, so the scene
    // must be loaded.
    eng::GameObject& head(bool player) {
        bool p1IsPlayer = hf::match().online.PlayerCount == 0;
        return *world.find(player == p1IsPlayer ? "P1Head" : "P2Head");
    }
};

TEST_F(DuelScene, StartButtonOpensTheCountInAndTheFightFourSecondsLater) {
    world.loadSceneNow("Multiplayer");
    seconds(1);
    auto* stick = world.find("JoystickL")->getComponent<eng::Joystick>();
    EXPECT_FALSE(stick->enabled()) << "hidden until the fight";
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Online));
    ASSERT_TRUE(eng::clickButton(world, "StartButton"));
    seconds(3.9f);
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Online));
    seconds(0.3f);
    EXPECT_TRUE(hf::match().fightOf(hf::CountdownKind::Online));
    EXPECT_TRUE(stick->enabled());
    EXPECT_EQ(world.find("StartButton"), nullptr);
}

TEST_F(DuelScene, BotAndComputerCloseInOnEachOther) {
    addBot();
    world.loadSceneNow("Multiplayer");
    float start = distance(head(true).position(), head(false).position());
    ASSERT_TRUE(eng::clickButton(world, "StartButton"));
    seconds(4.1f);
    float closest = start;
    // Steps through six seconds and keeps the smallest gap, because the two may have moved apart
    // again by the end.
    for (int i = 0; i < 6 * 60; ++i) {
        seconds(1.0f / 60);
        closest = std::min(closest, distance(head(true).position(), head(false).position()));
    }
    EXPECT_GT(start, 7);
    EXPECT_LT(closest, 2.5f) << "the two sides meet within six seconds of fighting";
}

TEST_F(DuelScene, JointsHoldTogetherThroughAMinuteOfBotFighting) {
    addBot();
    world.loadSceneNow("Multiplayer");
    ASSERT_TRUE(eng::clickButton(world, "StartButton"));
    float worst = 0;
    // 64 seconds are the four of the count-in and a minute of fighting.
    for (int frame = 0; frame < 64 * 60; ++frame) {
        seconds(1.0f / 60);
        // The hinges are looked up anew in each frame, and those no longer joined are passed over,
        // since a limb that has come off would count as a huge gap.
        for (auto* hinge : world.findComponents<eng::HingeJoint>())
            if (hinge->isJoined()) worst = std::max(worst, hinge->anchorSeparation());
    }
    EXPECT_LT(worst, 0.05f);
}

}  // namespace
}  // namespace content
