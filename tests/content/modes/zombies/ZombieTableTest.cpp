/*
 * Reads the zombie tuning from the shipped file and from faulty JSON, and checks which values come
 * from the file and which stay built in. A default-constructed ZombieTable supplies the built-in
 * values to compare with. The log is cleared before each read, so the lines found belong to that
 * read alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/modes/zombies/ZombieTable.hpp"
#include "engine/Log.hpp"

namespace content {
namespace {

class ZombieTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::setEchoToStderr(false);
        eng::Log::clear();
    }
    void TearDown() override { eng::Log::setEchoToStderr(true); }
};

TEST_F(ZombieTableTest, TheShippedFileReadsWithoutComplaint) {
    ZombieTable t = ZombieTable::fromFile(ZombieTable::defaultFile());
    // The message is built only when the check fails, and then there is a first line to show.
    EXPECT_TRUE(eng::Log::lines().empty()) << eng::Log::lines().front();
    // The loop below would pass an empty list without checking anything.
    ASSERT_FALSE(t.speedSteps.empty());
    for (size_t k = 1; k < t.speedSteps.size(); ++k) {
        EXPECT_GT(t.speedSteps[k].kills, t.speedSteps[k - 1].kills);
        EXPECT_GT(t.speedSteps[k].speed, t.speedSteps[k - 1].speed) << "they only grow faster";
    }
    for (const ZombieArena* a : {&t.onePlayer, &t.twoPlayers}) {
        EXPECT_GE(a->zombiesOnField, 1);
        EXPECT_FALSE(a->spawns.empty());
    }
    EXPECT_EQ(t.twoPlayers.winMoney, 20);
}

// A part that does not read well is refused with its place; the other parts still come from
// the file, and the refused one keeps the game's own values.
TEST_F(ZombieTableTest, AFaultyPartIsLoggedWithItsPlaceAndKeepsTheBuiltInValues) {
    const ZombieTable builtIn;
    struct Case {
        const char* json;
        const char* logged;
        bool stepsFromFile, oneFromFile;
    };
    // The broken text ends with "[" in column 16 of its second line, so the fault is reported at
    // column 17, where the input stops. Two steps with 3 kills each refuse the whole list, as
    // every step must need more kills than the last, but onePlayer is still read. A wrong version
    // refuses everything.
    const Case cases[] = {
        {"{\"version\": 1,\n \"speedSteps\": [", "is broken at line 2, column 17", false, false},
        {R"({"version": 2, "onePlayer": {"zombiesOnField": 4}})", "is not version 1", false, false},
        {R"({"version": 1, "speedSteps": [{"kills": 3, "speed": 20}, {"kills": 3, "speed": 25}],
             "onePlayer": {"zombiesOnField": 4}})",
         "speedSteps[1].kills: must be above the step before", false, true},
        {R"({"version": 1, "speedSteps": [{"kills": 0, "speed": -1}],
             "onePlayer": {"zombiesOnField": 4}})",
         "speedSteps[0].speed: expected a number above 0", false, true},
        {R"({"version": 1, "speedSteps": [],
             "onePlayer": {"zombiesOnField": 4, "spawns": [[30, 1]]}})",
         "onePlayer.spawns[0]: lies outside the arena", true, false},
        {R"({"version": 1, "speedSteps": [], "onePlayer": {"zombiesOnField": 0}})",
         "onePlayer.zombiesOnField: expected an integer from 1 to 12", true, false},
        {R"({"version": 1, "speedSteps": [],
             "onePlayer": {"zombiesOnField": 4, "props": [{"template": "ShockPost"}]}})",
         "onePlayer.props[0].at: expected [x, y]", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::Log::clear();
        ZombieTable t = ZombieTable::fromJson(c.json, "zombies.json");
        ASSERT_EQ(eng::Log::lines().size(), 1u);
        EXPECT_NE(eng::Log::lines().front().find(c.logged), std::string::npos)
            << eng::Log::lines().front();
        // Wherever the steps are accepted the file gives an empty list, while the built-in list is
        // not empty, so emptiness tells the two apart.
        EXPECT_EQ(t.speedSteps.empty(), c.stepsFromFile) << "[] from the file, else built in";
        // One bad spawn or prop refuses the whole onePlayer part, so the valid 4 beside it is
        // dropped too.
        EXPECT_EQ(t.onePlayer.zombiesOnField, c.oneFromFile ? 4 : builtIn.onePlayer.zombiesOnField);
        EXPECT_EQ(t.twoPlayers.zombiesOnField, builtIn.twoPlayers.zombiesOnField);
    }
}

}  // namespace
}  // namespace content
