// Plays the campaign's economy as a player who never buys coins: each level won once, in order,
// with its prize, and one daily bonus a set at its lowest box. The price table must let that
// player buy the first weapon within set 1 and every skin by the end of set 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/levels/LevelTable.hpp"
#include "engine/DataRoot.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "support/MutedLog.hpp"

namespace hf::test {
namespace {

constexpr int kLowestDailyBonus = 500;  // the smallest of the bonus boxes

struct SetLine {
    int earned = 0, total = 0, spent = 0, balance = 0;
    std::vector<int> skinsBought;
};

TEST(Economy, ACampaignPlayedOnceBuysTheFirstWeaponInSetOneAndEverySkinBySetFive) {
    MutedLog muted;
    const ShopPrices prices =
        ShopPrices::load(eng::DataRoot::get() / std::string(ShopPrices::kFileName));
    const content::LevelTable table =
        content::LevelTable::fromFile(eng::DataRoot::get() / content::LevelTable::kFileName);
    ASSERT_EQ(table.rows.size(), 50u);
    ASSERT_EQ(table.skipped, 0);

    // The skins in the order a thrifty player buys them: the cheapest first, as soon as the
    // wallet holds the price.
    std::vector<int> skins;
    for (int s = 1; s < int(prices.skins.size()); ++s) skins.push_back(s);
    std::stable_sort(skins.begin(), skins.end(), [&](int a, int b) {
        return prices.skins[size_t(a)] < prices.skins[size_t(b)];
    });

    std::vector<SetLine> lines(5);
    int wallet = 0, total = 0;
    bool weapon = false;
    size_t nextSkin = 0;
    for (int set = 1; set <= 5; ++set) {
        SetLine& line = lines[size_t(set - 1)];
        line.earned = kLowestDailyBonus;
        for (const content::LevelRow& row : table.rows)
            if (row.set == set) line.earned += row.prize;
        wallet += line.earned;
        total += line.earned;
        if (set == 1 && wallet >= prices.weapons[0]) {
            wallet -= prices.weapons[0];
            line.spent += prices.weapons[0];
            weapon = true;
        }
        while (nextSkin < skins.size() && wallet >= prices.skins[size_t(skins[nextSkin])]) {
            const int price = prices.skins[size_t(skins[nextSkin])];
            wallet -= price;
            line.spent += price;
            line.skinsBought.push_back(skins[nextSkin++]);
        }
        line.total = total;
        line.balance = wallet;
        ASSERT_GE(wallet, 0);
    }

    std::printf("set | coins earned | earned so far | spent | balance | skins bought\n");
    for (size_t k = 0; k < lines.size(); ++k) {
        std::string bought;
        for (int s : lines[k].skinsBought)
            bought += (bought.empty() ? "" : ",") + std::to_string(s);
        std::printf("%3zu | %12d | %13d | %5d | %7d | %s\n", k + 1, lines[k].earned, lines[k].total,
                    lines[k].spent, lines[k].balance, bought.empty() ? "-" : bought.c_str());
    }
    int allSkins = 0;
    for (int p : prices.skins) allSkins += p;
    std::printf("first weapon %d, all skins %d, all weapons %d\n", prices.weapons[0], allSkins,
                [&] {
                    int sum = 0;
                    for (int p : prices.weapons) sum += p;
                    return sum;
                }());

    EXPECT_TRUE(weapon) << "the first weapon is not affordable by the end of set 1";
    EXPECT_EQ(nextSkin, skins.size()) << "skins still unaffordable after set 5";
    EXPECT_EQ(prices.skins[0], 0);
}

}  // namespace
}  // namespace hf::test
