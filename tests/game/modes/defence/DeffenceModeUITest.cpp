/*
 * Plays the defence mode from its start panel to its end: the offer of boosters and weapons, the
 * survival clock, the payout and record, pausing, leaving and the ad requests. A test fills the
 * store, loads the scene and opens the fight flag by hand, then sets the clock's fields or the
 * health of chest or fighter. The controller picks such changes up in later frames, so a result is
 * read after one or more frames have run. An end can come from the chest, whose health is mirrored
 * in the match state, or from the fighter; both lead to the same panel and payment.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/services/AdFront.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/modes/SideModeFixture.hpp"
#include "game/services/AdController.hpp"
#include "platform/ads/AdOverlay.hpp"

namespace hf::test {
namespace {

class Defence : public DefenceWorld {};

TEST_F(Defence, SceneStartShowsTheStartPanelAloneAndClearsWhatAnotherModeLeft) {
    // The leftovers go in before the load, so that it is the scene's start that has to clear them.
    match().fightOf(CountdownKind::Defence) = true;
    match().level.isStart = true;
    match().defence.SetWeapon = 5;
    world.time().timeScale = 0;
    load();
    EXPECT_TRUE(shown(ui->StartPanel));
    for (auto* o : {&ui->ImgTimer, &ui->PausePanel, &ui->PanelLose}) EXPECT_FALSE(shown(*o));
    EXPECT_FALSE(match().fightOf(CountdownKind::Defence));
    EXPECT_FALSE(match().level.isStart);
    EXPECT_EQ(match().defence.SetWeapon, 0);
    EXPECT_EQ(world.time().timeScale, 1);
    // The chest's health of 100 is copied into the match state when the scene starts.
    EXPECT_EQ(match().defence.HealthS, 100);
    EXPECT_FALSE(world.physics().layersCollide(layers::kLayer8, layers::kLayer8));
}

// Booster slots 0..3 need a positive count, invulnerability any count but 0; weapons a key above 0.
TEST_F(Defence, OffersWhatThePlayerOwns) {
    store->setInt(keys::kShield, 2);
    // Force and invulnerability both hold -1, so their different rules alone decide: slot 4 is
    // offered and force is not.
    store->setInt(keys::kForce, -1);
    store->setInt(keys::kInvulnerability, -1);
    store->setInt(keys::kSword, 1);
    load();
    bool boosters[] = {true, false, false, false, true};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(shown(ui->Boosters[size_t(k)]), boosters[k]) << k;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(shown(ui->Weapons[size_t(k)]), k == 3) << k;
}

TEST_F(Defence, ClosingTheStartPanelStartsTheCountInAndAWeaponArmsTheFighter) {
    store->setInt(keys::kSword, 1);
    load();
    // The weapon handlers count from one and the slots from zero: Weapon4 hides slot 3 and stores
    // 4, leaving 0 to mean no weapon.
    ui->Weapon4();
    EXPECT_FALSE(shown(ui->Weapons[3]));
    EXPECT_EQ(match().defence.SetWeapon, 4);
    EXPECT_TRUE(match().level.equipWeapon);
    ui->CloseToStart1();
    EXPECT_TRUE(match().defence.isStart);
    EXPECT_FALSE(shown(ui->StartPanel));
    EXPECT_TRUE(shown(ui->ImgTimer));
}

// A displayed minute lasts until ss rounds to 60, shows "60s" for a frame and then rolls over.
TEST_F(Defence, TheClockShowsSecondsThenMinutesAndSeconds) {
    load();
    frames(30);
    EXPECT_EQ(clock(), "") << "nothing counts before the count-in has ended";
    startFight();
    frames(60);
    EXPECT_EQ(clock(), "1s");
    ui->ss = 59.15f;
    world.runFrame(0.25f);  // 59.4
    EXPECT_EQ(clock(), "59s");
    // 59.25 and 0.25 are exact in binary, so the sum is exactly 59.5 and the test really hits the
    // rounding of a half.
    ui->ss = 59.25f;
    world.runFrame(0.25f);  // 59.5: halves go to the even neighbour, 60
    EXPECT_EQ(clock(), "60s");
    frames(1);
    EXPECT_EQ(clock(), "1m 0s");
    EXPECT_EQ(ui->TimeText2->text, "1m 0s");
    frames(1);
    EXPECT_EQ(ui->m, 1);
    EXPECT_EQ(ui->s, 0);
}

// Minutes x 120 + seconds x 2, paid once on the frame after the end, shown on the panel.
TEST_F(Defence, TheEndPaysTheSurvivalTimeOnceAndShowsIt) {
    // 2m 15s pays 240 + 30 = 270 and 10m 59s pays 1200 + 118 = 1318. 0m 60s, the state just before
    // the roll-over, pays 120, as much as 1m 0s.
    struct Case {
        int m, s, coins;
    } cases[] = {{2, 15, 270}, {0, 0, 0}, {0, 60, 120}, {10, 59, 1318}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + "m " + std::to_string(c.s) + "s");
        // Starting from 5 coins shows that the payment is added to the purse and does not replace
        // it.
        store->setInt(keys::kMoney, 5);
        // The previous case ended with time at a standstill; loading the scene sets the scale back
        // to 1.
        load();
        startFight();
        ui->m = c.m;
        ui->s = c.s;
        // The seconds live in ss as a float and in s as a whole number, so a test that wants a
        // given time sets both.
        ui->ss = float(c.s);
        // No strike is made here, so the chest's health and its copy in the match state are both
        // zeroed by hand.
        chest->Health = 0;
        match().defence.HealthS = 0;
        frames(1);  // the chest reports the end; the controller pays on its next frame step
        frames(1);
        EXPECT_TRUE(ui->stopGame);
        EXPECT_TRUE(shown(ui->PanelLose));
        EXPECT_EQ(world.time().timeScale, 0);
        EXPECT_EQ(money(), 5 + c.coins);
        EXPECT_EQ(ui->MoneyWinText->text, std::to_string(c.coins));
        frames(10);
        EXPECT_EQ(money(), 5 + c.coins) << "paid once";
    }
}

TEST_F(Defence, AGameLostBeforeTheCountInEndsPaysNothingAndKeepsTheRecord) {
    store->setInt(keys::kDeffTimeMin, 0);
    store->setInt(keys::kDeffTimeSec, 0);
    load();
    // The count-in image is a plain object in this scene, so nothing ends the count-in and the
    // fight flag stays down.
    ui->CloseToStart1();
    frames(60);
    player->iHealth = 0;
    frames(3);
    EXPECT_TRUE(ui->stopGame);
    EXPECT_TRUE(shown(ui->PanelLose));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(store->getInt(keys::kDeffTimeMin), 0);
    EXPECT_EQ(store->getInt(keys::kDeffTimeSec), 0);
}

// Stored 3m 10s: more minutes, or as many and more seconds, rewrite both keys.
TEST_F(Defence, TheRecordIsRewrittenOnlyByALongerDefence) {
    // 2m 59s has more seconds but fewer minutes and must lose, while 4m 0s must win with fewer
    // seconds; comparing the seconds alone would get both wrong.
    struct Case {
        int m, s, wantM, wantS;
    } cases[] = {{3, 20, 3, 20}, {3, 5, 3, 10}, {2, 59, 3, 10}, {4, 0, 4, 0}, {3, 10, 3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + "m " + std::to_string(c.s) + "s");
        // A case may have rewritten the record, so both keys are put back before the next one.
        store->setInt(keys::kDeffTimeMin, 3);
        store->setInt(keys::kDeffTimeSec, 10);
        load();
        startFight();
        ui->m = c.m;
        ui->s = c.s;
        // A quarter second short still rounds to the wanted value and stays there for the few
        // frames that follow: 19.75 shows as 20.
        ui->ss = float(c.s) - 0.25f;
        frames(1);  // the copies the end reads are refreshed every frame
        player->iHealth = 0;
        frames(2);
        EXPECT_EQ(store->getInt(keys::kDeffTimeMin), c.wantM);
        EXPECT_EQ(store->getInt(keys::kDeffTimeSec), c.wantS);
    }
}

// Each new touch of an attacker's limb takes one point with even odds; nothing else harms it.
TEST_F(Defence, TheChestFallsOnTheThirdSuccessfulHitAndTakesNoMore) {
    load(3);
    startFight();
    eng::GameObject& player = world.create("PlayerLimb");
    player.setTag(std::string(tags::kPlayerBody));
    eng::Collision touch;
    touch.other = &player;
    // With even odds a harmful touch would go unnoticed twenty times in a row about once in a
    // million runs, so one touch would prove little.
    for (int k = 0; k < 20; ++k) chest->onContactBegun(touch);
    EXPECT_EQ(chest->Health, 3) << "only attackers' limbs harm it";
    int strikes = 0;
    // From 3 points to 1 takes two hits, so more than two strikes means that some missed. The
    // bound of 200 keeps the loop finite if none lands.
    while (chest->Health > 1 && strikes < 200) {
        strike(*chest);
        ++strikes;
    }
    EXPECT_GT(strikes, 2) << "about every second strike lands";
    frames(1);
    EXPECT_FALSE(ui->stopGame) << "one point left";
    while (chest->Health > 0 && strikes < 400) {
        strike(*chest);
        ++strikes;
    }
    EXPECT_EQ(chest->Health, 0);
    EXPECT_EQ(match().defence.HealthS, 0);
    frames(1);
    EXPECT_TRUE(ui->stopGame);
    // Strikes after the fall must leave the health at 0 and not push it below.
    for (int k = 0; k < 20; ++k) strike(*chest);
    EXPECT_EQ(chest->Health, 0);
}

TEST_F(Defence, TheHitsLandWithEvenOdds) {
    load(100);
    startFight();
    // A hundred strikes should leave about 50 points with a standard deviation of 5, so the bounds
    // of 30 and 70 lie four deviations away.
    for (int k = 0; k < 100; ++k) strike(*chest);
    EXPECT_GT(chest->Health, 30);
    EXPECT_LT(chest->Health, 70);
}

TEST_F(Defence, ASecondEndChangesNothing) {
    store->setInt(keys::kDeffTimeMin, 0);
    load();
    startFight();
    ui->m = 1;
    ui->s = 30;
    frames(1);
    player->iHealth = 0;
    frames(2);
    const int paid = money();
    // ss was not set along with s, so the seconds are read back from the controller instead of
    // being taken as 30; the minute brings the 120.
    EXPECT_EQ(paid, 120 + ui->s * 2);
    const int shows = ads->stats().shows;
    // Were the end handled again, five minutes would pay at least 600 coins more and raise the
    // stored record from 1 to 5.
    ui->m = 5;
    chest->Health = 0;
    match().defence.HealthS = 0;
    DeffenceModeUI::WinLose(world);
    frames(5);
    EXPECT_EQ(money(), paid);
    EXPECT_EQ(store->getInt(keys::kDeffTimeMin), 1);
    EXPECT_EQ(ads->stats().shows, shows);
}

// Mended: a report while both sides still stand would otherwise stop the clock and pay out
// behind a game that goes on with no panel.
TEST_F(Defence, AReportWhileBothSidesStandEndsNothing) {
    load();
    startFight();
    frames(30);
    // The report comes after 30 frames and 90 more follow; a clock of 2s shows that it kept
    // counting through the call.
    DeffenceModeUI::WinLose(world);
    frames(90);
    EXPECT_FALSE(ui->stopGame);
    EXPECT_FALSE(shown(ui->PanelLose));
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(clock(), "2s");
}

TEST_F(Defence, PauseWorksOnlyOnceTheFightIsOnAndEscapeToggles) {
    load();
    ui->CloseToStart1();
    ui->Pause();
    EXPECT_FALSE(shown(ui->PausePanel)) << "the count-in cannot be paused";
    EXPECT_EQ(world.time().timeScale, 1);
    match().fightOf(CountdownKind::Defence) = true;
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(ui->PausePanel));
    EXPECT_EQ(world.time().timeScale, 0);
    std::string before = clock();
    frames(60);
    EXPECT_EQ(clock(), before) << "the clock stands still in the pause";
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(ui->PausePanel));
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(Defence, RestartAndMenuCountAnExitAndLeave) {
    load();
    startFight();
    match().defence.SetWeapon = 4;
    // Zero is what a pause or a finished game leaves behind, and the exit has to work from there.
    world.time().timeScale = 0;
    ui->Restart();
    // The scene changes in the next frame, not inside the call. The builder then points ui at the
    // new controller, so the old pointer must not be kept.
    frames(1);
    EXPECT_EQ(store->getInt(keys::kAdsCount), 1);
    EXPECT_EQ(world.activeScene(), scenes::kDefence);
    EXPECT_TRUE(shown(ui->StartPanel)) << "a new game";
    match().defence.SetWeapon = 4;
    world.time().timeScale = 0;
    ui->BackToMenu();
    frames(1);
    EXPECT_EQ(world.activeScene(), scenes::kMenu);
    EXPECT_EQ(store->getInt(keys::kAdsCount), 2);
    // The menu scene holds a plain object and no controller, so the weapon and the time scale are
    // put right on the way out.
    EXPECT_EQ(match().defence.SetWeapon, 0);
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(Defence, AsksForAnInterstitialAtTheStartAndAtTheEnd) {
    // The ad front has to be started in an earlier scene, because the defence makes its first
    // request as its own scene starts.
    world.registerScene("Boot", [](eng::World& w) { content::createAdFront(w); });
    ASSERT_TRUE(world.loadSceneNow("Boot"));
    seconds(1.6f);
    // A session under way: its first fight, whose start never shows an ad, is behind it.
    hf::AdController::Instance()->ShowInterstitialAt(hf::AdBreak::SceneStart, {});
    frames(3);
    load();
    frames(2);
    EXPECT_EQ(ads->stats().shows, 1) << "once the scene has been drawn";
    seconds(2.1f);
    ASSERT_TRUE(click(plat::ads::overlay::kCloseButton));
    seconds(1.6f);
    startFight();
    player->iHealth = 0;
    frames(2);
    EXPECT_EQ(ads->stats().shows, 1) << "the result is seen first";
    // The finished game stands at time scale 0, so the delay before the second ad has to pass
    // without scaled time.
    seconds(1.5f);
    EXPECT_EQ(ads->stats().shows, 2);
}

}  // namespace
}  // namespace hf::test
