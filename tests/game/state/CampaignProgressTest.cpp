#include "game/state/CampaignProgress.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/ProgressStore.hpp"

namespace hf::campaign {
namespace {

struct ProgressCase {
    const char* name;
    std::map<std::string, int> stored;
    int won, stars;
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

class WonLevels : public ::testing::TestWithParam<ProgressCase> {};

// The count the one-player menu shows reaches 50, where the shared level-passed keys stop at 10.
TEST_P(WonLevels, AreCountedFromTheFiftyStarKeys) {
    const ProgressCase& c = GetParam();
    auto store = eng::ProgressStore::inMemory();
    for (const auto& [key, value] : c.stored) store->setInt(key, value);
    EXPECT_EQ(wonLevelCount(*store), c.won);
    EXPECT_EQ(starsInCampaign(*store), c.stars);
}

std::map<std::string, int> everyLevel(int stars) {
    std::map<std::string, int> keys;
    for (int set = 1; set <= 5; ++set)
        for (int level = 1; level <= 10; ++level)
            keys[std::to_string(set) + std::to_string(level)] = stars;
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Stores, WonLevels,
    ::testing::Values(
        ProgressCase{"FreshInstall", {}, 0, 0},
        // Level 4 won in set 1 and in set 3: one shared passed key, two star keys.
        ProgressCase{"SameNumberInTwoSets", {{"4", 1}, {"14", 2}, {"34", 3}}, 2, 5},
        ProgressCase{"PassedKeysAloneCountNothing", {{"1", 1}, {"2", 1}, {"10", 1}}, 0, 0},
        ProgressCase{"LevelTenOfEachSet", {{"110", 3}, {"210", 1}, {"510", 2}}, 3, 6},
        ProgressCase{"AllFiftyWithOneStar", everyLevel(1), 50, 50},
        ProgressCase{"AllFiftyWithThreeStars", everyLevel(3), 50, 150},
        // A value no win writes still means the level was won, but shows no stars.
        ProgressCase{"DamagedValues", {{"11", 7}, {"12", -1}, {"13", 0}}, 1, 0},
        // Keys that look alike but belong to no level of the campaign.
        ProgressCase{"KeysOutsideTheCampaign", {{"60", 3}, {"611", 3}, {"100", 3}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StarsInSet, CountsOneSetOnly) {
    auto store = eng::ProgressStore::inMemory();
    store->setInt("21", 3);
    store->setInt("210", 2);
    store->setInt("31", 3);
    EXPECT_EQ(starsInSet(*store, 2), 5);
    EXPECT_EQ(starsInSet(*store, 1), 0);
    EXPECT_TRUE(won(*store, 2, 10));
    EXPECT_FALSE(won(*store, 1, 10));
}

}  // namespace
}  // namespace hf::campaign
