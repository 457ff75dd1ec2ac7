/*
 * Drives a reduced campaign level through its controller and checks what is shown, stored, paid
 * and loaded next. A typical test fills the store, calls load() to build the level, opens the
 * fight with startFight() and ends it with winFight() or by taking the health to zero. That order
 * matters, because the mode and the offers are settled from the store as the scene starts. The
 * store, the match flags and the time scale are not rebuilt with the scene, so tests that load
 * twice can check what is kept and what is reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "engine/Flags.hpp"
#include "game/campaign/LevelFlags.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/services/AdController.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

class LevelController : public LevelWorld {};

TEST_F(LevelController, OpensOnTheStartPanelOrOnTheInfoPanelOnceAskedNotToShowIt) {
    load();
    EXPECT_TRUE(shown(level->StartPanel));
    EXPECT_FALSE(shown(level->PanelInfo));
    EXPECT_FALSE(shown(level->ImgTimer));

    level->DontShow();
    EXPECT_EQ(store->getInt(keys::kDShow), 1);
    EXPECT_FALSE(shown(level->StartPanel));
    EXPECT_TRUE(shown(level->PanelInfo));

    // The second load builds a new controller over the same store, so the info panel can open
    // first only because of the saved kDShow, not because of anything the old controller
    // remembered.
    load();
    EXPECT_FALSE(shown(level->StartPanel));
    EXPECT_TRUE(shown(level->PanelInfo));
}

TEST_F(LevelController, StartingTheFightTakesTheEnemiesAndShowsTheCountIn) {
    load({.enemies = 2, .maxAiCount = 2});
    level->CloseToStart1();
    level->CloseToStart2();
    EXPECT_TRUE(match().level.isStart);
    EXPECT_FALSE(shown(level->PanelInfo));
    EXPECT_TRUE(shown(level->ImgTimer));
    // The fixture's build() leaves this list alone, so its two entries were gathered by the game
    // code from the enemies in the scene.
    EXPECT_EQ(watcher->Enemy.size(), 2u);
}

// Automation scripts reach the controller's own state by name, as they reach the shared flags.
TEST_F(LevelController, ScriptsReachItsOwnStateByTheNamesOfItsStatics) {
    // The registry outlives this test's world: it is pointed at one that lives on at the end.
    struct Repoint {
        // Done in a destructor so that it also happens when an ASSERT leaves the test early. The
        // static world lives until the program ends, so the registry isn't left pointing at a
        // world that is gone.
        ~Repoint() {
            static eng::World afterwards;
            registerLevelFlags(afterwards);
        }
    } repoint;
    registerLevelFlags(world);
    EXPECT_EQ(*eng::Flags::get("UIPlayMode.isBooster"), "none") << "no level runs yet";
    EXPECT_FALSE(eng::Flags::set("UIPlayMode.isBooster", "true"));
    load();
    frames(2);
    EXPECT_EQ(*eng::Flags::get("UIPlayMode.isBooster"), "false");
    EXPECT_TRUE(eng::Flags::set("UIPlayMode.isBooster", "true"));
    EXPECT_TRUE(level->isBooster);
    // Text that is no boolean is refused, unlike the "true" above.
    EXPECT_FALSE(eng::Flags::set("UIPlayMode.isAdShown", "maybe"));
    // The default prize of LevelOptions, copied into the controller by build() and read back as
    // text. Numbers also go the other way: "3" below arrives in mySet as 3.
    EXPECT_EQ(*eng::Flags::get("UIPlayMode.SetMoneyWinS"), "150");
    EXPECT_TRUE(eng::Flags::set("UIPlayMode.mySetS", "3"));
    EXPECT_EQ(level->mySet, 3);
    EXPECT_EQ(*eng::Flags::get("UIPlayMode.PanelWinS"), level->PanelWin->name());
    EXPECT_FALSE(eng::Flags::set("UIPlayMode.PanelWinS", "Elsewhere")) << "shown, not set";
    ASSERT_TRUE(level->Player1);
    EXPECT_EQ(*eng::Flags::get("UIPlayMode.Player1"), level->Player1->name());
    EXPECT_EQ(*eng::Flags::get("UIPlayMode.Player2"), "none") << "one player";
}

// A scene start clears what a previous level or mode left behind.
TEST_F(LevelController, SceneStartResetsTheSharedFlags) {
    load();
    // Everything dirtied from here on must be put back by the next load. A time scale left at 0
    // would otherwise freeze the new level from its first frame.
    level->isBooster = true;
    match().level.isStart = match().level.isWin = true;
    match().level.SetWeapon = 4;
    match().fightOf(CountdownKind::Campaign) = true;
    world.time().timeScale = 0;
    load();
    EXPECT_FALSE(match().level.isStart);
    EXPECT_FALSE(match().level.isWin);
    EXPECT_FALSE(level->isBooster);
    EXPECT_EQ(match().level.SetWeapon, 0);
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign));
    EXPECT_EQ(world.time().timeScale, 1);
}

// One row of the booster table: the same count is stored for every slot, so differences between
// the slots come from their own rules and from the number of players.
struct OfferCase {
    const char* name;
    bool twoPlayers;
    int count;
    std::vector<bool> boosters;  // slots 1..5 shown
};

// GoogleTest calls PrintTo to describe a parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class BoosterOffer : public LevelWorld, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(BoosterOffer, ShowsTheSlotsWhoseCountsAllowIt) {
    const OfferCase& c = GetParam();
    store->setInt(keys::k2PMode, c.twoPlayers ? 1 : 0);
    for (auto key : keys::kBoosterSlots) store->setInt(key, c.count);
    load();
    // Slots are numbered from 1 in the messages but from 0 in the array. With two players and 2 of
    // everything, slots 4 and 5 stay hidden, so owning a booster isn't enough there.
    for (size_t k = 0; k < c.boosters.size(); ++k)
        EXPECT_EQ(shown(level->Boosters[k]), c.boosters[k]) << "slot " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Slots, BoosterOffer,
    ::testing::Values(OfferCase{"OnePlayerAll", false, 2, {true, true, true, true, true}},
                      OfferCase{"TwoPlayersNoHealthNorInvulnerability",
                                true,
                                2,
                                {true, true, true, false, false}},
                      OfferCase{"NoneOwned", false, 0, {false, false, false, false, false}},
                      // A count below zero is still "not zero" to the invulnerability slot.
                      OfferCase{"NegativeCounts", false, -1, {false, false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelController, OffersOnlyOwnedWeaponsAndAWeaponChoiceRaisesTheEquipRequest) {
    store->setInt(keys::kSword, 1);
    store->setInt(keys::kEgg, 1);
    load();
    // The array counts from 0 and the weapon methods from 1: the sword is index 3 and so
    // Weapon4(), which stores 4 in SetWeapon and hides Weapons[3]. The egg is index 8.
    for (int slot = 0; slot < UIPlayMode::kWeaponSlots; ++slot)
        EXPECT_EQ(shown(level->Weapons[size_t(slot)]), slot == 3 || slot == 8) << slot;
    level->Weapon4();
    EXPECT_FALSE(shown(level->Weapons[3]));
    EXPECT_EQ(match().level.SetWeapon, 4);
    EXPECT_TRUE(match().level.equipWeapon);
    EXPECT_TRUE(level->isBooster);
}

TEST_F(LevelController, EscapePausesOnlyOnceTheFightIsOpenAndResumesOnTheSecondPress) {
    load();
    // The two steps are called one by one instead of through startFight(), which would open the
    // fight flag as well and leave no running count-in to test.
    level->CloseToStart1();
    level->CloseToStart2();  // the count-in runs
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(level->PausePanel));
    EXPECT_EQ(world.time().timeScale, 1);

    match().fightOf(CountdownKind::Campaign) = true;
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(level->PausePanel));
    EXPECT_EQ(world.time().timeScale, 0);
    // This press arrives while the time scale is 0, so the key must still be handled when play
    // stands still; otherwise a paused level could not be resumed.
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(level->PausePanel));
    EXPECT_EQ(world.time().timeScale, 1);
}

TEST_F(LevelController, TwoPlayersPauseOnTheirOwnCountIn) {
    store->setInt(keys::k2PMode, 1);
    load();
    // Both fighters are kept standing, since two players at zero would count as a lost fight and
    // bring up other panels.
    match().p1Health = match().p2Health = 100;
    // The one-player flag is opened first to show that it doesn't let a two-player level pause;
    // only the Campaign2P flag does.
    match().fightOf(CountdownKind::Campaign) = true;
    level->Pause();
    EXPECT_FALSE(shown(level->PausePanel));
    match().fightOf(CountdownKind::Campaign2P) = true;
    level->Pause();
    EXPECT_TRUE(shown(level->PausePanel));
}

// --- The end of the fight: stars and result keys.

struct ResultCase {
    const char* name;
    int health;
    // Empty for a clean win. The test also uses its presence as the expected answer: a row with a
    // use must not show the second star.
    std::function<void(UIPlayMode&)> use;  // boosters or weapons used before the win
    int storedBefore;
    int stars;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelResult : public LevelWorld, public ::testing::WithParamInterface<ResultCase> {};

// One star is for the win, one for using no booster or weapon, and one for health above 25. A
// weapon at 26 health gives 1 + 0 + 1 = 2; a booster at 10 health gives 1 + 0 + 0 = 1. The stored
// value is that of this win, even when it replaces a better one, as in the last row where 1
// overwrites 3.
TEST_P(LevelResult, StoresAndShowsTheStarsOfThisWin) {
    const ResultCase& c = GetParam();
    store->setInt(keys::starKey(2, 3), c.storedBefore);
    load();
    startFight();
    if (c.use) c.use(*level);
    // Set after the booster or weapon was used, so the win sees exactly the health of the row
    // whatever that use did to it.
    player->iHealth = c.health;
    winFight();
    // "23" is the star key for set 2, level 3, the same key that starKey(2, 3) filled above.
    EXPECT_EQ(store->getInt("23"), c.stars);
    EXPECT_EQ(store->getInt("3"), 1) << "the level-passed key";
    EXPECT_TRUE(shown(level->ok1));
    EXPECT_EQ(shown(level->ok2), !c.use);
    EXPECT_EQ(shown(level->ok3), c.health > 25);
    EXPECT_TRUE(shown(level->PanelMoney));
    EXPECT_EQ(world.time().timeScale, 0);
}

// The first two rows differ only in health, 26 against 25, and pin the third star's limit: 25 is
// already too low.
INSTANTIATE_TEST_SUITE_P(Stars, LevelResult,
                         ::testing::Values(ResultCase{"CleanAndHealthy", 26, nullptr, 0, 3},
                                           ResultCase{"CleanButHurt", 25, nullptr, 0, 2},
                                           ResultCase{"AWeaponAloneCostsTheSecondStar", 26,
                                                      [](UIPlayMode& l) { l.Weapon2(); }, 0, 2},
                                           ResultCase{"ABoosterCostsTheSecondStar", 80,
                                                      [](UIPlayMode& l) { l.Booster1(); }, 0, 2},
                                           ResultCase{
                                               "AReplayWithABoosterAndLowHealthStoresOneOverThree",
                                               10, [](UIPlayMode& l) { l.Booster3(); }, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The store is kept between the rounds, so the second win finds the level already passed. The
// count must then stay at 1 instead of reaching 2.
TEST_F(LevelController, OnlyTheFirstWinOfALevelNumberRaisesThePassedCount) {
    for (int round = 0; round < 2; ++round) {
        load();
        startFight();
        winFight();
        EXPECT_EQ(store->getInt(keys::kCountPassedLVL), 1) << "round " << round;
    }
}

// Each request waits for its break in play, the end of the fight for its result to have been
// on screen for 1.5 s; a level's start asks too, but the session's first level is the player's
// (the front's pacing, AdFront tests).
TEST_F(LevelController, AsksForAnInterstitialAtTheStartAndOnceAtTheEndOfTheFight) {
    // The front is started in a scene of its own before the level, so that it is already there
    // when the level makes its requests.
    startAdFront();
    load();
    frames(3);
    EXPECT_EQ(adsShown(), 0) << "never on the session's first level";
    startFight();
    player->iHealth = 0;
    frames(3);
    ASSERT_TRUE(shown(level->PanelLose));
    // The fight's end has set the time scale to 0, so the 1.5 s has to be counted in time that
    // runs on while play stands still. The check at 1.4 s comes just before the limit and the one
    // 0.2 s later just after it.
    seconds(1.4f);
    EXPECT_EQ(adsShown(), 0) << "the result has not been seen for 1.5 s yet";
    seconds(0.2f);
    EXPECT_EQ(adsShown(), 1);
    closeAd();
    // WinLose reports the end again, as the game does while a fight stays decided. The 2 s that
    // follow are longer than the 1.5 s wait, so a second request would have had time to show.
    for (int k = 0; k < 3; ++k) UIPlayMode::WinLose(world);
    seconds(2);
    EXPECT_EQ(adsShown(), 1) << "later reports of the same fight ask for none";
}

// A player who moves on before the break takes the request along: the level left behind shows
// nothing, and the next level's own request still waits 1.5 s from the end of the fight.
TEST_F(LevelController, LeavingBeforeTheBreakDropsTheEndOfFightInterstitial) {
    startAdFront();
    load();  // the session's first level: no interstitial at its start
    startFight();
    player->iHealth = 0;
    frames(3);
    seconds(0.5f);
    level->RestartLose();
    frames(3);
    EXPECT_EQ(adsShown(), 0) << "the restarted level is drawn, but the knockout was 0.6 s ago";
    // The wait runs from the knockout and not from the restart: three frames, 0.5 s, three more
    // frames and 0.8 s make about 1.4 s, still too early. The next 0.2 s passes the limit.
    seconds(0.8f);
    EXPECT_EQ(adsShown(), 0);
    seconds(0.2f);
    EXPECT_EQ(adsShown(), 1) << "the restarted level's interstitial, 1.5 s after the knockout";
}

TEST_F(LevelController, ADeadPlayerLosesAndRepeatedReportsAskForOneInterstitial) {
    load();
    startFight();
    player->iHealth = 0;
    frames(3);
    UIPlayMode::WinLose(world);
    EXPECT_TRUE(shown(level->PanelLose));
    EXPECT_FALSE(shown(level->PanelMoney));
    EXPECT_EQ(world.time().timeScale, 0);
    // The front isn't started in this test, so the request is checked through the controller's own
    // mark rather than by counting ads.
    EXPECT_TRUE(level->isAdShown);
    // A lost fight leaves the level-passed key untouched.
    EXPECT_EQ(store->getInt("3"), 0);
}

// The two fighters' PlayerHealth is switched off and never lowered; the third star follows the
// health the bars show and the enemies take.
struct TwoPlayerStarCase {
    const char* name;
    int p1, p2;
    int stars;
};

void PrintTo(const TwoPlayerStarCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoPlayerResult : public LevelWorld,
                        public ::testing::WithParamInterface<TwoPlayerStarCase> {};

// Nothing is used in these fights, so two stars are certain and the third needs both fighters
// above 25. The weaker one decides: 20 and 100 give 2 stars, as do 100 and 25, while 26 and 26
// give 3.
TEST_P(TwoPlayerResult, StoresTheThirdStarThatIsShown) {
    const TwoPlayerStarCase& c = GetParam();
    store->setInt(keys::k2PMode, 1);
    load();
    match().p1Health = c.p1;
    match().p2Health = c.p2;
    startFight();
    frames(1);
    winFight();
    EXPECT_EQ(store->getInt("23"), c.stars);
    EXPECT_EQ(shown(level->ok3), c.stars == 3);
}

INSTANTIATE_TEST_SUITE_P(Stars, TwoPlayerResult,
                         ::testing::Values(TwoPlayerStarCase{"BothHealthy", 26, 26, 3},
                                           TwoPlayerStarCase{"PlayerOneHurt", 20, 100, 2},
                                           TwoPlayerStarCase{"PlayerTwoHurt", 100, 25, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelController, TwoPlayersLoseWhenEitherIsDownButReportOnlyWhenBothAre) {
    store->setInt(keys::k2PMode, 1);
    load();
    match().p1Health = 0;
    match().p2Health = 40;
    startFight();
    frames(3);
    EXPECT_FALSE(shown(level->PanelLose)) << "one fighter fights on";
    EXPECT_FALSE(level->isAdShown);
    // Below zero counts as down just like zero. While the other fighter stood at 40, neither the
    // lose panel nor the report appeared; now both fighters are down and both follow on the next
    // frame.
    match().p2Health = -2;
    frames(1);
    EXPECT_TRUE(shown(level->PanelLose));
    EXPECT_EQ(world.time().timeScale, 0);
    EXPECT_TRUE(level->isAdShown);
}

TEST_F(LevelController, AWinWithOnePlayerDownShowsBothResultsAndTheWinStaysReachable) {
    store->setInt(keys::k2PMode, 1);
    load();
    match().p1Health = 0;
    match().p2Health = 0;
    startFight();
    // Set by hand together with two fighters at zero, so that a single report has to deal with a
    // win and a defeat at once.
    match().level.isWin = true;
    frames(1);  // both down: the controller reports every frame from here on
    EXPECT_TRUE(shown(level->PanelLose));
    EXPECT_TRUE(shown(level->PanelMoney));
    // The reports go on after the money panel is closed. If one of them opened it again, the
    // player could not get past it to the win panel.
    level->CloseMoney();
    frames(3);
    EXPECT_FALSE(shown(level->PanelMoney)) << "a repeated report keeps the player's way on";
    EXPECT_TRUE(shown(level->PanelWin));
}

// The end of a fight belongs to the level that is running: a scene after it with no level
// controller neither stops time nor writes the old level's result keys again.
TEST_F(LevelController, ALaterSceneWithoutTheControllerHearsNoEndOfFight) {
    load();
    startFight();
    winFight();
    EXPECT_EQ(store->getInt("23"), 3);
    ASSERT_TRUE(world.loadSceneNow("Menu"));
    // The controller's routine must go with its scene; if it stayed registered, the report below
    // would reach a level that no longer exists.
    EXPECT_FALSE(hasFightEndRoutine(FightEndMode::Campaign));
    // Both traces of the won fight are wiped first, so a stale report would be noticed: it would
    // stop time again or write the 3 stars back.
    store->setInt(keys::starKey(2, 3), 0);
    world.time().timeScale = 1;
    UIPlayMode::WinLose(world);
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(store->getInt("23"), 0);
}

// --- Leaving the level.

TEST_F(LevelController, ThePrizeIsPaidOnlyThroughTheWinPanelAndOnlyOnce) {
    store->setInt(keys::kMoney, 10);
    load();
    startFight();
    winFight();
    EXPECT_EQ(store->getInt(keys::kMoney), 10) << "nothing while the money panel shows";
    level->CloseMoney();
    EXPECT_TRUE(shown(level->PanelWin));
    EXPECT_EQ(store->getInt(keys::kMoney), 10);
    level->NextWin();
    // The scene change waits while the paid coins are shown, which leaves time for a second tap.
    // The balance must go from 10 to 160 and not to 310.
    level->NextWin();  // a second tap before the next scene has loaded
    EXPECT_EQ(store->getInt(keys::kMoney), 160) << "paid as the panel is left";
    // The coins are seen landing in the panel's wallet before the way on.
    seconds(float(hf::LevelPrize::kPaidShowSeconds) - 0.1f);
    EXPECT_EQ(world.activeScene(), "LVL_7");
    seconds(0.2f);
    EXPECT_EQ(world.activeScene(), "LVL_8");
    EXPECT_EQ(store->getInt(keys::kMoney), 160);
}

TEST_F(LevelController, ThePrizeSaturatesInsteadOfWrappingTheBalance) {
    // Adding the prize of 150 would give 2147483750, which is 103 more than an int can hold. Only
    // 47 coins fit, and the balance stops at the largest int instead of turning negative.
    store->setInt(keys::kMoney, 2147483600);
    load();
    startFight();
    winFight();
    level->CloseMoney();
    level->BackToMenuWin();
    EXPECT_EQ(store->getInt(keys::kMoney), 2147483647);
}

TEST_F(LevelController, AnUnknownNextSceneLeadsBackToTheMenu) {
    load();
    // Changed after the load and to a name that load() never registers, so the unknown scene is
    // met only when the player leaves.
    level->nextLVL = "LVL_99";
    startFight();
    winFight();
    level->CloseMoney();
    level->NextWin();
    seconds(float(hf::LevelPrize::kPaidShowSeconds) + 0.1f);
    EXPECT_EQ(world.activeScene(), "Menu");
}

struct ExitCase {
    const char* name;
    // A pointer to the controller's method, so that one test body can run every way out of the
    // level through std::invoke.
    void (UIPlayMode::*exit)();
    const char* scene;
    bool clearsWeapon;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelExit : public LevelWorld, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LevelExit, AdvancesTheAdCounterAndLoadsItsScene) {
    const ExitCase& c = GetParam();
    // The counter runs from 0 to 3 and then starts again: 2 becomes 3, and 3 becomes 0.
    for (auto [before, after] : {std::pair{0, 1}, {2, 3}, {3, 0}}) {
        store->setInt(keys::kAdsCount, before);
        load();
        match().level.SetWeapon = 5;
        // The other exits are taken from panels that stop time, so they start at 0 and must set
        // the scale back to 1. CloseToLVL is tried with time running, and its row shows that it
        // leaves it so.
        world.time().timeScale = c.exit == &UIPlayMode::CloseToLVL ? 1 : 0;
        std::invoke(c.exit, level);
        EXPECT_EQ(store->getInt(keys::kAdsCount), after) << before;
        EXPECT_EQ(world.time().timeScale, 1);
        EXPECT_EQ(match().level.SetWeapon, c.clearsWeapon ? 0 : 5);
        // A prize paid on the way out is seen landing first.
        frames(1);
        // Some exits pay the prize and hold the scene back while it is shown, others don't. The
        // wait allows for the longest case, and ends as soon as the expected scene is active.
        EXPECT_TRUE(secondsUntil([&] { return world.activeScene() == c.scene; },
                                 float(hf::LevelPrize::kPaidShowSeconds) + 0.1f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exits, LevelExit,
    ::testing::Values(ExitCase{"CloseToLVL", &UIPlayMode::CloseToLVL, "Menu", false},
                      ExitCase{"Restart", &UIPlayMode::Restart, "LVL_7", false},
                      ExitCase{"BackToMenu", &UIPlayMode::BackToMenu, "Menu", true},
                      ExitCase{"NextWin", &UIPlayMode::NextWin, "LVL_8", true},
                      ExitCase{"BackToMenuWin", &UIPlayMode::BackToMenuWin, "Menu", true},
                      ExitCase{"Next", &UIPlayMode::Next, "LVL_8", true},
                      ExitCase{"RestartLose", &UIPlayMode::RestartLose, "LVL_7", true},
                      ExitCase{"BackToMenuLose", &UIPlayMode::BackToMenuLose, "Menu", true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The double reward: a rewarded video watched to its reward pays the prize once more.

class DoubleReward : public LevelWorld {
  protected:
    void SetUp() override {
        LevelWorld::SetUp();
        startAdFront();
        load();  // the session's first level: no interstitial at its start
        startFight();
        winFight();
        // Gets the interstitial of the fight's end out of the way and gives the next ad time to
        // load. It is also why the tests start with one ad already shown.
        closeAd();  // the end of the fight's
        // Drops the log lines of the preparation, so each test reads only what its own steps
        // wrote.
        eng::Log::takeSinceMark();
    }
};

TEST_F(DoubleReward, ACompletedVideoPaysThePrizeOnceMore) {
    ASSERT_TRUE(level->doubleRewardOffered());
    level->X2MoneyWin();
    EXPECT_TRUE(shown(level->PanelWin));
    // Watched for 5.1 s, long enough to earn the reward; the next test closes its video after 3 s
    // and earns nothing.
    closeAd(5.1f);
    EXPECT_TRUE(level->doubleRewardPaid());
    EXPECT_FALSE(level->doubleRewardOffered());
    // The wallet was empty, so the logged 1650 coins are the whole balance at this point: the
    // front's kRewardCoins and the prize of 150. NextWin() below still pays the ordinary prize on
    // top, which makes it 1800.
    const int afterVideo = AdController::kRewardCoins + 150;
    EXPECT_EQ(store->getInt(keys::kMoney), afterVideo) << "the front's coins and the prize";
    level->X2MoneyWin();  // once paid, the control starts no second video
    EXPECT_EQ(ads->stats().shows, 2) << "the end of the fight's and the video";
    level->NextWin();
    EXPECT_EQ(store->getInt(keys::kMoney), afterVideo + 150);
    auto lines = eng::Log::takeSinceMark();
    // The coins the video brought, not the amount the ad service reported (10).
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Reward: 1650 coins"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Video closed"), lines.end());
}

TEST_F(DoubleReward, AVideoClosedEarlyPaysNothingAndNoVideoIsLogged) {
    level->X2MoneyWin();
    // Changed while the first video is already on screen, so it affects only the load that
    // follows. closeAd() waits long enough for that load to fail, after which X2MoneyWin() has no
    // video to start.
    ads->settings().failureProbability = 1;  // the next video never loads
    closeAd(3);
    EXPECT_EQ(store->getInt(keys::kMoney), 0);
    EXPECT_FALSE(level->doubleRewardPaid());
    EXPECT_FALSE(level->doubleRewardOffered());
    level->X2MoneyWin();
    EXPECT_EQ(store->getInt(keys::kMoney), 0);
    auto lines = eng::Log::takeSinceMark();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Video failed"), lines.end());
}

TEST_F(LevelController, RewardedVideoReportsWriteTheirLogLines) {
    load();
    eng::Log::takeSinceMark();
    level->onRewardedVideoLoaded(true);
    level->onRewardedVideoFailedToLoad();
    level->onRewardedVideoShown();
    level->onRewardedVideoClosed(false);
    level->onRewardedVideoFinished(2.5, "gems");
    level->onRewardedVideoExpired();
    std::vector<std::string> expected{"Video loaded", "Video failed",     "Video shown",
                                      "Video closed", "Reward: 2.5 gems", "Video expired"};
    // The whole list is compared, so a missing, extra or reordered line fails the test. The amount
    // and the currency are written just as they were reported.
    EXPECT_EQ(eng::Log::takeSinceMark(), expected);
    // The six reports together bring 150, so the finished video with its "gems" adds nothing to
    // the balance.
    EXPECT_EQ(store->getInt(keys::kMoney), 150) << "\"Video shown\" pays the prize";
}

}  // namespace
}  // namespace hf::test
