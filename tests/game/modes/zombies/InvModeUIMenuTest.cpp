/*
 * Plays the one-player zombie game by script: a test presets the store and the match state, loads
 * the scene, then calls the controller, presses Escape or empties the fighter's health, and steps
 * frames until the change shows. The checks read the match state, the stored values, the time
 * scale and the panels. Whatever the scene start should see must be set before loadOnePlayer,
 * which also points game and player at the new scene's objects.
 */
#include <gtest/gtest.h>

#include "ZombieFixture.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/state/StoreOps.hpp"

namespace hf::test {
namespace {

class InvModeUIMenuTest : public ZombieWorld {
  protected:
    // Past the start panel and the count-in.
    void startFight() {
        // Needs a loaded scene, since game is set while one is built. The flag is then raised by
        // hand, so no test has to run the count-in.
        game->CloseToStart1();
        match().fightOf(CountdownKind::Zombie) = true;
    }
    // Three frames let the scripts notice the empty health and run the end, which leaves the time
    // scale at 0.
    void die() {
        player->iHealth = 0;
        frames(3);
    }
};

TEST_F(InvModeUIMenuTest, SceneStartOffersWhatIsOwnedAndOpensOnTheStartPanel) {
    store->setInt(keys::kSword, 1);
    store->setInt(keys::kEgg, 1);
    store->setInt(keys::kShield, 2);
    store->setInt(keys::kHealth, 0);
    store->setInt(keys::kInvulnerability, -1);  // any count but 0 offers it
    // Leftovers of an earlier game, set on purpose: the scene start has to clear them, or the
    // checks below fail.
    match().zombie.SetWeapon = 4;
    match().zombie.CountAIDes = 9;
    match().fightOf(CountdownKind::Zombie) = true;
    loadOnePlayer();
    EXPECT_EQ(match().zombie.SetWeapon, 0);
    EXPECT_EQ(match().zombie.CountAIDes, 0);
    EXPECT_FALSE(match().zombie.isStart);
    EXPECT_FALSE(game->isMoneySet);
    EXPECT_FALSE(match().fightOf(CountdownKind::Zombie));
    EXPECT_FALSE(world.physics().layersCollide(layers::kLayer8, layers::kLayer8));
    // Slots count from zero and the control methods from one: slot 3 belongs to Weapon4().
    for (int k = 0; k < InvModeUIMenu::kWeaponSlots; ++k)
        EXPECT_EQ(shown(game->Weapons[size_t(k)]), k == 3 || k == 8) << "weapon " << k;
    const bool boosters[] = {true, false, false, false, true, false};
    for (int k = 0; k < InvModeUIMenu::kBoosterSlots; ++k)
        EXPECT_EQ(shown(game->Boosters[size_t(k)]), boosters[k]) << "booster " << k;
    EXPECT_TRUE(shown(game->StartPanel));
    // The fixture does not hide these three, so it is the scene start that must.
    EXPECT_FALSE(shown(game->ImgTimer) || shown(game->PausePanel) || shown(game->PanelLose));
}

TEST_F(InvModeUIMenuTest, TheStartControlStartsTheCountInAndControlsHideThemselves) {
    loadOnePlayer();
    game->Weapon4();
    EXPECT_EQ(match().zombie.SetWeapon, 4);
    EXPECT_TRUE(match().level.equipWeapon);
    EXPECT_FALSE(shown(game->Weapons[3]));
    // The sixth booster control is never offered, yet hides itself like the others.
    game->Boosters[5]->setActive(true);
    game->Booster6();
    EXPECT_FALSE(shown(game->Boosters[5]));
    game->CloseToStart1();
    EXPECT_TRUE(match().zombie.isStart);
    EXPECT_FALSE(shown(game->StartPanel));
    EXPECT_TRUE(shown(game->ImgTimer));
    EXPECT_EQ(world.time().timeScale, 1);
}

// One row of the game-over table. A kill pays 100, so 7 kills turn the 50 in the wallet into 750.
struct EndCase {
    int recordBefore;  // -1: no record stored yet
    int kills;
    int recordAfter;  // -1: still not stored
    int coins;
};

// The score, the coins and the record at the end; the record only rises and 0 writes nothing.
TEST_F(InvModeUIMenuTest, GameOverShowsTheScorePaysTheKillsAndKeepsTheRecord) {
    // In the second row 3 kills leave the record at 7, in the last 9 kills raise it from 4, and in
    // the third the key must stay absent, which the read with a default of -1 tells from a stored
    // 0.
    const EndCase cases[] = {{-1, 7, 7, 700}, {7, 3, 7, 300}, {-1, 0, -1, 0}, {4, 9, 9, 900}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kills << " kills, record " << c.recordBefore);
        // An empty store for each row keeps records and coins from carrying over. The world holds
        // a plain pointer, so it must be given the new store before anything reads it.
        store = eng::ProgressStore::inMemory();
        world.setStore(store.get());
        if (c.recordBefore >= 0) store->setInt(keys::kInvScore, c.recordBefore);
        store->setInt(keys::kMoney, 50);
        loadOnePlayer();
        startFight();
        kill(c.kills);
        frames(1);
        EXPECT_EQ(game->CountAIText->text, std::to_string(c.kills));
        EXPECT_EQ(game->MoneyWinText->text, std::to_string(c.kills * 100));
        EXPECT_EQ(store->getInt(keys::kMoney), 50) << "paid at the end";
        die();
        EXPECT_EQ(world.time().timeScale, 0);
        EXPECT_TRUE(shown(game->PanelLose));
        EXPECT_EQ(game->CountAIText22->text, std::to_string(c.kills));
        EXPECT_EQ(store->getInt(keys::kMoney), 50 + c.coins);
        EXPECT_EQ(store->getInt(keys::kInvScore, -1), c.recordAfter);
        InvModeUIMenu::WinLose(world);  // a later step of the same frame
        EXPECT_EQ(store->getInt(keys::kMoney), 50 + c.coins) << "paid once";
    }
}

TEST_F(InvModeUIMenuTest, WinLoseDoesNothingWhileThePlayerLives) {
    loadOnePlayer();
    startFight();
    match().zombie.SetWeapon = 5;
    InvModeUIMenu::WinLose(world);
    EXPECT_EQ(match().zombie.SetWeapon, 0) << "cleared first, whatever follows";
    EXPECT_FALSE(shown(game->PanelLose));
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(game->isMoneySet);
}

TEST_F(InvModeUIMenuTest, OneInterstitialAtTheStartAndOneAtTheEnd) {
    // Comes before the game scene because it loads a scene of its own and uses up the session's
    // first break, which never shows an ad.
    startAdFront();
    loadOnePlayer();
    frames(2);
    EXPECT_EQ(adsShown(), 1);
    closeAd();
    startFight();
    die();
    EXPECT_EQ(adsShown(), 1) << "the knockout is seen first";
    // Waits up to five seconds for the end's ad to appear before closing it, so the count reaches
    // 2 inside this call.
    closeAd();
    EXPECT_EQ(adsShown(), 2);
    // The dead fighter's steps may call the end again before the stopped clock ends them.
    InvModeUIMenu::WinLose(world);
    EXPECT_EQ(adsShown(), 2);
}

TEST_F(InvModeUIMenuTest, PauseWorksOnlyDuringTheFightAndNotOverTheGameOverPanel) {
    loadOnePlayer();
    game->Pause();
    EXPECT_FALSE(shown(game->PausePanel)) << "refused before the count-in ends";
    startFight();
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(game->PausePanel));
    EXPECT_EQ(world.time().timeScale, 0);
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(game->PausePanel));
    EXPECT_EQ(world.time().timeScale, 1);
    die();
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(game->PausePanel)) << "continuing would start the clock behind it";
    EXPECT_EQ(world.time().timeScale, 0);
}

TEST_F(InvModeUIMenuTest, LeavingForTheMenuClearsTheWeaponAndRestartingLeavesIt) {
    loadOnePlayer();
    game->Weapon5();
    game->Restart();
    EXPECT_EQ(match().zombie.SetWeapon, 5) << "the next scene start clears it";
    EXPECT_EQ(store->getInt(keys::kAdsCount), 1);
    // The change of scene happens in this frame and rebuilds everything; game and player point at
    // the new objects only after it.
    frames(1);
    ASSERT_EQ(world.activeScene(), scenes::kZombie);
    game->Weapon5();
    die();  // the end clears it too; pick again to see the way out clear it
    match().zombie.SetWeapon = 5;
    game->BackToMenu();
    EXPECT_EQ(match().zombie.SetWeapon, 0);
    // The death stopped the clock, so the way out has to start it again or the menu would open
    // with time at 0.
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(store->getInt(keys::kAdsCount), 2);
    frames(1);
    EXPECT_EQ(world.activeScene(), scenes::kMenu);
}

TEST_F(InvModeUIMenuTest, ASceneWithTheFaderIsLeftForTheHubThroughIt) {
    loadOnePlayer({.fader = true});
    frames(1);
    game->BackToMenu();
    EXPECT_EQ(match().transition.loadScene, scenes::kMenu);
    EXPECT_TRUE(match().transition.startTimer);
    frames(1);
    EXPECT_EQ(world.activeScene(), scenes::kZombie)
        << "the fader loads it once the screen is covered";
}

TEST_F(InvModeUIMenuTest, WithoutAHubTheWayBackIsRefusedWithALogLine) {
    eng::World bare;  // a world whose game has no "Menu" yet
    bare.setStore(store.get());
    bare.registerScene(std::string(scenes::kZombie),
                       [](eng::World& w) { w.create("UI").addComponent<InvModeUIMenu>(); });
    ASSERT_TRUE(bare.loadSceneNow(scenes::kZombie));
    eng::Log::clear();
    bare.findComponent<InvModeUIMenu>()->BackToMenu();
    bare.runFrame(1.0f / 60);
    EXPECT_EQ(bare.activeScene(), scenes::kZombie);
    EXPECT_TRUE(eng::Log::contains("Scene 'Menu' couldn't be loaded"));
    // The routine is set without naming a world, so it is dropped while bare still exists;
    // TearDown runs only after bare is destroyed.
    setFightEndRoutine(FightEndMode::Zombie, nullptr);
}

}  // namespace
}  // namespace hf::test
