// Plays the campaign's economy as a player who never buys coins: each level won once, in order,
// with its prize, and one daily bonus a chapter at its lowest box. The shop is meant to take 8 to
// 15 hours of play (bench/economy measures it), so one time through the campaign, about two hours
// with its losses at the win shares the bench measures, must leave most of it unbought; yet the
// first skin comes within chapter 1 and the first weapon by the end of chapter 2, so that a new
// player has something to buy early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "content/levels/LevelTable.hpp"
#include "engine/DataRoot.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "support/MutedLog.hpp"

namespace hf::test {
namespace {

constexpr int kLowestDailyBonus = 500;  // the smallest of the bonus boxes

TEST(Economy, ACampaignPlayedOnceBuysTheFirstSkinAndWeaponEarlyAndLeavesMostOfTheShop) {
    MutedLog muted;
    const ShopPrices prices =
        ShopPrices::load(eng::DataRoot::get() / std::string(ShopPrices::kFileName));
    const content::LevelTable table =
        content::LevelTable::fromFile(eng::DataRoot::get() / content::LevelTable::kFileName);
    ASSERT_EQ(table.rows.size(), 50u);
    ASSERT_EQ(table.skipped, 0);
    EXPECT_EQ(prices.skins[0], 0);

    std::vector<int> earnedBy(6, 0);  // coins earned by the end of each chapter
    for (int set = 1; set <= 5; ++set) {
        earnedBy[size_t(set)] = earnedBy[size_t(set - 1)] + kLowestDailyBonus;
        for (const content::LevelRow& row : table.rows)
            if (row.set == set) earnedBy[size_t(set)] += row.prize;
    }
    const int cheapestSkin = *std::min_element(prices.skins.begin() + 1, prices.skins.end());
    const int cheapestWeapon = *std::min_element(prices.weapons.begin(), prices.weapons.end());
    const int shop = std::accumulate(prices.skins.begin(), prices.skins.end(), 0) +
                     std::accumulate(prices.weapons.begin(), prices.weapons.end(), 0);
    std::printf("earned by the end of each chapter:");
    for (int set = 1; set <= 5; ++set) std::printf(" %d", earnedBy[size_t(set)]);
    std::printf("; the whole shop %d\n", shop);

    EXPECT_GE(earnedBy[1], cheapestSkin) << "no skin within chapter 1";
    EXPECT_GE(earnedBy[2], cheapestSkin + cheapestWeapon) << "no weapon by the end of chapter 2";
    // Two hours' campaign paying more than a quarter of the shop would buy it all in under 8.
    EXPECT_LE(earnedBy[5] * 4, shop) << "the campaign pays too much for its time";
}

}  // namespace
}  // namespace hf::test
