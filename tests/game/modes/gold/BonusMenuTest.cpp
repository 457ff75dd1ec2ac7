/*
 * Plays the gold side mode in a test world and checks its menu controller through the match state,
 * the stored keys and the panels on screen. The usual path is to load the scene, start the round,
 * write CoinWin in place of real digging, and let time run past the clock so that the round
 * settles and pays. The second group of tests starts from a round settled that way, with its ads
 * closed, and looks at what a rewarded video adds. Time passes only through frames and seconds, so
 * what a test sets takes effect in the next frame it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/services/AdFront.hpp"
#include "engine/Log.hpp"
#include "engine/input/Input.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/modes/SideModeFixture.hpp"
#include "game/services/AdController.hpp"
#include "platform/ads/AdOverlay.hpp"

namespace hf::test {
namespace {

class Gold : public GoldWorld {};

TEST_F(Gold, SceneStartGivesThePickaxeAndOpensOnTheStartOrTheInfoPanel) {
    // Leftovers of an earlier round, put in before the scene loads. Without them the checks below
    // could not tell a reset at scene start from defaults that were never touched.
    match().bonus.CoinWin = 40;
    match().bonus.isTimeEnd = true;
    match().fightOf(CountdownKind::Bonus) = true;
    load();
    EXPECT_EQ(match().bonus.SetWeapon, WeaponLVL::kBonusWeapon);
    EXPECT_TRUE(match().level.equipWeapon);
    EXPECT_EQ(match().bonus.CoinWin, 0);
    EXPECT_FALSE(match().bonus.isTimeEnd);
    EXPECT_FALSE(match().fightOf(CountdownKind::Bonus));
    EXPECT_TRUE(shown(game->StartPanel));
    for (auto* o :
         {&game->PanelInfo, &game->PanelMoney, &game->X2BTN, &game->ImgTimer, &game->PausePanel})
        EXPECT_FALSE(shown(*o));

    // DontShow does two things: it moves on to the info panel now, and it stores the choice that
    // the second load reads.
    game->DontShow();
    EXPECT_EQ(store->getInt(keys::kDShow), 1);
    EXPECT_FALSE(shown(game->StartPanel));
    EXPECT_TRUE(shown(game->PanelInfo));
    load();
    EXPECT_FALSE(shown(game->StartPanel)) << "\"DShow\" 1 opens on the info panel";
    EXPECT_TRUE(shown(game->PanelInfo));
    game->CloseToStart2();
    EXPECT_TRUE(match().bonus.isStart);
    EXPECT_TRUE(shown(game->ImgTimer));
}

// The decision on the wallet: the winnings go into "Money" as well as "AllGoldMined", at once.
TEST_F(Gold, SevenGoldPointsSettleAs350IntoTheTotalAndTheWallet) {
    store->setInt(keys::kMoney, 100);
    store->setInt(keys::kAllGoldMined, 1000);
    // A round of one second: half a second leaves it running, and 0.6 more brings it to 1.1, past
    // the end.
    load(1);
    startRound();
    match().bonus.CoinWin = 7;
    seconds(0.5f);
    EXPECT_FALSE(game->End);
    seconds(0.6f);
    EXPECT_TRUE(game->End);
    // Each gold point is worth 50 coins, so 7 points turn CoinWin itself into 350. The total goes
    // from 1000 to 1350 and the wallet from 100 to 450.
    EXPECT_EQ(match().bonus.CoinWin, 350);
    EXPECT_EQ(game->TextMoneyWin->text, "350");
    EXPECT_EQ(store->getInt(keys::kAllGoldMined), 1350);
    EXPECT_EQ(store->getInt(keys::kMoney), 450);
    EXPECT_TRUE(shown(game->PanelMoney));
    EXPECT_EQ(world.time().timeScale, 1) << "the field stays alive behind the panel";
    // Settled once: gold mined afterwards neither counts nor pays.
    match().bonus.CoinWin += 1;
    seconds(1);
    EXPECT_EQ(store->getInt(keys::kAllGoldMined), 1350);
    EXPECT_EQ(store->getInt(keys::kMoney), 450);
    // CoinWin stands at 351 by now, so the settled amount has to be kept apart from the live
    // counter.
    EXPECT_EQ(game->winnings(), 350);
}

TEST_F(Gold, AClockAlreadyAtItsEndSettlesOnTheFirstFrameAfterTheCountIn) {
    load(0, 0);
    game->CloseToStart2();
    // The clock is at zero from the start, yet five frames settle nothing while the fight flag is
    // down.
    frames(5);
    EXPECT_FALSE(game->End) << "the clock waits for the count-in";
    // These two flags are what the end of the count-in leaves behind. Set by hand, they let a
    // single frame both end the time and settle the round.
    match().fightOf(CountdownKind::Bonus) = true;
    match().bonus.isTime = true;
    frames(1);
    EXPECT_TRUE(match().bonus.isTimeEnd);
    EXPECT_TRUE(game->End);
    EXPECT_TRUE(shown(game->PanelMoney));
}

TEST_F(Gold, TheClockShowsWholeSecondsTruncated) {
    struct Case {
        float left;
        const char* shown;
    } cases[] = {{9.99f, "9"}, {0.5f, "0"}, {10.0f, "10"}, {59.2f, "59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The extra frame is used up by the one frame run below, so the text is read at about the
        // time in the table. 9.99 must give 9 and 0.5 must give 0, which rounding would get wrong.
        load(c.left + kFrameSeconds);
        startRound();
        frames(1);
        EXPECT_EQ(game->TimeText->text, c.shown);
    }
}

TEST_F(Gold, PauseDuringTheCountInDoesNothing) {
    load();
    game->CloseToStart1();
    game->CloseToStart2();
    // Pausing is tried both by the method and by the key, since either could slip past the
    // count-in.
    game->Pause();
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(game->PausePanel));
    EXPECT_EQ(world.time().timeScale, 1);
    // Raising the fight flag ends the count-in, and the same key now opens the panel and stops
    // time.
    match().fightOf(CountdownKind::Bonus) = true;
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(game->PausePanel));
    EXPECT_EQ(world.time().timeScale, 0);
    game->Continue();
    EXPECT_EQ(world.time().timeScale, 1);
}

// The switcher shows the highest number any mode names; the pickaxe must not stay named after the
// gold game, or a later level's weapon 1 would give weapon 3.
TEST_F(Gold, ThePickaxeIsNotKeptIntoALaterLevel) {
    for (bool leftThroughTheMenu : {true, false}) {
        SCOPED_TRACE(leftThroughTheMenu ? "left through the menu" : "still named");
        load();
        if (leftThroughTheMenu) {
            // Only this way out drops the weapon number. The other pass loads the level straight
            // from the gold scene and keeps it.
            game->BackToMenu();
            frames(1);
            EXPECT_EQ(world.activeScene(), scenes::kMenu);
            EXPECT_EQ(store->getInt(keys::kAdsCount), 1);
        }
        world.registerScene("LVL_1", [](eng::World& w) {
            auto& weapons = w.create("Fighter").addComponent<WeaponLVL>();
            // The slots need real objects, because the switcher turns them on and off and the test
            // reads their state.
            for (auto& o : weapons.Weapons) o = &w.create("Weapon");
        });
        ASSERT_TRUE(world.loadSceneNow("LVL_1"));
        match().level.SetWeapon = 1;
        match().level.equipWeapon = true;
        frames(1);
        auto* weapons = world.findComponent<WeaponLVL>();
        ASSERT_NE(weapons, nullptr);
        // Weapon numbers count from 1 and the slots from 0: slot 0 is weapon 1, which the level
        // asks for, and slot 2 is weapon 3, the pickaxe. If both are named, 3 is the higher and
        // wins.
        EXPECT_EQ(weapons->Weapons[0]->activeSelf(), leftThroughTheMenu);
        EXPECT_EQ(weapons->Weapons[2]->activeSelf(), !leftThroughTheMenu);
        // Puts the ad counter back so that the step from leaving through the menu does not reach
        // the next pass.
        store->setInt(keys::kAdsCount, 0);
    }
}

// --- Doubling the winnings: a rewarded video watched to its end pays them once more.

class GoldDouble : public GoldWorld {
  protected:
    // Leaves each test on the result panel of a settled round: 4 points at 50 coins make 200 in
    // the wallet. The ads on the way are closed one by one, and the log taken at the end is
    // dropped so that a test finds only its own lines.
    void SetUp() override {
        GoldWorld::SetUp();
        world.registerScene("Boot", [](eng::World& w) { content::createAdFront(w); });
        ASSERT_TRUE(world.loadSceneNow("Boot"));
        seconds(1.6f);
        // A session under way: its first fight, whose start never shows an ad, is behind it.
        hf::AdController::Instance()->ShowInterstitialAt(hf::AdBreak::SceneStart, {});
        frames(3);
        load(1);
        closeAd();  // the scene start's interstitial
        startRound();
        match().bonus.CoinWin = 4;
        seconds(1.1f);
        closeAd();  // the settling's
        eng::Log::takeSinceMark();
    }
    // Waits up to five seconds for the ad to appear, watches it for the given time, then closes it
    // and lets play come back. The time decides the outcome for a rewarded video: 5.1 seconds
    // counts as watched to its end, 3 seconds as closed early.
    void closeAd(float watchSeconds = 2.1f) {
        // An interstitial waits for its break in play: the scene drawn, or the result seen.
        ASSERT_TRUE(secondsUntil([this] { return world.find(plat::ads::overlay::kRoot); }, 5));
        seconds(watchSeconds);
        ASSERT_TRUE(click(plat::ads::overlay::kCloseButton));
        seconds(1.6f);
    }
};

TEST_F(GoldDouble, ACompletedVideoPaysTheWinningsOnceMoreAndBringsThePanelBack) {
    ASSERT_EQ(store->getInt(keys::kMoney), 200);
    ASSERT_TRUE(game->doubleRewardOffered());
    match().bonus.CoinWin += 3;  // dug after the end: not part of the winnings
    game->X2MoneyWin();
    EXPECT_FALSE(shown(game->PanelMoney));
    closeAd(5.1f);
    EXPECT_TRUE(game->doubleRewardPaid());
    EXPECT_FALSE(game->doubleRewardOffered());
    // Three amounts meet here: the 200 settled before, the same 200 again, and the coins the ad
    // controller pays for a video. Had the three late points counted, the second amount would be
    // 350.
    EXPECT_EQ(store->getInt(keys::kMoney), 200 + 200 + AdController::kRewardCoins);
    EXPECT_EQ(store->getInt(keys::kAllGoldMined), 200) << "the total counts what was mined";
    // The panel shows the winnings doubled, 2 x 200, and leaves out the controller's own reward.
    EXPECT_EQ(game->TextMoneyWin->text, "400");
    EXPECT_TRUE(shown(game->PanelMoney));
    // Taken before the second press, so an equal count afterwards means that no other ad was
    // opened.
    const int shows = ads->stats().shows;
    game->X2MoneyWin();  // once paid, no second video
    EXPECT_EQ(ads->stats().shows, shows);
    EXPECT_TRUE(shown(game->PanelMoney));
    auto lines = eng::Log::takeSinceMark();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Video closed"), lines.end());
    // The coins the video brought, not the amount the ad service reported.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Reward: 1700 coins"), lines.end());
}

TEST_F(GoldDouble, AVideoClosedEarlyPaysNothing) {
    game->X2MoneyWin();
    closeAd(3);
    EXPECT_FALSE(game->doubleRewardPaid());
    EXPECT_EQ(store->getInt(keys::kMoney), 200);
    // The panel comes back without a payment too, or the player would be left with nothing to
    // press.
    EXPECT_TRUE(shown(game->PanelMoney));
}

TEST_F(Gold, RewardedVideoReportsWriteTheirLogLines) {
    load();
    eng::Log::takeSinceMark();
    // No video runs in this test: the reports are called by hand, with a loose value in CoinWin
    // that no settling has touched.
    match().bonus.CoinWin = 30;
    game->onRewardedVideoLoaded(true);
    game->onRewardedVideoFailedToLoad();
    game->onRewardedVideoShown();
    game->onRewardedVideoClosed(false);
    game->onRewardedVideoFinished(2.5, "gems");
    game->onRewardedVideoExpired();
    const std::string want[] = {"Video loaded", "Video failed",     "Video shown",
                                "Video closed", "Reward: 2.5 gems", "Video expired"};
    // Each line is looked up by itself, so neither the order nor other lines in between matter.
    auto lines = eng::Log::takeSinceMark();
    for (const std::string& line : want)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // The points are paid one for one here, not at 50 coins each, and the 2.5 gems of the finished
    // report reach the log but not the wallet.
    EXPECT_EQ(store->getInt(keys::kMoney), 30) << "the shown report adds the gold points";
}

}  // namespace
}  // namespace hf::test
