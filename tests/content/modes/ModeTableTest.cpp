/*
 * Checks that the shipped mode table reads without complaint and that faulty JSON is logged and
 * still gives a mode that can be played. One test reads the default file; the other runs once per
 * Fault, passing its text to fromJson and comparing the log, the wave count and the gold seconds.
 * Both read the shared engine log, so each empties it before loading a table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "content/modes/ModeTable.hpp"
#include "engine/Log.hpp"
#include "support/MutedLog.hpp"

namespace content {
namespace {

std::string logged() {
    std::string all;
    for (const auto& line : eng::Log::takeSinceMark()) all += line + "\n";
    return all;
}

// The shipped table reads whole, and the waves it gives grow.
TEST(ModeTable, TheShippedTableReadsWithoutAFault) {
    hf::test::MutedLog muted;
    eng::Log::takeSinceMark();
    ModeTable table = ModeTable::fromFile(ModeTable::defaultFile());
    EXPECT_EQ(logged(), "");
    EXPECT_EQ(table.skipped, 0);
    EXPECT_EQ(table.defence.health, 100);
    ASSERT_GE(table.defence.waves.size(), 3u);
    EXPECT_GE(table.defence.growth.attackers, 1) << "the waves must end a game";
    // Equal neighbours pass: 2, 2, 3 is accepted, 3, 2 is not.
    for (size_t k = 1; k < table.defence.waves.size(); ++k)
        EXPECT_GE(table.defence.waves[k].attackers, table.defence.waves[k - 1].attackers) << k;
    EXPECT_GT(table.gold.seconds, 0);
    // The round pays for digging, not for luck: the gold lies where the table puts it, and no
    // bumper hangs in reach, since a fighter can strike one again and again.
    EXPECT_TRUE(table.gold.chambers.empty());
    EXPECT_TRUE(table.gold.bumpers.empty());
    ASSERT_EQ(table.gold.layout.size(), size_t(GoldRules::kRows));
    int gold = 0;
    // Rows 0 to 3 may hold '?'; from row 4 down each cell must be fixed, and only gold in these
    // rows counts towards the check below.
    for (size_t r = 4; r < table.gold.layout.size(); ++r) {
        EXPECT_EQ(table.gold.layout[r].find('?'), std::string::npos) << "deep row " << r;
        gold += int(std::count(table.gold.layout[r].begin(), table.gold.layout[r].end(), 'G'));
    }
    EXPECT_GT(gold, 0);
}

struct Fault {
    const char* name;
    const char* json;
    const char* logLine;  // a part of the line that must be logged
    int waves;            // waves read (the built-in table has 1)
    float seconds;        // the gold game's length
};

// GoogleTest finds this through the namespace of Fault, so it must stay beside the type; failures
// then print the case name instead of raw bytes.
void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

class ModeTableFault : public ::testing::TestWithParam<Fault> {};

TEST_P(ModeTableFault, IsLoggedWithItsPlaceAndLeavesAPlayableMode) {
    const Fault& f = GetParam();
    hf::test::MutedLog muted;
    eng::Log::takeSinceMark();
    ModeTable table = ModeTable::fromJson(f.json, "modes.json");
    std::string lines = logged();
    EXPECT_NE(lines.find(f.logLine), std::string::npos) << lines;
    EXPECT_NE(lines.find("modes.json"), std::string::npos) << "names the file";
    EXPECT_EQ(int(table.defence.waves.size()), f.waves);
    EXPECT_FLOAT_EQ(table.gold.seconds, f.seconds);
    EXPECT_GE(table.defence.health, 1);
}

// The last two numbers show how much survives a fault. Broken JSON or a wrong version gives the
// built-in 1 wave and 60 seconds; one bad wave of three leaves 2 waves and the given 45; a bad
// layout drops the whole gold part, so 45 falls back to 60. The version 4294967297 is 2^32 + 1,
// which would pass as 1 if cut to 32 bits before the comparison, and 1e400 is more than a double
// can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModeTableFault,
    ::testing::Values(
        Fault{"broken", "{\"version\": 1,\n  \"defence\": [", "line 2", 1, 60},
        Fault{"wrong version", R"({"version": 4294967297, "defence": {}, "gold": {}})",
              "is not version 1", 1, 60},
        Fault{"one bad wave is skipped",
              "{\"version\": 1, \"defence\": {\"waves\": [{\"attackers\": 2}, "
              "{\"attackers\": 0}, {\"attackers\": 3}]}, \"gold\": {\"seconds\": 45}}",
              "defence.waves[1].attackers", 2, 45},
        Fault{"a number beyond a double",
              "{\"version\": 1, \"defence\": {\"waves\": [{\"speed\": 1e400}]}, "
              "\"gold\": {\"seconds\": 45}}",
              "broken", 1, 60},
        Fault{"no wave left",
              "{\"version\": 1, \"defence\": {\"waves\": [{\"limit\": 0}]}, \"gold\": "
              "{\"seconds\": 45}}",
              "no usable defence wave", 1, 45},
        Fault{"health out of range",
              "{\"version\": 1, \"defence\": {\"health\": 101, \"waves\": [{}]}, \"gold\": {}}",
              "defence.health", 1, 60},
        Fault{"bad gold part",
              "{\"version\": 1, \"defence\": {\"waves\": [{}, {}]}, \"gold\": {\"chambers\": "
              "[[1]]}}",
              "gold.chambers", 2, 60},
        Fault{"gold layout row too short",
              "{\"version\": 1, \"defence\": {\"waves\": [{}, {}]}, \"gold\": {\"seconds\": 45, "
              "\"layout\": [\"SSSS\"]}}",
              "gold.layout", 2, 60},
        Fault{"gold layout letter unknown",
              "{\"version\": 1, \"defence\": {\"waves\": [{}, {}]}, \"gold\": {\"layout\": "
              "[\"SSSSSSSSSSSSSSSX\"]}}",
              "gold.layout", 2, 60}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and each must be
        // unique: "wrong version" becomes "wrong_version", but a name with a hyphen would need
        // more than this loop.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace
}  // namespace content
