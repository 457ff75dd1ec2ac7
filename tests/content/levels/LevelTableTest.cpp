/*
 * Checks how the level table is read from JSON and turned into scenes, first on the campaign file
 * the game ships and then on small tables built in memory or in a temporary file. The fixtures
 * keep the log off stderr and empty it before each test, so a test can compare what was logged
 * with what it expects. ShippedCampaign loads the default table and registers all content in a
 * world, then checks order, prizes, names and difficulty across the rows. The later tests start
 * from one good row, change a piece of its text and look at which rows are left, where their way
 * on leads and which place in the file the log names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/Content.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/frontend/Translations.hpp"

namespace content {
namespace {

class LevelTableTest : public ::testing::Test {
  protected:
    // The lines logged before the test are taken and dropped here, so that errors() later returns
    // only what this test caused.
    void SetUp() override {
        eng::Log::setEchoToStderr(false);
        eng::Log::takeSinceMark();
    }
    void TearDown() override { eng::Log::setEchoToStderr(true); }
    // Joins the lines logged since the last take and takes them off, so a second call returns only
    // newer ones. A test that searches the same lines twice has to keep the string.
    static std::string errors() {
        std::string all;
        for (const auto& l : eng::Log::takeSinceMark()) all += l + "\n";
        return all;
    }
};

// --- The shipped campaign: fifty levels in five sets of ten.

class ShippedCampaign : public LevelTableTest {
  protected:
    // The base SetUp must run first: it empties the log, and what loading and registering write
    // after it is what the first test expects to be empty.
    void SetUp() override {
        LevelTableTest::SetUp();
        table = LevelTable::fromFile(LevelTable::defaultFile());
        registerAll(world);
    }
    // What a template brings into a fight: the push on its head and how big it is.
    struct Opponent {
        float speed = 0, size = 0;
        int health = 0;
    };
    // Finds a template's figures by putting one instance into the world, reading its components
    // and destroying it again. The result is kept by name, since the same templates come back in
    // many levels. A missing component leaves its figure at 0.
    Opponent opponent(const std::string& name) {
        if (auto seen = opponents.find(name); seen != opponents.end()) return seen->second;
        // The entry goes into the map before the template is tried, so a name that can't be
        // instantiated is remembered as all zeros. The health check of 100 then fails for it. The
        // reference stays good because a std::map doesn't move its elements.
        Opponent& o = opponents[name];
        eng::GameObject* root = world.instantiate(name, {0, 1});
        if (!root) return o;
        if (auto* ai = root->getComponent<hf::AI>()) o.speed = ai->speed;
        if (auto* health = root->getComponent<hf::EnemyHealth>()) o.health = health->Health;
        o.size = root->lossyScale().y;
        world.destroy(root);
        return o;
    }

    LevelTable table;
    eng::World world;
    // Filled by opponent() on first use. Each test gets a fresh fixture, so nothing is carried
    // from one test to the next.
    std::map<std::string, Opponent> opponents;
};

// Set and level follow from the scene number alone. Scene 10 gives (10 - 1) / 10 + 1 = set 1 and 9
// % 10 + 1 = level 10, and scene 11 gives set 2, level 1. Moving a row in the file therefore
// breaks its numbers as well as the chain of next scenes.
TEST_F(ShippedCampaign, HoldsFiftyLevelsInOrderEachLeadingToTheNext) {
    EXPECT_EQ(errors(), "");
    // Has to stop the test on a wrong count, since the loop below indexes fifty rows.
    ASSERT_EQ(table.rows.size(), 50u);
    for (size_t k = 0; k < 50; ++k) {
        const LevelRow& r = table.rows[k];
        const int n = int(k) + 1;
        SCOPED_TRACE(levelSceneName(n));
        EXPECT_EQ(r.scene, n);
        EXPECT_EQ(r.set, (n - 1) / 10 + 1);
        EXPECT_EQ(r.level, (n - 1) % 10 + 1);
        // Scene 50 has no level after it, so its way on must be the campaign's end scene.
        EXPECT_EQ(r.next, n < 50 ? levelSceneName(n + 1) : std::string(kCampaignEndScene));
        EXPECT_TRUE(world.hasScene(levelSceneName(n)));
        EXPECT_TRUE(world.hasScene(r.next)) << r.next;
        if (k > 0) {
            EXPECT_GT(r.prize, table.rows[k - 1].prize) << "the prize grows";
        }
    }
    EXPECT_EQ(world.sceneNames()[1], kLevelSelectScene)
        << "the end of the campaign leads back to build index 1";
}

// The prizes pay about 150 to 200 coins a minute of play, as bench/economy measures it with the
// bot: a chapter's prizes follow the minutes it takes to win through it (its fights and its
// losses), so that the modes pay in the same coin and the shop takes 8 to 15 hours. New fights
// or a new curve move these minutes: measure again before moving a band.
TEST_F(ShippedCampaign, EachChapterPaysInsideItsBand) {
    // The sum of a chapter's ten prizes, both ends included. Chapter 4's 6400 to 8100 comes to 640
    // to 810 coins a level on average.
    struct Band {
        int lo, hi;
    };
    const std::map<int, Band> bands = {{1, {2200, 2800}},
                                       {2, {2300, 2900}},
                                       {3, {2450, 3050}},
                                       {4, {6400, 8100}},
                                       {5, {8600, 10900}}};
    std::map<int, int> paid;
    for (const LevelRow& r : table.rows) paid[r.set] += r.prize;
    // With equal sizes, a row in a chapter without a band can't hide: its chapter would take the
    // place of a real one, whose paid[set] would then read 0 and fail the lower bound.
    ASSERT_EQ(paid.size(), bands.size());
    for (auto& [set, band] : bands) {
        EXPECT_GE(paid[set], band.lo) << "chapter " << set;
        EXPECT_LE(paid[set], band.hi) << "chapter " << set;
    }
}

// A wrong template name or a text missing in one language is reported with the level's scene name
// and the name or id at fault, and the loop goes on, so one run lists them all.
TEST_F(ShippedCampaign, NamesOnlyTemplatesAndTextsThatExist) {
    const hf::Translations texts = hf::Translations::fromFile(hf::Translations::defaultFile());
    for (const LevelRow& r : table.rows) {
        SCOPED_TRACE(levelSceneName(r.scene));
        for (const std::string& t : r.templates) EXPECT_TRUE(world.hasTemplate(t)) << t;
        for (const LevelProp& p : r.props)
            EXPECT_TRUE(world.hasTemplate(p.templateName)) << p.templateName;
        for (const std::string& id : {r.titleId, r.taskId})
            for (int language = 0; language < hf::kLanguageCount; ++language)
                EXPECT_NE(texts.exact(id, language), nullptr) << id << " / " << language;
    }
}

// First each set must keep to a single background, then the five backgrounds must differ. Two sets
// sharing one would leave only four entries in worlds.
TEST_F(ShippedCampaign, EverySetHasItsOwnWorld) {
    std::map<int, std::set<int>> backgrounds;
    for (const LevelRow& r : table.rows) backgrounds[r.set].insert(r.background);
    std::set<int> worlds;
    for (auto& [set, used] : backgrounds) {
        // Stops the test before *used.begin() is taken as the set's one background.
        ASSERT_EQ(used.size(), 1u) << "set " << set << " keeps one world";
        EXPECT_GE(*used.begin(), 0) << "its own, not the player's background setting";
        worlds.insert(*used.begin());
    }
    EXPECT_EQ(worlds.size(), 5u);
}

// The names are gathered over all fifty levels, so taking a template out of one level matters only
// if that was its last use.
TEST_F(ShippedCampaign, UsesEveryHazardPickupAndMover) {
    std::set<std::string> used;
    for (const LevelRow& r : table.rows)
        for (const LevelProp& p : r.props) used.insert(p.templateName);
    for (const char* t : {"LaserEmitter", "ShockPost", "Spikes", "SpikesAll", "Bouncer",
                          "BorderLayouts", "SwingRing", "Mover", "Coin", "HealthPickup", "Bumper"})
        EXPECT_TRUE(used.count(t)) << t;
}

// Set by set the opponents push harder and come in greater numbers, among more hazards, while
// their health stays 100; the tenth level of every set is a boss fight.
TEST_F(ShippedCampaign, GrowsHarderSetBySetWithABossAtTheEndOfEach) {
    // Only these count as hazards in the growth check. Coins and health pickups don't, and neither
    // do ShockPost and Bouncer, so adding those to a set leaves its figure unchanged.
    const std::set<std::string> hazards = {"LaserEmitter", "Spikes", "SpikesAll",    "SwingRing",
                                           "Bumper",       "Mover",  "BorderLayouts"};
    // Starting from 0 means set 1 must already have a successive level with an opponent whose
    // speed is above 0, because the speed has to rise strictly.
    float lastSpeed = 0, lastEnemies = 0, lastHazards = 0;
    for (int set = 1; set <= 5; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        float speed = 0, enemies = 0, props = 0;
        for (const LevelRow& r : table.rows) {
            if (r.set != set) continue;
            for (const std::string& t : r.templates) {
                Opponent o = opponent(t);
                EXPECT_EQ(o.health, 100) << t;
                // Only the successive levels set the pace. A group's speed is left out, so a slow
                // or fast boss fight doesn't change the comparison between sets.
                if (r.arrival == EnemyArrival::Successive) speed = std::max(speed, o.speed);
            }
            // Divided by the ten levels of a set, this adds up to the average number of enemies a
            // level: ten levels of 3 enemies give 3.
            enemies += float(r.count) / 10;
            // count() is 0 or 1 here, so each hazard adds 0.1 and the sum is the average number of
            // hazards a level.
            for (const LevelProp& p : r.props) props += hazards.count(p.templateName) / 10.0f;
            if (r.level != 10) continue;
            bool big = false;
            // A boss level has an opponent scaled above 1.2, or else more than two opponents at
            // once.
            for (const std::string& t : r.templates) big = big || opponent(t).size > 1.2f;
            EXPECT_TRUE(big || r.count > 2) << "the boss level";
            EXPECT_EQ(r.arrival, EnemyArrival::Group);
        }
        // Speed must rise from set to set, while the averages of enemies and hazards may also stay
        // equal.
        EXPECT_GT(speed, lastSpeed);
        EXPECT_GE(enemies, lastEnemies);
        EXPECT_GE(props, lastHazards);
        lastSpeed = speed, lastEnemies = enemies, lastHazards = props;
    }
}

// The first prop gives only its template and place, the second all the fields. Neither the missing
// path and turn nor the row's missing "next" may log anything.
TEST_F(LevelTableTest, PropsKeepTheirTemplatePlaceTurnAndPath) {
    LevelTable t = LevelTable::fromJson(
        R"({"version": 1, "levels": [{"set": 1, "level": 4, "scene": 4, "title": "t", "task": "k",
          "enemies": {"arrive": "successive", "count": 1, "templates": "skins", "spawns": [[3, 1]]},
          "watcher": "WinLose", "prize": 50,
          "props": [{"template": "Spikes", "at": [2, 0]},
                    {"template": "Mover", "at": [0, 3], "rotation": 90,
                     "path": [[0, 3], [4, 3]], "speed": 1.5}]}]})",
        "props.json");
    EXPECT_EQ(errors(), "");
    ASSERT_EQ(t.rows.size(), 1u);
    const auto& props = t.rows[0].props;
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].templateName, "Spikes");
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(props[0].at, (eng::Vec2{2, 0}));
    EXPECT_TRUE(props[0].path.empty());
    EXPECT_EQ(props[1].rotation, 90);
    EXPECT_EQ(props[1].path.size(), 2u);
    EXPECT_EQ(props[1].path[1], (eng::Vec2{4, 3}));
    EXPECT_FLOAT_EQ(props[1].speed, 1.5f);
}

// A row that works, to be broken one field at a time.
constexpr const char* kGood = R"({"set": 1, "level": 4, "scene": 4, "title": "t", "task": "k",
  "enemies": {"arrive": "successive", "count": 2, "templates": "skins", "spawns": [[3, 1]]},
  "watcher": "WinLose", "prize": 50, "next": "LVL_5"})";

std::string table(const std::string& rows, int version = 1) {
    return "{\"version\": " + std::to_string(version) + ", \"levels\": [" + rows + "]}";
}

// Replaces the first match only and works on a copy, so kGood stays as it is and calls can be
// nested to change several fields. The expectation catches a case whose text no longer occurs in
// kGood and would otherwise test nothing.
std::string with(std::string row, const std::string& from, const std::string& to) {
    size_t at = row.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return row.replace(at, from.size(), to);
}

struct BrokenCase {
    const char* name;
    std::string json;
    // How many rows must survive. A case with one broken row expects 0, and 1 where a good row
    // stands beside it or the fault costs only the way on.
    size_t rows;
    const char* logged;  // a part of the error line, with its place
};

// GoogleTest calls this to print the parameter, so a failure shows the case's name instead of the
// raw struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenTable : public LevelTableTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTable, IsLoggedWithItsPlaceAndOnlyTheBadLevelIsLeftOut) {
    const BrokenCase& c = GetParam();
    LevelTable t = LevelTable::fromJson(c.json, "levels-under-test.json");
    EXPECT_EQ(t.rows.size(), c.rows);
    // Taken once into a string, as the next call would find the log empty and both searches need
    // it.
    std::string log = errors();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("levels-under-test.json"), std::string::npos) << "names the file";
}

// The large numbers show that values are checked before they are narrowed: 4294967297 is 2^32 + 1
// and would wrap to version 1, 4294967346 is 2^32 + 50 and would wrap to a prize of 50. 1e39 fits
// a double but not a float, and 1e400 fits neither, so there the whole file fails to parse. In
// MissingPrize both rows use scene 4, yet the good one is kept: a refused row doesn't claim its
// scene.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenTable,
    ::testing::Values(
        BrokenCase{"NotJson", "{\"version\": 1,\n \"levels\": [ oops ]}", 0, "line 2, column"},
        BrokenCase{"NoVersion", "{\"levels\": []}", 0, "has no version"},
        BrokenCase{"NewerVersion", table(kGood, 2), 0, "is version 2"},
        BrokenCase{"LevelsNotAList", "{\"version\": 1, \"levels\": 3}", 0, "must be a list"},
        BrokenCase{"MissingPrize", table(with(kGood, "\"prize\": 50,", "") + "," + kGood), 1,
                   "levels[0].prize: missing; this level is skipped"},
        BrokenCase{"LevelOutOfRange", table(with(kGood, "\"level\": 4", "\"level\": 11")), 0,
                   "levels[0].level: expected an integer from 1 to 10"},
        BrokenCase{"UnknownArrival", table(with(kGood, "successive", "trickle")), 0,
                   "levels[0].enemies.arrive"},
        BrokenCase{"GroupWithTheSuccessiveWatcher",
                   table(with(with(kGood, "\"successive\", \"count\": 2, \"templates\": \"skins\"",
                                   "\"group\", \"templates\": [\"Enemy1\"]"),
                              "[[3, 1]]", "[[3, 1]]")),
                   0, "levels[0].watcher: a group is watched by \"MoreAIWinLose\""},
        BrokenCase{"GroupWithoutAPointEach",
                   table(with(with(with(kGood,
                                        "\"successive\", \"count\": 2, \"templates\": "
                                        "\"skins\"",
                                        "\"group\", \"templates\": [\"Enemy1\", \"Enemy2\"]"),
                                   "WinLose", "MoreAIWinLose"),
                              "[[3, 1]]", "[[3, 1]]")),
                   0, "levels[0].enemies.spawns: a group needs one point for each"},
        BrokenCase{"FewerTurnPointsThanEnemies",
                   table(with(with(kGood, "\"count\": 2", "\"count\": 3"), "[[3, 1]]",
                              "[[3, 1], [4, 1]]")),
                   0, "levels[0].enemies.spawns: one point, or one for each of the 3 enemies"},
        BrokenCase{"BadPoint", table(with(kGood, "[[3, 1]]", "[[3]]")), 0,
                   "levels[0].enemies.spawns[0]: expected [x, y]"},
        BrokenCase{"SameSceneTwice", table(std::string(kGood) + "," + kGood), 1,
                   "levels[1].scene: LVL_4 is already defined"},
        BrokenCase{"ArenaTooSmall",
                   table(with(kGood, "\"next\": \"LVL_5\"",
                              "\"next\": \"LVL_5\", \"arena\": {\"width\": 2}")),
                   0, "levels[0].arena.width"},
        BrokenCase{"PropWithoutPlace",
                   table(with(kGood, "\"next\": \"LVL_5\"",
                              "\"next\": \"LVL_5\", \"props\": [{\"template\": \"Coin\"}]")),
                   0, "levels[0].props[0].at: expected [x, y]"},
        BrokenCase{"PropWithoutTemplate",
                   table(with(kGood, "\"next\": \"LVL_5\"",
                              "\"next\": \"LVL_5\", \"props\": [{\"at\": [1, 2]}]")),
                   0, "levels[0].props[0].template: missing"},
        BrokenCase{"SpawnBeyondFloat", table(with(kGood, "[[3, 1]]", "[[1e39, 1.1]]")), 0,
                   "levels[0].enemies.spawns[0]: expected [x, y], each a number from -1000 to "
                   "1000"},
        BrokenCase{"PropFarAway",
                   table(with(kGood, "\"next\": \"LVL_5\"",
                              "\"next\": \"LVL_5\", \"props\": [{\"template\": \"Coin\", "
                              "\"at\": [1e300, 0]}]")),
                   0, "levels[0].props[0].at: expected [x, y], each a number from -1000 to 1000"},
        BrokenCase{"NumberBeyondDouble", table(with(kGood, "\"prize\": 50", "\"prize\": 1e400")), 0,
                   "is broken at line 3, column 38: number overflow parsing '1e400'"},
        BrokenCase{"HugeVersion", with(table(kGood), "\"version\": 1", "\"version\": 4294967297"),
                   0, "is version 4294967297, this game reads version 1"},
        BrokenCase{"PrizeBeyondThirtyTwoBits",
                   table(with(kGood, "\"prize\": 50", "\"prize\": 4294967346")), 0,
                   "levels[0].prize: expected an integer from 0 to 1000000"},
        BrokenCase{"NextNamesNoScene", table(kGood), 1,
                   "levels[0].next: no level or scene is named \"LVL_5\"; the way on leads back "
                   "to the menu"},
        BrokenCase{"PropPathNotPoints",
                   table(with(kGood, "\"next\": \"LVL_5\"",
                              "\"next\": \"LVL_5\", \"props\": [{\"template\": \"Mover\", "
                              "\"at\": [0, 2], \"path\": [[0, 2], 4]}]")),
                   0, "levels[0].props[0].path[1]: expected [x, y]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rows say set 1, level 4 and are still accepted, since only the scene number must be unique.
// The first row's LVL_5 is good because the second row defines scene 5. Alone in a table, the same
// row loses its way on.
TEST_F(LevelTableTest, AWayOnNamesALevelOfTheTableOrAnotherSceneOfTheGame) {
    LevelTable t = LevelTable::fromJson(
        table(std::string(kGood) + "," +
              with(with(kGood, "\"scene\": 4", "\"scene\": 5"), "LVL_5", "Menu")),
        "ways.json");
    EXPECT_EQ(errors(), "");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].next, "LVL_5");
    EXPECT_EQ(t.rows[1].next, "Menu");
    LevelTable lost = LevelTable::fromJson(table(kGood), "lost.json");
    ASSERT_EQ(lost.rows.size(), 1u);
    EXPECT_EQ(lost.rows[0].next, "") << "an unknown way on leads back to the menu";
}

// Level 5's row is refused (a bad prize): level 4's way on skips to level 6 instead of ending the
// campaign at the menu, and says so.
TEST_F(LevelTableTest, AWayOnToALevelRefusedAtLoadSkipsToTheNextLevelThatExists) {
    const std::string five =
        with(with(with(kGood, "\"scene\": 4", "\"scene\": 5"), "\"level\": 4", "\"level\": 5"),
             "\"prize\": 50", "\"prize\": -1");
    // Leads to "Menu" so that this row has a way on that exists and only level 4's needs to be
    // moved.
    const std::string six =
        with(with(with(kGood, "\"scene\": 4", "\"scene\": 6"), "\"level\": 4", "\"level\": 6"),
             "LVL_5", "Menu");
    LevelTable t =
        LevelTable::fromJson(table(std::string(kGood) + "," + five + "," + six), "hole.json");
    ASSERT_EQ(t.rows.size(), 2u);
    // Counts the rows refused, while rows holds only those kept. The places in the log still count
    // from the file's list, so the refused row is levels[1].
    EXPECT_EQ(t.skipped, 1);
    EXPECT_EQ(t.rows[0].next, "LVL_6");
    const std::string said = errors();
    EXPECT_NE(said.find("levels[1].prize"), std::string::npos) << said;
    EXPECT_NE(said.find("levels[0].next: LVL_5 is not among the levels; the way on skips to LVL_6"),
              std::string::npos)
        << said;
}

TEST_F(LevelTableTest, AMissingFileRegistersNoLevelAndSaysWhichFile) {
    // A bare world, without registerAll, so that LVL_1 could only have come from the file that
    // can't be read.
    eng::World world;
    EXPECT_EQ(registerLevelScenes(world, "/nonexistent/levels.json"), 0);
    EXPECT_NE(errors().find("can't read /nonexistent/levels.json"), std::string::npos);
    EXPECT_FALSE(world.hasScene("LVL_1"));
}

TEST_F(LevelTableTest, ALevelNamingAnUnknownEnemyIsLeftOut) {
    // The stream is a temporary that closes at the end of its statement, so the whole text is on
    // disk before registerLevelScenes reads it.
    std::filesystem::path file = std::filesystem::temp_directory_path() / "hf-levels-test.json";
    // Scene numbers past the shipped campaign's, which registerAll has registered already.
    std::ofstream(file) << table(with(kGood, "\"scene\": 4", "\"scene\": 94") + "," +
                                 with(with(with(kGood, "\"scene\": 4", "\"scene\": 96"),
                                           "\"successive\", \"count\": 2, \"templates\": \"skins\"",
                                           "\"group\", \"templates\": [\"Goblin\"]"),
                                      "WinLose", "MoreAIWinLose"));
    eng::World world;
    // Brings in the templates that the rows are checked against. With them in place, only 'Goblin'
    // is unknown.
    registerAll(world);
    errors();
    // The result is the number of scenes registered: LVL_94 goes in although its neighbour is left
    // out.
    EXPECT_EQ(registerLevelScenes(world, file), 1);
    EXPECT_TRUE(world.hasScene("LVL_94"));
    EXPECT_FALSE(world.hasScene("LVL_96"));
    EXPECT_NE(errors().find("LVL_96 names the enemy 'Goblin'"), std::string::npos);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace content
