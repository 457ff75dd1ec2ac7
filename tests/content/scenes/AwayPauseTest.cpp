// Looking away from a fight (focus lost, minimised, sent to the background) pauses it as the
// scene's pause control does, and coming back leaves it paused.
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

class AwayPause : public test::GameScene {
  protected:
    AwayPause() : GameScene(5) {}
    bool shown(std::string_view name) const {
        const eng::GameObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
};

struct Case {
    const char* scene;
    int twoPlayerCampaign;
    hf::CountdownKind kind;
    const char* controller;
    const char* panel;
};

const Case kFightScenes[] = {
    {"LVL_1", 0, hf::CountdownKind::Campaign, "UIPlayMode", "PausePanel"},
    {"LVL_1", 1, hf::CountdownKind::Campaign2P, "UIPlayMode", "PausePanel"},
    {"2PMode", 0, hf::CountdownKind::Duel, "InvUIMenu", "PausePanel"},
    {"ZombieMode", 0, hf::CountdownKind::Zombie, "InvModeUIMenu", "PausePanel"},
    {"2PModeZombie", 0, hf::CountdownKind::Zombie2P, "Zom2PModeUI", "PausePanel"},
    {"Multiplayer", 0, hf::CountdownKind::Online, "MPModeUI", "PanelPause"},
    {"DeffenceMode", 0, hf::CountdownKind::Defence, "DeffenceModeUI", "PausePanel"},
    {"GMMode", 0, hf::CountdownKind::Bonus, "BonusMenu", "PausePanel"},
};

TEST_F(AwayPause, EveryFightScenePausesWhileThePlayerIsAwayAndStaysPaused) {
    using AppEvent = eng::World::AppEvent;
    for (const Case& c : kFightScenes) {
        SCOPED_TRACE(std::string(c.scene) + (c.twoPlayerCampaign ? " for two" : ""));
        store->setInt(hf::keys::k2PMode, c.twoPlayerCampaign);
        world.loadSceneNow(c.scene);
        frames(2);

        // Away before the fight has begun: the pause control refuses, so nothing shows yet...
        world.deliverAppEvent(AppEvent::FocusLost);
        frames(1);
        EXPECT_FALSE(shown(c.panel));
        EXPECT_EQ(world.time().timeScale, 1);
        // ...but the fight is caught the moment it opens.
        hf::match().fightOf(c.kind) = true;
        frames(1);
        EXPECT_TRUE(shown(c.panel));
        EXPECT_EQ(world.time().timeScale, 0);

        world.deliverAppEvent(AppEvent::FocusGained);
        frames(5);
        EXPECT_TRUE(shown(c.panel)) << "back again, the player finds the fight paused";
        EXPECT_EQ(world.time().timeScale, 0);

        ASSERT_TRUE(eng::Handlers::invoke(std::string(c.controller) + ".Continue", world));
        frames(1);
        EXPECT_FALSE(shown(c.panel));
        EXPECT_EQ(world.time().timeScale, 1);

        // Sent to the background in the middle of the fight: paused at once.
        world.deliverAppEvent(AppEvent::Paused);
        EXPECT_TRUE(shown(c.panel));
        EXPECT_EQ(world.time().timeScale, 0);
        world.deliverAppEvent(AppEvent::Resumed);
        frames(2);
        EXPECT_TRUE(shown(c.panel));

        // Back in the game and out of the pause, focus coming and going no longer matters.
        ASSERT_TRUE(eng::Handlers::invoke(std::string(c.controller) + ".Continue", world));
        frames(2);
        EXPECT_FALSE(shown(c.panel));
        EXPECT_EQ(world.time().timeScale, 1);
    }
}

}  // namespace
}  // namespace content
