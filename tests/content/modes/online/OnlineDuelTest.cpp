/*
 * Plays online fights in the "Multiplayer" scene on simulated time and checks the count-in, the
 * name labels, the way out when the network goes, and how bot and computer fight. The tests load
 * the scene and step frames or seconds, most of them after pressReadyOnline(), then read
 * hf::match() or objects found by name. Which side the player gets is settled by the load, so
 * helpers look up PlayerCount and the scene's objects at each call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/modes/online/OpponentNames.hpp"
#include "content/scenes/SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/FightBot.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

class OnlineDuel : public test::GameScene {
  protected:
    OnlineDuel() : GameScene(7) {}

    // Called before the scene is loaded, so the bot has to outlive that load to be there for the
    // fight.
    void addBot() {
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);  // as the program makes it
        bot.addComponent<hf::FightBot>();
    }
    eng::GameObject& head(bool player) {
        // PlayerCount 0 puts the player on P1. With PlayerCount 1, head(true) compares true with
        // false and gives P2Head, while head(false) compares equal and gives P1Head.
        bool p1IsPlayer = hf::match().online.PlayerCount == 0;
        return *world.find(player == p1IsPlayer ? "P1Head" : "P2Head");
    }
    hf::MPModeUI& controller() { return *world.findComponent<hf::MPModeUI>(); }
    std::string label(const char* name) {
        return world.find(name)->getComponent<eng::Text>()->text;
    }
};

TEST_F(OnlineDuel, ReadyOpensTheCountInAndTheFightFourSecondsLater) {
    world.loadSceneNow("Multiplayer");
    ASSERT_TRUE(pressReadyOnline());
    seconds(1);
    // The stick on the side the "Joy" setting asks for, the left one by default.
    auto* stick = world.find("JoystickL")->getComponent<eng::Joystick>();
    EXPECT_FALSE(stick->enabled()) << "hidden until the fight";
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Online));
    // That makes 3.9 s since the press, just short of the count-in; the next step brings it to 4.2
    // s, just past it.
    seconds(2.9f);
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Online));
    seconds(0.3f);
    EXPECT_TRUE(hf::match().fightOf(hf::CountdownKind::Online));
    EXPECT_TRUE(stick->enabled());
    EXPECT_EQ(world.find("PanelReady"), nullptr);
}

TEST_F(OnlineDuel, TheSidesAreNamedAfterTheSpawnerHasDealtThem) {
    for (const char* stored : {"", "  Вася\t ", "Knödelkönig"}) {
        SCOPED_TRACE(stored);
        store->setString(hf::keys::kMyName, stored);
        world.loadSceneNow("Multiplayer");
        frames(1);
        hf::MPModeUI& online = controller();
        bool playerIsP1 = hf::match().online.PlayerCount == 0;
        std::string expected = *stored ? hf::storedPlayerName(world) : "Ты";
        EXPECT_EQ(label(playerIsP1 ? "Name1" : "Name2"), expected);
        std::string opponent = label(playerIsP1 ? "Name2" : "Name1");
        // NameCount is the index of the dealt name in Names, so the label has to show that very
        // entry.
        EXPECT_EQ(opponent, online.Names[size_t(online.NameCount)]);
        EXPECT_EQ(label("OpponentName"), opponent);
        EXPECT_GE(online.Names.size(), 120u);
    }
    EXPECT_EQ(hf::storedPlayerName(world), "Knödelkönig");
}

TEST_F(OnlineDuel, LosingTheNetworkLeavesForTheHubFromAnyState) {
    // A one-object hub gives the way out a scene to load.
    world.registerScene("Menu", [](eng::World& w) { w.create("Hub"); });
    // The first pass loses the network while the ready panel waits, the second 6 s after the
    // press, when the fight is under way.
    for (int readyFirst : {0, 1}) {
        // Set back to 1 on each pass, so that 2 afterwards means this exit was counted exactly
        // once.
        store->setInt(hf::keys::kAdsCount, 1);
        world.loadSceneNow("Multiplayer");
        if (readyFirst) {
            ASSERT_TRUE(pressReadyOnline());
        }
        seconds(readyFirst ? 6.0f : 0.5f);
        EXPECT_EQ(world.activeScene(), "Multiplayer");
        network->set(plat::device::Reachability::NotReachable);
        frames(1);
        EXPECT_EQ(world.activeScene(), "Menu");
        EXPECT_EQ(store->getInt(hf::keys::kAdsCount), 2);
        // Back online before the next pass loads the scene, which would otherwise start without a
        // network.
        network->set(plat::device::Reachability::ViaCarrierDataNetwork);
    }
}

TEST_F(OnlineDuel, BotAndComputerCloseInOnEachOther) {
    addBot();
    world.loadSceneNow("Multiplayer");
    float start = distance(head(true).position(), head(false).position());
    ASSERT_TRUE(pressReadyOnline());
    seconds(4.1f);
    float closest = start;
    for (int i = 0; i < 6 * 60; ++i) {
        frame();
        closest = std::min(closest, distance(head(true).position(), head(false).position()));
    }
    // The sides must start well apart, or coming within 2.5 would prove nothing.
    EXPECT_GT(start, 7);
    EXPECT_LT(closest, 2.5f) << "the two sides meet within six seconds of fighting";
}

TEST_F(OnlineDuel, JointsHoldTogetherThroughAMinuteOfBotFighting) {
    addBot();
    world.loadSceneNow("Multiplayer");
    ASSERT_TRUE(pressReadyOnline());
    float worst = 0;
    // 64 s from the press: about four go to the count-in, which leaves a minute of fighting.
    for (int i = 0; i < 64 * 60; ++i) {
        frame();
        for (auto* hinge : world.findComponents<eng::HingeJoint>())
            if (hinge->isJoined()) worst = std::max(worst, hinge->anchorSeparation());
    }
    EXPECT_LT(worst, 0.05f);
}

}  // namespace
}  // namespace content
