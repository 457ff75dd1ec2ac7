/*
 * Plays the defence and gold-mine scenes as the game loads them, then checks the controllers, the
 * labels on screen and the saved numbers against each other. The fixture adds small helpers to
 * GameScene, and the tests share one order: write saved keys, add the bot if one is wanted, load
 * the scene, click through the start panels, step time. Two tests let the bot play a whole game
 * and follow the winnings into the store and back to the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../scenes/SceneFixture.hpp"
#include "content/modes/ModeTable.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/BlockDestroyer.hpp"
#include "game/arena/pickups/DamagedBonus.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/defence/DeffObj.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

class ModeScene : public test::GameScene {
  protected:
    ModeScene() : GameScene(5) {}

    // Call it before load: the bot object is marked to outlive scene loads, so it is already there
    // when the mode opens.
    void withBot() {
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    void load(std::string_view scene) {
        ASSERT_TRUE(world.loadSceneNow(scene));
        frames(2);
    }
    // Asks only whether the world finds an object by that name; its active state is not read here.
    bool shown(std::string_view name) const { return world.find(name) != nullptr; }
    std::string textOf(std::string_view name) const {
        // A missing object and one without a Text both give "(none)", so a comparison fails with a
        // readable value instead of a null access.
        eng::GameObject* o = world.find(name);
        auto* t = o ? o->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "(none)";
    }
    int stored(std::string_view key) const { return store->getInt(key); }
};

// Every field the controllers work on is in the scene, and the fighter comes for one player
// whatever the campaign's "2PMode" says.
TEST_F(ModeScene, TheDefenceArenaIsWired) {
    store->setInt(hf::keys::k2PMode, 1);
    load(hf::scenes::kDefence);
    auto* ui = world.findComponent<hf::DeffenceModeUI>();
    ASSERT_NE(ui, nullptr);
    // The braces deduce one pointer type, so a field of another type cannot join this list and
    // needs its own check.
    for (auto* o : {&ui->StartPanel, &ui->ImgTimer, &ui->PausePanel, &ui->PanelLose})
        EXPECT_TRUE(*o);
    for (auto& b : ui->Boosters) EXPECT_TRUE(b);
    for (auto& w : ui->Weapons) EXPECT_TRUE(w);
    EXPECT_TRUE(ui->TimeText1 && ui->TimeText2 && ui->MoneyWinText);
    eng::GameObject* chest = world.findWithTag(hf::tags::kDefObj);
    ASSERT_NE(chest, nullptr);
    auto* defended = chest->getComponent<hf::DeffObj>();
    ASSERT_NE(defended, nullptr);
    EXPECT_EQ(defended->Health, 100);
    EXPECT_TRUE(defended->HealthFill);
    EXPECT_NE(world.findWithTag(hf::tags::kPlayer), nullptr);
    EXPECT_TRUE(shown("StartPanel"));
}

TEST_F(ModeScene, RaidersComeForTheChestOnceTheCountInIsOver) {
    load(hf::scenes::kDefence);
    ASSERT_TRUE(click("CloseToStart1Button"));
    // The checks at 3.9 and 4.2 seconds after the click bracket the end of the count-in, so a
    // change to its length shows up here.
    seconds(3.9f);
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Defence));
    EXPECT_TRUE(world.findComponents<hf::AI>().empty());
    seconds(0.3f);
    EXPECT_TRUE(hf::match().fightOf(hf::CountdownKind::Defence));
    seconds(1);
    auto raiders = world.findComponents<hf::AI>();
    ASSERT_FALSE(raiders.empty());
    EXPECT_EQ(raiders[0]->player.get(), world.findWithTag(hf::tags::kDefObj));
    // 5.2 seconds have passed since the click but the clock reads 1, because it counts from the
    // start of the fight.
    EXPECT_EQ(textOf("TimeText1"), "1s");
    EXPECT_EQ(world.findComponent<hf::DeffWaves>()->wave(), 1);
    EXPECT_EQ(textOf("WaveBanner"), "Волна 1");
}

// The bot defends until a side falls; the game pays the time held and keeps it as the record.
TEST_F(ModeScene, ABotDefenceEndsPaysItsTimeAndSetsTheRecord) {
    withBot();
    load(hf::scenes::kDefence);
    ASSERT_TRUE(click("CloseToStart1Button"));
    auto* ui = world.findComponent<hf::DeffenceModeUI>();
    // The limit is 21600 frames, six minutes at 60 a second, so a defence that never ends fails
    // the assertion below instead of hanging.
    for (int k = 0; k < 6 * 60 * 60 && !ui->stopGame; ++k) frames(1);
    ASSERT_TRUE(ui->stopGame) << "the waves end every defence";
    frames(2);
    // The pay is worked out again from the final time with the game's own function, so wallet and
    // label are held to the rule, not to a fixed sum.
    int coins = hf::DeffenceModeUI::reward(ui->m, ui->s);
    EXPECT_GT(ui->m * 60 + ui->s, 20);
    // Nothing puts money in the store beforehand, so the wallet must hold exactly this one reward.
    EXPECT_EQ(stored(hf::keys::kMoney), coins);
    EXPECT_EQ(textOf("MoneyWinText"), std::to_string(coins));
    EXPECT_EQ(stored(hf::keys::kDeffTimeMin), ui->m);
    EXPECT_EQ(stored(hf::keys::kDeffTimeSec), ui->s);
    EXPECT_TRUE(shown("PanelLose"));
    EXPECT_EQ(textOf("TimeText2"), hf::DeffenceModeUI::clockText(ui->m, ui->s));
    std::string best = textOf("Best");
    EXPECT_NE(best.find(hf::DeffenceModeUI::clockText(ui->m, ui->s)), std::string::npos) << best;
    ASSERT_TRUE(click("BackToMenuLoseButton"));
    frames(1);
    EXPECT_EQ(world.activeScene(), hf::scenes::kMenu);
}

TEST_F(ModeScene, TheGoldFieldIsLaidAsItsTableSaysWithThePickaxeInHand) {
    store->setInt(hf::keys::k2PMode, 1);
    load(hf::scenes::kGoldMine);
    auto* game = world.findComponent<hf::BonusMenu>();
    ASSERT_NE(game, nullptr);
    for (auto* o : {&game->StartPanel, &game->PanelInfo, &game->PanelMoney, &game->X2BTN,
                    &game->ImgTimer, &game->PausePanel})
        EXPECT_TRUE(*o);
    const GoldRules& rules = ModeTable::fromFile(ModeTable::defaultFile()).gold;
    EXPECT_EQ(world.findComponents<hf::BlockDestroyer>().size(), 16u * 10u);
    EXPECT_EQ(world.findComponents<hf::DamagedBonus>().size(), rules.bumpers.size());
    size_t laid = 0, gold = 0;
    for (const std::string& row : rules.layout)
        laid += size_t(std::count(row.begin(), row.end(), 'G'));
    for (auto* block : world.findComponents<hf::BlockDestroyer>()) gold += block->isGold;
    // Only a lower bound: a row "SSGSSSSSSSSSGSSS" adds 2 to laid, while rows drawn at random may
    // bring further gold blocks.
    EXPECT_GE(gold, laid) << "every gold block of the table, and the drawn rows' own";
    auto* weapons = world.findComponent<hf::WeaponLVL>();
    ASSERT_NE(weapons, nullptr);
    // Weapon n sits at index n - 1, so just index 2 may be active.
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(weapons->Weapons[size_t(n - 1)]->activeSelf(), n == 3) << "weapon " << n;
    EXPECT_EQ(textOf("TimeText"), "60");
    EXPECT_TRUE(shown("StartPanel"));
    ASSERT_TRUE(click("CloseToStart1Button"));
    EXPECT_TRUE(shown("PanelInfo"));
    ASSERT_TRUE(click("CloseToStart2Button"));
    seconds(4.2f);
    EXPECT_TRUE(hf::match().bonus.isTime);
    seconds(1);
    // With the round open about 4 seconds after the click, some 1.2 seconds are gone: 58.8 are
    // left, shown as 58, so the clock rounds down.
    EXPECT_EQ(textOf("TimeText"), "58");
}

// The bot mines until the clock runs out; the winnings go to the wallet and the all-time total.
TEST_F(ModeScene, ABotGoldRoundSettlesIntoTheWalletAndTheTotal) {
    // A total that is not zero tells adding from overwriting: winnings of 200 must give 700 here
    // but 200 in the wallet.
    store->setInt(hf::keys::kAllGoldMined, 500);
    withBot();
    load(hf::scenes::kGoldMine);
    ASSERT_TRUE(click("CloseToStart1Button"));
    ASSERT_TRUE(click("CloseToStart2Button"));
    auto* game = world.findComponent<hf::BonusMenu>();
    seconds(4.1f + 60.1f);  // the count-in, then the round
    ASSERT_TRUE(game->End);
    // Copied while the scene still stands, since the checks go on to leave it for the menu.
    const int won = game->winnings();
    EXPECT_GT(won, 0) << "the bot digs some gold in a minute";
    EXPECT_EQ(won % 50, 0);
    EXPECT_EQ(stored(hf::keys::kMoney), won);
    EXPECT_EQ(stored(hf::keys::kAllGoldMined), 500 + won);
    EXPECT_TRUE(shown("PanelMoney"));
    EXPECT_EQ(textOf("TextMoneyWin"), std::to_string(won));
    EXPECT_EQ(textOf("GoldText"), std::to_string(won));
    EXPECT_NE(textOf("Total").find(std::to_string(500 + won)), std::string::npos);
    ASSERT_TRUE(click("MoneyBackToMenuButton"));
    frames(1);
    EXPECT_EQ(world.activeScene(), hf::scenes::kMenu);
    // The weapon choice is kept in the match state, not in the scene, so leaving must clear it.
    EXPECT_EQ(hf::match().bonus.SetWeapon, 0);
}

}  // namespace
}  // namespace content
