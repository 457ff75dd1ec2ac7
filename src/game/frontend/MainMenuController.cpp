#include "game/frontend/MainMenuController.hpp"

#include <sstream>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BGM.hpp"
#include "game/frontend/DayBonus.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/LaunchOptions.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/Reachability.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

std::string formatAmount(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

void MainMenuController::onCreated() {
    world().time().timeScale = 1;  // a fight may have left it at 0 or 0.4
    checkDailyBonus();
    ResetAllPanels();
    ResetPlayerPrafs();
    setShown(PanelMain, true);
    timerConnect = 0;
    timerTxtCon = 0;
    isConnectedon = false;
    if (auto* store = world().store(); store && store->getInt(keys::kFCoin) == 0) {
        setShown(PanelFirstCoins, true);
        setShown(PanelLanguage, true);
        store->setInt(keys::kFCoin, 1);
    }
    maxConnectedTime = eng::Random::range(1, 10);
    setShown(TestBTN, launchOptions().developer);
}

// A new day is one whose full date differs from the last offer's. Progress from before the full
// date was kept has only the day of the month: that decides once, and the full date is kept from
// then on.
void MainMenuController::checkDailyBonus() {
    eng::ProgressStore* store = world().store();
    if (!store) return;
    const plat::device::LocalDate today = plat::device::clock().today();
    const int theDay = store->getInt(keys::kTheDay), theDate = store->getInt(keys::kTheDate);
    auto offer = [&] {
        DayBonus::offer(*store, today.number());
        setShown(PanelDailyBonus, true);
    };
    if (theDay == 0) {
        store->setInt(keys::kTheDay, today.day);
        store->setInt(keys::kTheDate, today.number());
        store->setInt(keys::kDay, 1);
        return offer();
    }
    bool newDay = theDate != 0 ? theDate != today.number() : theDay != today.day;
    store->setInt(keys::kTheDate, today.number());
    if (!newDay) {
        if (DayBonus::offerStillOpen(*store, today.number())) offer();
        return;
    }
    store->setInt(keys::kTheDay, today.day);
    if (store->getInt(keys::kDay) == 6) store->setInt(keys::kDay, 1);
    offer();
}

void MainMenuController::ResetAllPanels() {
    for (const eng::ObjectRef* p :
         {&PanelMain, &PanelFirstCoins, &PanelSettings, &PanelNoEnternet, &PanelConnecting,
          &PanelExit, &PlayMenu, &PanelShop, &PanelSkin, &PanelWeapon, &PanelBusters, &PanelShowAds,
          &PanelLVL, &Panel2Player, &PanelMenu1P, &PanelMenu2P, &PanelLanguage, &PanelDonate})
        setShown(*p, false);
}

void MainMenuController::ResetPlayerPrafs() {
    const eng::ProgressStore* store = world().store();
    auto pair = [&](std::string_view key, const eng::ObjectRef& forOne,
                    const eng::ObjectRef& forZero) {
        bool one = store && store->getInt(key) != 0;
        setShown(forOne, one);
        setShown(forZero, !one);
    };
    pair(keys::kJoy, JoyRTxt, JoyLTxt);
    pair(keys::kPRT, BloodOffTxt, BloodOnTxt);
    pair(keys::kSFX, SFXOffTxt, SFXOnTxt);
    pair(keys::kBGM, MUSOffTxt, MUSOnTxt);
}

void MainMenuController::onFrame() {
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PanelExit))
            CloseShop();
        else
            OpenCloseGameMenu();
    }
    const eng::ProgressStore* store = world().store();
    const std::string money = std::to_string(store ? store->getInt(keys::kMoney) : 0);
    if (Money2) Money2->text = money;
    if (Money1) Money1->text = money;
    if (isConnectedon) animateConnection();
}

void MainMenuController::animateConnection() {
    const float dt = world().time().deltaTime;
    timerConnect += dt;
    timerTxtCon += dt;
    // Open windows on purpose: at under 10 frames a second one can be missed, and then the dots
    // stop changing.
    auto within = [this](float lo, float hi) { return timerTxtCon > lo && timerTxtCon < hi; };
    // Dots of a count, not literals assigned: GCC 12 warns wrongly (-Wrestrict) about the latter.
    if (ConnectionTxt) {
        if (within(0.2f, 0.3f)) ConnectionTxt->text.assign(1, '.');
        if (within(0.5f, 0.6f)) ConnectionTxt->text.assign(2, '.');
        if (within(0.8f, 0.9f)) ConnectionTxt->text.assign(3, '.');
    }
    if (within(1.0f, 1.1f)) {
        if (ConnectionTxt) ConnectionTxt->text.clear();
        timerTxtCon = 0;
    }
    if (timerConnect > float(maxConnectedTime))
        match().transition.request(std::string(scenes::kMultiplayer));
}

void MainMenuController::showOnly(const eng::ObjectRef& page, const eng::ObjectRef& second) {
    ResetAllPanels();
    setShown(page, true);
    setShown(second, true);
}

void MainMenuController::showPage(const eng::ObjectRef& page) {
    showOnly(page);
}

void MainMenuController::OpenPlayMenu() {
    showPage(PlayMenu);
}
void MainMenuController::ClosePlayMenu() {
    showPage(PanelMain);
}
void MainMenuController::OpenMenu1P() {
    showPage(PanelMenu1P);
}
void MainMenuController::OpenMenu2P() {
    showPage(PanelMenu2P);
}
void MainMenuController::Open2Player() {
    setShown(Panel2Player, true);
}
void MainMenuController::Close2Player() {
    setShown(Panel2Player, false);
}
void MainMenuController::OpenPaneLVL() {
    setShown(PanelLVL, true);
}
void MainMenuController::ClosePaneLVL() {
    setShown(PanelLVL, false);
}
void MainMenuController::OpenSettings() {
    showPage(PanelSettings);
}
void MainMenuController::CloseSettings() {
    showPage(PanelMain);
}
void MainMenuController::OpenShop() {
    showOnly(PanelShop, PanelSkin);
}
void MainMenuController::OpenSkin() {
    showOnly(PanelShop, PanelSkin);
}
void MainMenuController::OpenWeapon() {
    showOnly(PanelShop, PanelWeapon);
}
void MainMenuController::OpenBustrs() {
    showOnly(PanelShop, PanelBusters);
}
void MainMenuController::CloseShop() {
    showPage(PanelMain);
}
void MainMenuController::CloseFirstCoins() {
    setShown(PanelFirstCoins, false);
}
void MainMenuController::OpenDonate() {
    setShown(PanelDonate, true);
}
void MainMenuController::CloseDonate() {
    setShown(PanelDonate, false);
}
void MainMenuController::OnShowAds() {
    setShown(PanelShowAds, false);
}
void MainMenuController::NoShowAds() {
    setShown(PanelShowAds, false);
}
void MainMenuController::OpenPanelNoEnternet() {
    showPage(PanelNoEnternet);
}
void MainMenuController::OpenCloseGameMenu() {
    showPage(PanelExit);
}
void MainMenuController::OpenLanguage() {
    setShown(PanelLanguage, true);
}
void MainMenuController::CloseLanguage() {
    setShown(PanelLanguage, false);
}

void MainMenuController::ExitGame() {
    world().requestQuit();
}

void MainMenuController::SetMode1P() {
    if (auto* store = world().store()) store->setInt(keys::k2PMode, 0);
}
void MainMenuController::SetMode2P() {
    if (auto* store = world().store()) store->setInt(keys::k2PMode, 1);
}
void MainMenuController::Open2PMode() {
    match().transition.request(std::string(scenes::kTwoPlayerDuel));
}
void MainMenuController::Open2PModeZombie() {
    match().transition.request(std::string(scenes::kTwoPlayerZombie));
}
void MainMenuController::OpenLevelSelect() {
    match().transition.request(std::string(scenes::kLevelSelect));
}

void MainMenuController::OnConnected() {
    using plat::device::Reachability;
    if (plat::device::networkReachability().current() == Reachability::NotReachable) {
        setShown(PanelNoEnternet, true);
        return;
    }
    setShown(PanelConnecting, true);
    isConnectedon = true;
}

void MainMenuController::Disconnect() {
    isConnectedon = false;
    timerConnect = 0;
    timerTxtCon = 0;
    setShown(PanelConnecting, false);
}

void MainMenuController::GetMoreCoins() {
    // As the ad front's own button would: the hub does not build on the services.
    eng::Handlers::invoke("AdController.ShowRewardBasedVideo", world());
    if (auto* store = world().store()) addMoney(*store, kMoreCoins);
}

void MainMenuController::TestBTNMoney() {
    if (auto* store = world().store()) store->setInt(keys::kMoney, kTestMoney);
}

void MainMenuController::OpenSplashScreen() {
    if (auto* store = world().store()) {
        store->setInt(keys::kGDPRQ, 0);
        store->setInt(keys::kGDPR, 0);
    }
    // The start-up scene makes both afresh.
    for (std::string_view name : {names::kAnalyticsTracker, names::kBgmClone})
        if (eng::GameObject* o = world().find(name)) world().destroy(o);
    match().transition.request(std::string(scenes::kSplash));
}

int MainMenuController::toggle(std::string_view key, const eng::ObjectRef& forOne,
                               const eng::ObjectRef& forZero) {
    eng::ProgressStore* store = world().store();
    int now = store && store->getInt(key) == 0 ? 1 : 0;
    if (store) store->setInt(key, now);
    setShown(forOne, now == 1);
    setShown(forZero, now == 0);
    return now;
}

void MainMenuController::SetJoystick() {
    toggle(keys::kJoy, JoyRTxt, JoyLTxt);
}
void MainMenuController::SetBlood() {
    toggle(keys::kPRT, BloodOffTxt, BloodOnTxt);
}
void MainMenuController::SetSoundFX() {
    toggle(keys::kSFX, SFXOffTxt, SFXOnTxt);
}
void MainMenuController::SetMusic() {
    toggle(keys::kBGM, MUSOffTxt, MUSOnTxt);
    BGM::StartMusic();
}

void MainMenuController::chooseLanguage(int language) {
    if (auto* store = world().store()) store->setInt(keys::kLanguage, language);
    setShown(PanelLanguage, false);
}

void MainMenuController::stepLanguage(int delta) {
    eng::ProgressStore* store = world().store();
    if (!store) return;
    int now = store->getInt(keys::kLanguage);
    // A stored index outside the five steps back into them from its nearer end.
    now = ((now + delta) % kLanguageCount + kLanguageCount) % kLanguageCount;
    store->setInt(keys::kLanguage, now);
}

void MainMenuController::SetLanguagePlus() {
    stepLanguage(1);
}
void MainMenuController::SetLanguageMinus() {
    stepLanguage(-1);
}

void MainMenuController::onRewardedVideoLoaded(bool /*isPrecache*/) {
    eng::Log::info("Video loaded");
}
void MainMenuController::onRewardedVideoFailedToLoad() {
    eng::Log::info("Video failed");
}
void MainMenuController::onRewardedVideoShown() {
    eng::Log::info("Video shown");
}
void MainMenuController::onRewardedVideoClosed(bool /*finished*/) {
    eng::Log::info("Video closed");
}
void MainMenuController::onRewardedVideoFinished(double amount, const std::string& name) {
    eng::Log::info("Reward: " + formatAmount(amount) + " " + name);
    if (auto* store = world().store()) addMoney(*store, kVideoReward);
    CloseShop();
}
void MainMenuController::onRewardedVideoExpired() {
    eng::Log::info("Video expired");
}

void MainMenuController::registerHandlers() {
    using H = eng::Handlers;
    using M = MainMenuController;
    constexpr const char* kType = "MainMenuController";
    struct Entry {
        const char* name;
        void (M::*method)();
    };
    static constexpr Entry kHandlers[] = {
        {"OpenPlayMenu", &M::OpenPlayMenu},
        {"ClosePlayMenu", &M::ClosePlayMenu},
        {"OpenMenu1P", &M::OpenMenu1P},
        {"OpenMenu2P", &M::OpenMenu2P},
        {"Open2Player", &M::Open2Player},
        {"Close2Player", &M::Close2Player},
        {"OpenPaneLVL", &M::OpenPaneLVL},
        {"ClosePaneLVL", &M::ClosePaneLVL},
        {"OpenSettings", &M::OpenSettings},
        {"CloseSettings", &M::CloseSettings},
        {"OpenShop", &M::OpenShop},
        {"OpenSkin", &M::OpenSkin},
        {"OpenWeapon", &M::OpenWeapon},
        {"OpenBustrs", &M::OpenBustrs},
        {"CloseShop", &M::CloseShop},
        {"CloseFirstCoins", &M::CloseFirstCoins},
        {"OpenDonate", &M::OpenDonate},
        {"CloseDonate", &M::CloseDonate},
        {"OnShowAds", &M::OnShowAds},
        {"NoShowAds", &M::NoShowAds},
        {"OpenPanelNoEnternet", &M::OpenPanelNoEnternet},
        {"OpenCloseGameMenu", &M::OpenCloseGameMenu},
        {"ExitGame", &M::ExitGame},
        {"SetMode1P", &M::SetMode1P},
        {"SetMode2P", &M::SetMode2P},
        {"Open2PMode", &M::Open2PMode},
        {"Open2PModeZombie", &M::Open2PModeZombie},
        {"OpenLevelSelect", &M::OpenLevelSelect},
        {"OnConnected", &M::OnConnected},
        {"Disconnect", &M::Disconnect},
        {"GetMoreCoins", &M::GetMoreCoins},
        {"TestBTNMoney", &M::TestBTNMoney},
        {"OpenSplashScreen", &M::OpenSplashScreen},
        {"SetJoystick", &M::SetJoystick},
        {"SetBlood", &M::SetBlood},
        {"SetSoundFX", &M::SetSoundFX},
        {"SetMusic", &M::SetMusic},
        {"SetLanguageRus", &M::SetLanguageRus},
        {"SetLanguageEng", &M::SetLanguageEng},
        {"SetLanguageGer", &M::SetLanguageGer},
        {"SetLanguageFR", &M::SetLanguageFR},
        {"SetLanguageIsp", &M::SetLanguageIsp},
        {"SetLanguagePlus", &M::SetLanguagePlus},
        {"SetLanguageMinus", &M::SetLanguageMinus},
        {"OpenLanguage", &M::OpenLanguage},
        {"CloseLanguage", &M::CloseLanguage},
    };
    for (const Entry& e : kHandlers) H::add<M>(kType, e.name, e.method);
}

}  // namespace hf
