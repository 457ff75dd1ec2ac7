#include <gtest/gtest.h>

#include "engine/Flags.hpp"
#include "engine/World.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/MPCountDown.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/P1.hpp"
#include "game/modes/BonusMenu.hpp"
#include "game/services/SplashStartSceneScreen.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

TEST(SharedFlags, ResetPutsEveryFieldBackAndNamesReachThem) {
    registerSharedFlags();
    EXPECT_TRUE(eng::Flags::set("P1.Health", "37"));
    EXPECT_TRUE(eng::Flags::set("CountDown.Fight", "true"));
    EXPECT_TRUE(eng::Flags::set("SplashStartSceneScreen.loadScene", "Menu"));
    EXPECT_EQ(P1::Health, 37);
    EXPECT_TRUE(CountDown::Fight);
    EXPECT_EQ(*eng::Flags::get("SplashStartSceneScreen.loadScene"), "Menu");
    EXPECT_FALSE(eng::Flags::set("P1.Health", "lots"));

    resetSharedFlags();
    EXPECT_EQ(P1::Health, 0);
    EXPECT_FALSE(CountDown::Fight);
    EXPECT_EQ(SplashStartSceneScreen::loadScene, "");
    EXPECT_EQ(*eng::Flags::get("RGBGradient.c"), "0.000,0.000,0.000,0.000");
}

TEST(SharedFlags, MatchStartClearsStartAndFightFlagsOnlyAndRestoresTime) {
    resetSharedFlags();
    eng::World world;
    world.time().timeScale = 0;
    UIPlayMode::isStart = BonusMenu::isStart = true;
    MPCountDown::Fight = CountDown::Fight = true;
    UIPlayMode::SetWeapon = 4;
    BonusMenu::CoinWin = 9;

    clearMatchStart(world);
    EXPECT_FALSE(UIPlayMode::isStart);
    EXPECT_FALSE(BonusMenu::isStart);
    EXPECT_FALSE(MPCountDown::Fight);
    EXPECT_FALSE(anyEnemyFight());
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(UIPlayMode::SetWeapon, 4) << "each controller clears its own state itself";
    EXPECT_EQ(BonusMenu::CoinWin, 9);
    resetSharedFlags();
}

}  // namespace
}  // namespace hf
