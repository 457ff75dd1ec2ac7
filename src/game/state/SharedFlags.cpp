#include "game/state/SharedFlags.hpp"

#include <cstdio>

#include "engine/Flags.hpp"
#include "engine/World.hpp"
#include "game/arena/GunSound.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDounBonus.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/CountDownDeff.hpp"
#include "game/campaign/CountDownInv.hpp"
#include "game/campaign/CountDownInvMode.hpp"
#include "game/campaign/CountDownZombie2P.hpp"
#include "game/campaign/MPCountDown.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/kick.hpp"
#include "game/frontend/BTNSkinRESET.hpp"
#include "game/frontend/NoMoney.hpp"
#include "game/frontend/RGBGradient.hpp"
#include "game/modes/BonusMenu.hpp"
#include "game/modes/DeffObj.hpp"
#include "game/modes/DeffenceModeUI.hpp"
#include "game/modes/InvModeUIMenu.hpp"
#include "game/modes/InvUIMenu.hpp"
#include "game/modes/MPModeUI.hpp"
#include "game/modes/SpawnAI.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/Zom2PModeUI.hpp"
#include "game/services/SplashStartSceneScreen.hpp"

namespace hf {
namespace {

std::string formatColor(eng::Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace

void resetSharedFlags() {
    HealthPlayerSlider::Player = {};
    CountDown::Fight = false;
    CounDown2PGame::Fight = false;
    CountDownDeff::Fight = false;
    CountDownInvMode::Fight = false;
    CountDownZombie2P::Fight = false;
    CountDownInv::Fight = false;
    CountDounBonus::Fight = false;
    MPCountDown::Fight = false;
    UIPlayMode::isStart = false;
    UIPlayMode::isWin = false;
    UIPlayMode::SetWeapon = 0;
    BoostersLVL::shieldActive = false;
    BoostersLVL::InvulnerabilityActive = false;
    BoostersLVL::forceActive = false;
    BoostersLVL::speedActive = false;
    WeaponLVL::isActive = false;
    WinLose::aiCount = 0;
    InvUIMenu::isStart = false;
    InvUIMenu::isTime = false;
    InvModeUIMenu::isStart = false;
    InvModeUIMenu::SetWeapon = 0;
    InvModeUIMenu::CountAIDes = 0;
    Zom2PModeUI::isStart = false;
    Zom2PModeUI::isTime = false;
    Zom2PModeUI::CountAIDes = 0;
    DeffenceModeUI::isStart = false;
    DeffenceModeUI::SetWeapon = 0;
    BonusMenu::isStart = false;
    BonusMenu::isTime = false;
    BonusMenu::isTimeEnd = false;
    BonusMenu::SetWeapon = 0;
    BonusMenu::CoinWin = 0;
    MPModeUI::isStart = false;
    MPModeUI::Win = false;
    MPModeUI::nameB = false;
    SpawnAI::isSpawn = false;
    Spawner::PlayerCount = 0;
    DeffObj::HealthS = 0;
    P1::Health = 0;
    P2::Health = 0;
    kick::isKick = false;
    GunSound::isShoot = false;
    NoMoney::isNoMoney = false;
    BTNSkinRESET::IsReset = false;
    RGBGradient::c = eng::Color{0, 0, 0, 0};
    SplashStartSceneScreen::loadScene = {};
    SplashStartSceneScreen::startTimer = false;
}

void registerSharedFlags() {
    eng::Flags::add("CountDown.Fight", &CountDown::Fight);
    eng::Flags::add("CounDown2PGame.Fight", &CounDown2PGame::Fight);
    eng::Flags::add("CountDownDeff.Fight", &CountDownDeff::Fight);
    eng::Flags::add("CountDownInvMode.Fight", &CountDownInvMode::Fight);
    eng::Flags::add("CountDownZombie2P.Fight", &CountDownZombie2P::Fight);
    eng::Flags::add("CountDownInv.Fight", &CountDownInv::Fight);
    eng::Flags::add("CountDounBonus.Fight", &CountDounBonus::Fight);
    eng::Flags::add("MPCountDown.Fight", &MPCountDown::Fight);
    eng::Flags::add("UIPlayMode.isStart", &UIPlayMode::isStart);
    eng::Flags::add("UIPlayMode.isWin", &UIPlayMode::isWin);
    eng::Flags::add("UIPlayMode.SetWeapon", &UIPlayMode::SetWeapon);
    eng::Flags::add("BoostersLVL.shieldActive", &BoostersLVL::shieldActive);
    eng::Flags::add("BoostersLVL.InvulnerabilityActive", &BoostersLVL::InvulnerabilityActive);
    eng::Flags::add("BoostersLVL.forceActive", &BoostersLVL::forceActive);
    eng::Flags::add("BoostersLVL.speedActive", &BoostersLVL::speedActive);
    eng::Flags::add("WeaponLVL.isActive", &WeaponLVL::isActive);
    eng::Flags::add("WinLose.aiCount", &WinLose::aiCount);
    eng::Flags::add("InvUIMenu.isStart", &InvUIMenu::isStart);
    eng::Flags::add("InvUIMenu.isTime", &InvUIMenu::isTime);
    eng::Flags::add("InvModeUIMenu.isStart", &InvModeUIMenu::isStart);
    eng::Flags::add("InvModeUIMenu.SetWeapon", &InvModeUIMenu::SetWeapon);
    eng::Flags::add("InvModeUIMenu.CountAIDes", &InvModeUIMenu::CountAIDes);
    eng::Flags::add("Zom2PModeUI.isStart", &Zom2PModeUI::isStart);
    eng::Flags::add("Zom2PModeUI.isTime", &Zom2PModeUI::isTime);
    eng::Flags::add("Zom2PModeUI.CountAIDes", &Zom2PModeUI::CountAIDes);
    eng::Flags::add("DeffenceModeUI.isStart", &DeffenceModeUI::isStart);
    eng::Flags::add("DeffenceModeUI.SetWeapon", &DeffenceModeUI::SetWeapon);
    eng::Flags::add("BonusMenu.isStart", &BonusMenu::isStart);
    eng::Flags::add("BonusMenu.isTime", &BonusMenu::isTime);
    eng::Flags::add("BonusMenu.isTimeEnd", &BonusMenu::isTimeEnd);
    eng::Flags::add("BonusMenu.SetWeapon", &BonusMenu::SetWeapon);
    eng::Flags::add("BonusMenu.CoinWin", &BonusMenu::CoinWin);
    eng::Flags::add("MPModeUI.isStart", &MPModeUI::isStart);
    eng::Flags::add("MPModeUI.Win", &MPModeUI::Win);
    eng::Flags::add("MPModeUI.nameB", &MPModeUI::nameB);
    eng::Flags::add("SpawnAI.isSpawn", &SpawnAI::isSpawn);
    eng::Flags::add("Spawner.PlayerCount", &Spawner::PlayerCount);
    eng::Flags::add("DeffObj.HealthS", &DeffObj::HealthS);
    eng::Flags::add("P1.Health", &P1::Health);
    eng::Flags::add("P2.Health", &P2::Health);
    eng::Flags::add("kick.isKick", &kick::isKick);
    eng::Flags::add("GunSound.isShoot", &GunSound::isShoot);
    eng::Flags::add("NoMoney.isNoMoney", &NoMoney::isNoMoney);
    eng::Flags::add("BTNSkinRESET.IsReset", &BTNSkinRESET::IsReset);
    eng::Flags::add(
        "RGBGradient.c", [] { return formatColor(RGBGradient::c); },
        [](std::string_view) { return false; });
    eng::Flags::add("SplashStartSceneScreen.loadScene", &SplashStartSceneScreen::loadScene);
    eng::Flags::add("SplashStartSceneScreen.startTimer", &SplashStartSceneScreen::startTimer);
}

void clearMatchStart(eng::World& world) {
    UIPlayMode::isStart = false;
    InvUIMenu::isStart = false;
    InvModeUIMenu::isStart = false;
    Zom2PModeUI::isStart = false;
    DeffenceModeUI::isStart = false;
    BonusMenu::isStart = false;
    MPModeUI::isStart = false;
    CountDown::Fight = false;
    CounDown2PGame::Fight = false;
    CountDownDeff::Fight = false;
    CountDownInvMode::Fight = false;
    CountDownZombie2P::Fight = false;
    CountDownInv::Fight = false;
    CountDounBonus::Fight = false;
    MPCountDown::Fight = false;
    world.time().timeScale = 1;
}

bool anyEnemyFight() {
    return CountDown::Fight || CounDown2PGame::Fight || CountDownDeff::Fight ||
           CountDownInvMode::Fight || CountDownZombie2P::Fight;
}

bool anyFightOn() {
    return anyEnemyFight() || CountDownInv::Fight || CountDounBonus::Fight || MPCountDown::Fight;
}

}  // namespace hf
