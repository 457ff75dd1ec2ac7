/*
 * Reads the shop's price table from the shipped file and from short JSON texts, and checks that
 * good parts are taken while faulty ones fall back to the defaults with a message in the log. The
 * log's length is noted before each read, so lines from earlier reads don't count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "support/MutedLog.hpp"

namespace hf::test {
namespace {

TEST(ShopPrices, TheShippedTableReadsWholeAndWithoutComplaint) {
    MutedLog muted;
    const size_t mark = eng::Log::count();
    const ShopPrices p =
        ShopPrices::load(eng::DataRoot::get() / std::string(ShopPrices::kFileName));
    // The message is built only on failure, when the log has grown and so has a last line.
    EXPECT_EQ(eng::Log::count(), mark) << eng::Log::lines().back();
    EXPECT_EQ(p.skins[0], 0);
    EXPECT_EQ(p.weapon("Stick"), p.weapons[0]);
    EXPECT_EQ(p.booster("dead"), p.boosters[6]);
    EXPECT_EQ(p.weapon("stick"), -1) << "keys are matched exactly";
}

// A fault keeps that part of the table at its defaults and names its place; the other parts
// still read.
TEST(ShopPrices, AFaultyPartKeepsItsDefaultsAndSaysWhere) {
    MutedLog muted;
    const ShopPrices defaults;
    struct Case {
        const char* text;
        const char* logged;
        bool skinsKept, weaponsKept;
    };
    // The third row mixes a skin list that is too short with a good weapon price, so only the
    // weapons change. The fourth has the right sixteen entries but starts with 5, and none of its
    // prices are taken.
    const Case cases[] = {
        {"not json", "line 1", true, true},
        {R"({"version": 2})", "\"version\": 1", true, true},
        {R"({"version": 1, "skins": [0, 1], "weapons": {"Stick": 7}})",
         "skins: expected a list of 16", true, false},
        {R"({"version": 1, "skins": [5,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]})", "skins[0]", true, true},
        {R"({"version": 1, "weapons": {"Stick": -3}})", "weapons.Stick", true, true},
        {R"({"version": 1, "weapons": {"Stick": 1.5}})", "weapons.Stick", true, true},
        {R"({"version": 1, "weapons": {"Gun": 10}})", "weapons.Gun: no such key", true, true},
        {R"({"version": 1, "boosters": [1, 2]})", "boosters: expected an object", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t mark = eng::Log::count();
        const ShopPrices p = ShopPrices::parse(c.text, "test.json");
        // Stops here if nothing was logged, since the last line would then be an older one or not
        // exist.
        ASSERT_GT(eng::Log::count(), mark);
        EXPECT_NE(eng::Log::lines().back().find(c.logged), std::string::npos)
            << eng::Log::lines().back();
        // Works both ways: a false flag demands that the part did change.
        EXPECT_EQ(p.skins == defaults.skins, c.skinsKept);
        EXPECT_EQ(p.weapons == defaults.weapons, c.weaponsKept);
        EXPECT_EQ(p.boosters, defaults.boosters);
    }
    EXPECT_EQ(ShopPrices::parse(R"({"version": 1, "weapons": {"Stick": 7}})", "t").weapons[0], 7);
}

}  // namespace
}  // namespace hf::test
