#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {
namespace {

class ModeRulesWorld : public ::testing::Test, public GameWorld {
  protected:
    void enter(std::string_view scene, int twoPlayerKey) {
        store->setInt(keys::k2PMode, twoPlayerKey);
        world.registerScene(std::string(scene), [](eng::World&) {});
        ASSERT_TRUE(world.loadSceneNow(scene));
    }
};

// Which mode a scene is, and for how many: a mode's own scene decides whatever the campaign's
// switch says, except the duels, which have always taken it; every other scene is the campaign's.
TEST_F(ModeRulesWorld, TheSceneAndTheCampaignSwitchPickTheRow) {
    using K = CountdownKind;
    struct Row {
        std::string_view scene;
        int twoPlayerKey;
        K kind;
        bool twoPlayers;
    };
    const Row rows[] = {
        {"LVL_12", 0, K::Campaign, false},
        {"LVL_12", 1, K::Campaign2P, true},
        {"LVL_12", 7, K::Campaign, false},  // a damaged switch means one player
        {"FighterSandbox", 1, K::Campaign2P, true},
        {scenes::kGoldMine, 1, K::Bonus, false},
        {scenes::kDefence, 1, K::Defence, false},
        {scenes::kZombie, 1, K::Zombie, false},
        {scenes::kTwoPlayerZombie, 0, K::Zombie2P, true},
        {scenes::kTwoPlayerDuel, 0, K::Duel, false},
        {scenes::kTwoPlayerDuel, 1, K::Duel, true},
        {scenes::kMultiplayer, 0, K::Online, false},
        {scenes::kMultiplayer, 1, K::Online, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.scene << " with 2PMode " << r.twoPlayerKey);
        enter(r.scene, r.twoPlayerKey);
        EXPECT_EQ(activeRules(world).kind, r.kind) << activeRules(world).name;
        EXPECT_EQ(twoPlayerFight(world), r.twoPlayers);
        EXPECT_EQ(&rulesOfScene(r.scene, r.twoPlayerKey == 1), &activeRules(world));
    }
}

// Enemies move once a count-in of an enemy mode is over; a fight for one is opened only by a
// one-player mode's count-in, a fight for two by any.
TEST_F(ModeRulesWorld, EachCountInOpensTheEnemiesOfItsOwnSide) {
    for (int twoPlayerKey : {0, 1}) {
        enter("LVL_3", twoPlayerKey);
        for (const ModeRules& rules : modeRules()) {
            SCOPED_TRACE(::testing::Message() << rules.name << ", 2PMode " << twoPlayerKey);
            resetSharedFlags();
            EXPECT_FALSE(enemiesFight(world));
            match().fightOf(rules.kind) = true;
            bool opens = rules.enemies && (twoPlayerKey == 1 || rules.players == Players::One);
            EXPECT_EQ(enemiesFight(world), opens);
            EXPECT_EQ(anyEnemyFight(), rules.enemies);
            EXPECT_EQ(fightOn(&ModeRules::goldField), rules.kind == CountdownKind::Bonus);
        }
    }
}

// What the rows promise the fights: exactly one mode for each kind of arena, its own scene named
// once, and the duels' fighters never under enemy rules.
TEST(ModeRules, EveryModeHasOneRowAndOneScene) {
    std::set<std::string_view> scenesSeen;
    int withoutScene = 0;
    for (size_t k = 0; k < modeRules().size(); ++k) {
        const ModeRules& rules = modeRules()[k];
        SCOPED_TRACE(rules.name);
        EXPECT_EQ(size_t(rules.kind), k);
        EXPECT_EQ(&rulesOf(rules.kind), &rules);
        if (rules.scene.empty())
            ++withoutScene;
        else
            EXPECT_TRUE(scenesSeen.insert(rules.scene).second) << "claimed twice";
        EXPECT_FALSE(rules.duel && rules.enemies);
        EXPECT_TRUE(!rules.computerSide || rules.duel);
    }
    EXPECT_EQ(withoutScene, 2) << "the campaign, for one and for two";
}

}  // namespace
}  // namespace hf::test
