/*
 * Plays campaign levels and checks when a dead enemy is counted and when the level is won. Enemies
 * either follow one another from registered templates or fight together as a group. The tests load
 * a level, open the fight with CloseToStart2, kill by setting Health to 0, and then let frames
 * pass so that the level's components notice. Results are read from the shared match state, from
 * the watcher or group, and from the money panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

// Keeps the lines made up of digits alone, so "2" stays and "2 left" goes. The test for empty
// lines is needed because all_of is true for an empty range.
std::vector<std::string> countLines(const std::vector<std::string>& lines) {
    std::vector<std::string> counts;
    for (const auto& l : lines)
        if (!l.empty() && std::all_of(l.begin(), l.end(), ::isdigit)) counts.push_back(l);
    return counts;
}

class SuccessiveEnemies : public LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        for (const char* t : {"E0", "E1", "E2"}) registerEnemyTemplate(t);
        store->setInt(keys::kSkin, 1);  // never drawn: "E1" is the player's skin
    }
    // The one living enemy of the level, after the frame in which it was spawned.
    EnemyHealth& current() {
        // Call this only while an enemy lives: the EXPECT records a failure but does not stop, so
        // front() would still run on an empty list.
        auto living = livingEnemies();
        EXPECT_EQ(living.size(), 1u);
        return *living.front();
    }
};

TEST_F(SuccessiveEnemies, EachDeathIsCountedOnceAndBringsTheNextUntilTheLastWins) {
    // No enemy is placed by hand here, so each one seen comes from the templates, and three deaths
    // are needed for the win.
    load({.enemies = 0,
          .maxAiCount = 3,
          .spawnTemplates = {"E0", "E1", "E2"},
          .spawnPoints = {{-4, 1}, {4, 1}, {0, 1}}});
    frames(30);
    ASSERT_EQ(livingEnemies().size(), 1u) << "the first enemy is there before the fight";
    EXPECT_EQ(current().gameObject().position(), (eng::Vec2{-4, 1}));
    // Drops what was logged during loading, so that the lines compared at the end belong to the
    // fight.
    eng::Log::takeSinceMark();
    level->CloseToStart2();
    for (int death = 1; death <= 3; ++death) {
        EXPECT_FALSE(match().level.isWin) << "before death " << death;
        current().Health = 0;
        frames(30);  // a redraw of the player's skin may hold the next one back a few frames
        EXPECT_EQ(hf::match().level.aiCount, death);
        if (death < 3) {
            // The spawn points are used in list order: the first enemy stood at {-4, 1}, the
            // second comes at {4, 1} and the third at {0, 1}.
            EXPECT_EQ(current().gameObject().position(),
                      death == 1 ? (eng::Vec2{4, 1}) : (eng::Vec2{0, 1}))
                << "at the spawn point of its turn";
            EXPECT_NE(current().gameObject().name(), "E1(Clone)");
        }
    }
    EXPECT_TRUE(match().level.isWin);
    EXPECT_TRUE(watcher->isWL);
    EXPECT_TRUE(livingEnemies().empty()) << "no enemy after the last";
    // A death counted twice would add a further number to the log, even if aiCount looked right
    // when it was read.
    EXPECT_EQ(countLines(eng::Log::takeSinceMark()), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(shown(level->PanelMoney));
}

TEST_F(SuccessiveEnemies, TheWinIsReportedOnceEvenIfTheWatcherRunsOn) {
    load({.enemies = 1, .maxAiCount = 1});
    level->CloseToStart2();
    enemies[0]->Health = 0;
    frames(3);
    ASSERT_TRUE(watcher->isWL);
    ASSERT_TRUE(shown(level->PanelMoney));
    // Resumed behind the result (the pause panel allows it): a second report would show the
    // money panel again.
    level->PanelMoney->setActive(false);
    world.time().timeScale = 1;
    frames(30);
    EXPECT_FALSE(shown(level->PanelMoney));
}

TEST_F(SuccessiveEnemies, NothingIsCountedBeforeTheFightStartsNorAnEnemyThatDiedBefore) {
    load({.enemies = 2, .maxAiCount = 2});
    enemies[0]->Health = 0;
    frames(5);
    EXPECT_EQ(hf::match().level.aiCount, 0);
    // The watcher's list stays empty until CloseToStart2 fills it with the enemies still living,
    // which is why the early death cannot be counted later.
    EXPECT_TRUE(watcher->Enemy.empty());
    level->CloseToStart2();
    EXPECT_EQ(watcher->Enemy.size(), 1u) << "the dead one lost its tag";
    frames(5);
    EXPECT_EQ(hf::match().level.aiCount, 0);
    enemies[1]->Health = 0;
    frames(3);
    EXPECT_EQ(hf::match().level.aiCount, 1);
    // One counted death out of a maxAiCount of 2 falls short of a win, although both enemies are
    // dead.
    EXPECT_FALSE(match().level.isWin) << "the early death never counts";
}

// With no other skin to draw, the level gets the player's own rather than no opponent at all.
TEST_F(SuccessiveEnemies, TheOnlyTemplateSpawnsEvenInThePlayersOwnSkin) {
    // Replaces the skin 1 stored by SetUp, so that the single template E0 is the player's own
    // skin.
    store->setInt(keys::kSkin, 0);
    load({.enemies = 0, .spawnTemplates = {"E0"}});
    frames(1);
    ASSERT_EQ(livingEnemies().size(), 1u);
    EXPECT_EQ(current().gameObject().name(), "E0(Clone)");
    EXPECT_FALSE(match().level.spawnEnemy) << "the request was taken";
    frames(20);
    EXPECT_EQ(livingEnemies().size(), 1u) << "one request, one enemy";
}

// --- A group fighting at once.

class EnemyGroup : public LevelWorld {};

TEST_F(EnemyGroup, IsWonOnlyWhenAllAreDeadHoweverLongOneHasLainDead) {
    load({.enemies = 3, .group = true});
    level->CloseToStart2();
    enemies[0]->Health = 0;
    // The first enemy lies dead for many frames before the next dies. If it were counted anew on
    // each of them, aiCount would be far above 2 below.
    seconds(2);
    enemies[2]->Health = 0;
    seconds(2);
    EXPECT_EQ(group->aiCount, 2);
    EXPECT_FALSE(match().level.isWin);
    enemies[1]->Health = 0;
    frames(3);
    EXPECT_TRUE(match().level.isWin);
    EXPECT_TRUE(group->isWL);
    EXPECT_TRUE(shown(level->PanelMoney));
}

TEST_F(EnemyGroup, ReportsNothingBeforeTheFightStartsThenCountsTheEarlierDead) {
    load({.enemies = 2, .group = true});
    for (EnemyHealth* e : enemies) e->Health = 0;
    seconds(1);
    // Unlike the watcher above, the group counts deaths before the fight opens; it is the win
    // alone that waits for CloseToStart2.
    EXPECT_EQ(group->aiCount, 2);
    EXPECT_FALSE(match().level.isWin);
    level->CloseToStart2();
    frames(3);
    EXPECT_TRUE(match().level.isWin);
}

// With no enemies, the dead and the total are both 0, so comparing the two alone would give a win
// at once.
TEST_F(EnemyGroup, AnEmptyGroupIsNotAWin) {
    load({.enemies = 0, .group = true});
    level->CloseToStart2();
    seconds(1);
    EXPECT_FALSE(match().level.isWin);
}

TEST_F(EnemyGroup, GetEnemyTakesEveryLivingEnemy) {
    load({.enemies = 3, .group = true});
    enemies[1]->Health = 0;
    frames(3);
    group->GetEnemy();
    EXPECT_EQ(group->Enemy.size(), 2u);
}

}  // namespace
}  // namespace hf::test
