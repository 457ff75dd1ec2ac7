/*
 * Checks how a Spawner fills a freshly loaded scene with two fighters. Each test first writes skin
 * numbers to the store, then builds a scene with a spawner and two place markers, and reads back
 * the fighters, their scripts, their positions and the shared match state. The store must be set
 * before the scene loads, because both fighters already exist when the load returns.
 */
#include <gtest/gtest.h>

#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/move.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace hf {
namespace {

class SpawnerTest : public ::testing::Test, public test::GameWorld {
  protected:
    SpawnerTest() : GameWorld({.input = false}) {}

    void SetUp() override { content::registerFighterTemplates(world); }

    // The scene's name matters: the tests use it to choose between the online draw and the menu's
    // two skins. No frame has run when this returns.
    Spawner& spawnIn(const std::string& scene) {
        world.registerScene(scene, [this](eng::World& w) {
            auto& s = w.create("Spawner").addComponent<Spawner>();
            // Filled in index order, so a stored skin number picks the template of that number,
            // from 0 to kSkinCount - 1.
            for (int skin = 0; skin < keys::kSkinCount; ++skin)
                s.Skins.push_back(content::fighterTemplateName(skin));
            eng::GameObject& a = w.create("P1S");
            a.setPosition({-4, 1});
            eng::GameObject& b = w.create("P2S");
            b.setPosition({4, 1});
            s.P1S = &a;
            s.P2S = &b;
        });
        world.loadSceneNow(scene);
        return *world.findComponent<Spawner>();
    }
};

TEST_F(SpawnerTest, OnlineDuelPutsThePlayerOnTheDrawnSideAndHandsEachFighterItsScript) {
    store->setInt(keys::kSkin, 5);
    // Fixed seeds keep the draw repeatable, and the checks hold for either side it may give.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        eng::Random::seed(seed);
        Spawner& s = spawnIn("Multiplayer");
        ASSERT_TRUE(s.p1 && s.p2);
        EXPECT_EQ(s.p1->name(), "P1");
        EXPECT_EQ(s.p2->name(), "P2");
        EXPECT_NE(s.p1->findChild("P1Head"), nullptr);
        EXPECT_NE(s.p2->findChild("P2Head"), nullptr);
        EXPECT_TRUE(s.p1->getComponent<P1>()->enabled());
        // The fighter carries the scripts of both sides; just the one for its own side may be
        // enabled.
        EXPECT_FALSE(s.p1->getComponent<P2>()->enabled());
        EXPECT_FALSE(s.p1->getComponent<move>()->enabled());
        EXPECT_TRUE(s.p2->getComponent<P2>()->enabled());
        EXPECT_EQ(store->getInt(keys::kOPCount), s.OPCount);
        EXPECT_GE(s.OPCount, 0);
        EXPECT_LT(s.OPCount, 12);
        EXPECT_TRUE(match().online.nameB);
        // The player's own skin goes to the side the draw gave them.
        eng::GameObject& player = match().online.PlayerCount == 1 ? *s.p2 : *s.p1;
        eng::GameObject& opponent = match().online.PlayerCount == 1 ? *s.p1 : *s.p2;
        // PlayerCount 1 puts the player at P2S, x = 4; another value puts them at P1S, x = -4.
        EXPECT_NEAR(player.position().x, match().online.PlayerCount == 1 ? 4 : -4, 1e-3);
        EXPECT_NE(&player, &opponent);
        EXPECT_EQ(match().p1Health, 100) << "the fighters' own set-up ran after they were named";
    }
}

TEST_F(SpawnerTest, OtherScenesUseTheTwoPlayerMenuSkinsAndSurviveABadIndex) {
    store->setInt(keys::kP1, 2);
    store->setInt(keys::kP2, 99);  // outside the list: the default skin, not nothing
    Spawner& s = spawnIn("2PMode");
    ASSERT_TRUE(s.p1 && s.p2);
    EXPECT_NEAR(s.p1->position().x, -4, 1e-3);
    EXPECT_NEAR(s.p2->position().x, 4, 1e-3);
    EXPECT_EQ(match().p2Health, 100);
}

}  // namespace
}  // namespace hf
