#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ZombieFixture.hpp"

namespace hf::test {
namespace {

class ZombieWatch : public ZombieWorld {};

TEST_F(ZombieWatch, OneSpawnPointPutsEveryZombieInOnePlaceNamedEnemy) {
    loadOnePlayer({.spawns = {{4, 2}}});
    kill(5);
    std::vector<EnemyHealth*> alive = living();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive.front()->gameObject().name(), "Enemy");
    EXPECT_EQ(alive.front()->gameObject().position(), eng::Vec2(4, 2));
    EXPECT_EQ(match().zombie.CountAIDes, 5);
}

TEST_F(ZombieWatch, SpawnPointsAreDrawnAtRandomFromAll) {
    loadOnePlayer({.spawns = {{-6, 1}, {0, 5}, {6, 1}}});
    std::set<std::pair<float, float>> seen;
    for (int k = 0; k < 30; ++k) {
        kill(1);
        eng::Vec2 p = living().front()->gameObject().position();
        seen.insert({p.x, p.y});
    }
    EXPECT_EQ(seen.size(), 3u);
}

// A kill is taken off the field, counted and replaced at once, so the number on the field holds;
// a replacement is watched from then on even while the first entry of the list lives.
TEST_F(ZombieWatch, EveryKillIsCountedOnceAndReplacedWhicheverZombieFalls) {
    loadOnePlayer({.placed = 2});
    ASSERT_EQ(living().size(), 3u);
    for (int k = 0; k < 6; ++k) {
        living().back()->Health = -3;  // never the first of the watched list
        frames(3);
        EXPECT_EQ(living().size(), 3u) << "kill " << k + 1;
    }
    EXPECT_EQ(match().zombie.CountAIDes, 6);
    EXPECT_EQ(world.findComponents<EnemyHealth>().size(), 3u) << "no dead one lies on the field";
}

TEST_F(ZombieWatch, AKillIsCountedOnceAlsoWhenAFrameRunsTwoPhysicsSteps) {
    loadOnePlayer();
    living().front()->Health = 0;
    frames(1, 0.05f);  // two physics steps of 0.02 s in one frame
    EXPECT_EQ(match().zombie.CountAIDes, 1);
    EXPECT_EQ(living().size(), 1u);
}

TEST_F(ZombieWatch, NewZombiesPushHarderAsTheScoreGrows) {
    const std::vector<ZombieSpeedStep> steps{{0, 20}, {2, 25}, {4, 31}};
    EXPECT_EQ(SpawnerAIInvMode::speedFor({}, 9), std::nullopt);
    EXPECT_EQ(SpawnerAIInvMode::speedFor({{3, 20}}, 2), std::nullopt);
    const std::pair<int, float> expected[] = {{0, 20}, {1, 20}, {2, 25},
                                              {3, 25}, {4, 31}, {50, 31}};
    for (auto [kills, speed] : expected)
        EXPECT_EQ(SpawnerAIInvMode::speedFor(steps, kills), speed) << kills << " kills";

    loadOnePlayer({.spawns = {{4, 2}}, .steps = steps});
    EXPECT_EQ(living().front()->gameObject().getComponent<AI>()->speed, 20);
    kill(2);
    EXPECT_EQ(living().front()->gameObject().getComponent<AI>()->speed, 25);
    kill(2);
    EXPECT_EQ(living().front()->gameObject().getComponent<AI>()->speed, 31);
}

TEST_F(ZombieWatch, ASpawnerWithoutSpawnPointsSpawnsNothingAndSaysSo) {
    eng::Log::clear();
    loadOnePlayer({.spawns = {}});
    EXPECT_TRUE(living().empty());
    EXPECT_TRUE(eng::Log::contains("no spawn point"));
}

// "2PMode" is the campaign's switch: each kill counts for the game of the scene it happens in,
// and the coins follow the counter that moved.
TEST_F(ZombieWatch, KillsCountForTheGameOfTheSceneWhateverTheCampaignSwitch) {
    struct Case {
        bool twoPlayerScene;
        int stored2PMode;
    };
    for (Case c : {Case{false, 0}, Case{false, 1}, Case{true, 0}, Case{true, 1}}) {
        SCOPED_TRACE(::testing::Message() << (c.twoPlayerScene ? "2PModeZombie" : "ZombieMode")
                                          << ", 2PMode " << c.stored2PMode);
        store->setInt(keys::k2PMode, c.stored2PMode);
        store->setInt(keys::kMoney, 0);
        if (c.twoPlayerScene) {
            loadTwoPlayers({.winMoney = 50});
            game2->CloseToStart();
        } else {
            loadOnePlayer();
        }
        kill(3);
        EXPECT_EQ(match().zombie.CountAIDes, c.twoPlayerScene ? 0 : 3);
        EXPECT_EQ(match().zombie2P.CountAIDes, c.twoPlayerScene ? 3 : 0);
        if (c.twoPlayerScene) {
            match().p1Health = 0;
        } else {
            player->iHealth = 0;
        }
        frames(3);
        EXPECT_EQ(store->getInt(keys::kMoney), c.twoPlayerScene ? 150 : 300);
        match().zombie.CountAIDes = match().zombie2P.CountAIDes = 0;
        match().p1Health = match().p2Health = 100;
    }
}

}  // namespace
}  // namespace hf::test
