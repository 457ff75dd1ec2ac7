/*
 * Plays the two-player zombie game, in which the fighters are just two health numbers in the match
 * state and either one at zero or below ends the game. Unlike the one-player end, this one slows
 * time instead of stopping it, so the controller keeps running behind the result. Many checks
 * therefore step further frames to show that payment, ad and slow motion hold.
 */
#include <gtest/gtest.h>

#include "ZombieFixture.hpp"

namespace hf::test {
namespace {

class Zom2PModeUITest : public ZombieWorld {
  protected:
    // Both fighters start healthy, so a game ends only when a test takes one down.
    void SetUp() override {
        ZombieWorld::SetUp();
        match().p1Health = 100;
        match().p2Health = 100;
    }
    // Sets by hand what the count-in leaves behind. Before that, a pause is refused and the clock
    // text stays empty.
    void startFight() {
        game2->CloseToStart();
        match().fightOf(CountdownKind::Zombie2P) = true;
        match().zombie2P.isTime = true;
    }
};

TEST_F(Zom2PModeUITest, SceneStartClearsTheLastGameAndOpensOnTheStartPanel) {
    match().zombie2P.CountAIDes = 6;
    match().zombie2P.isTime = true;
    match().zombie2P.isStart = true;
    match().fightOf(CountdownKind::Zombie2P) = true;
    loadTwoPlayers();
    EXPECT_EQ(match().zombie2P.CountAIDes, 0);
    EXPECT_FALSE(match().zombie2P.isTime || match().zombie2P.isStart ||
                 match().fightOf(CountdownKind::Zombie2P));
    EXPECT_TRUE(shown(game2->StartPanel));
    // The scene start must hide this one; the pause and result panels are already hidden by the
    // fixture.
    EXPECT_FALSE(shown(game2->ImgTimer));
    game2->CloseToStart();
    EXPECT_TRUE(match().zombie2P.isStart);
    EXPECT_FALSE(shown(game2->StartPanel));
    EXPECT_TRUE(shown(game2->ImgTimer));
}

TEST_F(Zom2PModeUITest, TheClockCountsScaledSecondsOnceTheCountInHasStartedIt) {
    loadTwoPlayers();
    // These two seconds must not count: the 2.5 that follow show as "2", the fraction cut off,
    // while counting from the load would give "4".
    seconds(2);
    EXPECT_EQ(game2->TimeText->text, "");
    startFight();
    seconds(2.5f);
    EXPECT_EQ(game2->TimeText->text, "2");
}

// Four kills at 50 a kill: the panel shows 200 and the wallet grows by 200, once, however long
// the slowed end goes on and whoever falls.
TEST_F(Zom2PModeUITest, EitherFighterDownEndsTheGameInSlowMotionAndPaysOnce) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "fighter two falls" : "fighter one falls");
        store->setInt(keys::kMoney, 10);
        // The first pass leaves p1Health at 0, which would end the second game at once.
        match().p1Health = match().p2Health = 100;
        loadTwoPlayers({.winMoney = 50});
        startFight();
        kill(4);
        EXPECT_EQ(match().zombie2P.CountAIDes, 4);
        (second ? match().p2Health : match().p1Health) = 0;
        frames(1);
        EXPECT_FLOAT_EQ(world.time().timeScale, Zom2PModeUI::kSlowMotion);
        EXPECT_TRUE(shown(game2->PanelWin));
        EXPECT_EQ(game2->MoneyWin->text, "200");
        EXPECT_EQ(store->getInt(keys::kMoney), 210);
        // A fifth kill, if paid, would make the panel 250 and the wallet 260.
        kill(1);                     // the survivor fights on behind the panel, unpaid
        world.time().timeScale = 1;  // a hit picture ending lifts the slow motion ...
        frames(1);
        EXPECT_FLOAT_EQ(world.time().timeScale, Zom2PModeUI::kSlowMotion);  // ... not for long
        EXPECT_EQ(store->getInt(keys::kMoney), 210);
        EXPECT_EQ(game2->MoneyWin->text, "200");
    }
}

TEST_F(Zom2PModeUITest, BothFightersBeatenInOneFrameMakeOneInterstitialAndOnePayment) {
    startAdFront();
    loadTwoPlayers({.winMoney = 50});
    frames(2);
    ASSERT_EQ(adsShown(), 1);
    closeAd();
    startFight();
    kill(3);
    match().p1Health = 0;
    // A health below zero counts as beaten just like 0, and both fall before the same frame runs.
    match().p2Health = -4;
    frames(1);
    EXPECT_EQ(adsShown(), 1) << "the knockout is seen first";
    closeAd();
    EXPECT_EQ(adsShown(), 2);  // the next one has loaded: a second request would show it
    frames(30);
    EXPECT_EQ(adsShown(), 2);
    // The store began without coins, so 3 kills at 50 make 150; paying once per fighter would make
    // 300.
    EXPECT_EQ(store->getInt(keys::kMoney), 150);
}

TEST_F(Zom2PModeUITest, PauseHoldsTimeStillAlsoBehindTheResultAndContinueReturnsToSlowMotion) {
    loadTwoPlayers();
    game2->Pause();
    EXPECT_FALSE(shown(game2->PausePanel)) << "refused before the count-in ends";
    startFight();
    match().p2Health = 0;
    frames(2);
    ASSERT_FLOAT_EQ(world.time().timeScale, Zom2PModeUI::kSlowMotion);
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(game2->PausePanel));
    // Read after the pause has opened, so the 30 frames that follow must leave it unchanged.
    float clock = game2->timer;
    frames(30);
    EXPECT_EQ(world.time().timeScale, 0) << "the pause must pause";
    EXPECT_EQ(game2->timer, clock);
    game2->Continue();
    EXPECT_EQ(world.time().timeScale, 1);
    // Continue sets full speed first; the controller's next frame finds the game still over and
    // slows it again.
    frames(1);
    EXPECT_FLOAT_EQ(world.time().timeScale, Zom2PModeUI::kSlowMotion);
    EXPECT_GT(game2->timer, clock) << "the clock keeps counting, slowed, behind the panel";
}

TEST_F(Zom2PModeUITest, RestartAndMenuLeaveAtFullSpeedAndAdvanceTheAdCounter) {
    // The counter wraps: Restart takes it from 3 to 0, and BackToMenu then moves it to 1.
    store->setInt(keys::kAdsCount, 3);
    loadTwoPlayers();
    startFight();
    match().p1Health = 0;
    frames(1);
    game2->Restart();
    // Checked before the next frame, so the speed is restored by the call itself and not by the
    // new scene.
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(store->getInt(keys::kAdsCount), 0);
    EXPECT_FALSE(shown(game2->PanelWin));
    frames(1);
    ASSERT_EQ(world.activeScene(), scenes::kTwoPlayerZombie);
    game2->BackToMenu();
    frames(1);
    EXPECT_EQ(world.activeScene(), scenes::kMenu);
    EXPECT_EQ(store->getInt(keys::kAdsCount), 1);
}

}  // namespace
}  // namespace hf::test
