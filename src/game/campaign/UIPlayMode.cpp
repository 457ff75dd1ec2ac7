#include "game/campaign/UIPlayMode.hpp"

#include <sstream>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/services/AdController.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

const PlayerHealth* healthOf(const eng::ObjectRef& fighter) {
    return fighter ? fighter->getComponentInParent<PlayerHealth>() : nullptr;
}

// One player: the fighter's own health. Two players: both sides' health in the match state, the
// health the bars show and the enemies lower (the fighters' PlayerHealth is switched off and stays
// at 100).
bool fightersHealthy(bool twoPlayers) {
    if (twoPlayers)
        return match().p1Health >= UIPlayMode::kHealthyAtLeast &&
               match().p2Health >= UIPlayMode::kHealthyAtLeast;
    const PlayerHealth* h = healthOf(UIPlayMode::Player1);
    return h && h->iHealth >= UIPlayMode::kHealthyAtLeast;
}

bool fightersLost(bool twoPlayers) {
    if (twoPlayers) return match().p1Health <= 0 || match().p2Health <= 0;
    const PlayerHealth* h = healthOf(UIPlayMode::Player1);
    return h && h->iHealth <= 0;
}

void requestInterstitial() {
    if (AdController* ads = AdController::Instance()) ads->ShowInterstitial();
}

void recordWin(eng::ProgressStore& store, bool twoPlayers) {
    const std::string passed = keys::levelPassedKey(UIPlayMode::myLevelS);
    if (store.getInt(passed) == 0) addSaturating(store, keys::kCountPassedLVL, 1);
    store.setInt(passed, 1);
    int stars = 1 + (UIPlayMode::isBooster ? 0 : 1) + (fightersHealthy(twoPlayers) ? 1 : 0);
    store.setInt(keys::starKey(UIPlayMode::mySetS, UIPlayMode::myLevelS), stars);
}

std::string formatAmount(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

void UIPlayMode::registerHandlers() {
    using H = eng::Handlers;
    constexpr const char* kType = "UIPlayMode";
    H::add<UIPlayMode>(kType, "CloseToStart1", &UIPlayMode::CloseToStart1);
    H::add<UIPlayMode>(kType, "DontShow", &UIPlayMode::DontShow);
    H::add<UIPlayMode>(kType, "CloseToStart2", &UIPlayMode::CloseToStart2);
    H::add<UIPlayMode>(kType, "CloseToLVL", &UIPlayMode::CloseToLVL);
    H::add<UIPlayMode>(kType, "Pause", &UIPlayMode::Pause);
    H::add<UIPlayMode>(kType, "Continue", &UIPlayMode::Continue);
    H::add<UIPlayMode>(kType, "Restart", &UIPlayMode::Restart);
    H::add<UIPlayMode>(kType, "BackToMenu", &UIPlayMode::BackToMenu);
    H::add<UIPlayMode>(kType, "OpenMoneyWin", &UIPlayMode::OpenMoneyWin);
    H::add<UIPlayMode>(kType, "CloseMoney", &UIPlayMode::CloseMoney);
    H::add<UIPlayMode>(kType, "X2MoneyWin", &UIPlayMode::X2MoneyWin);
    H::add<UIPlayMode>(kType, "NextWin", &UIPlayMode::NextWin);
    H::add<UIPlayMode>(kType, "BackToMenuWin", &UIPlayMode::BackToMenuWin);
    H::add<UIPlayMode>(kType, "Next", &UIPlayMode::Next);
    H::add<UIPlayMode>(kType, "RestartLose", &UIPlayMode::RestartLose);
    H::add<UIPlayMode>(kType, "BackToMenuLose", &UIPlayMode::BackToMenuLose);
    H::add<UIPlayMode>(kType, "Booster1", &UIPlayMode::Booster1);
    H::add<UIPlayMode>(kType, "Booster2", &UIPlayMode::Booster2);
    H::add<UIPlayMode>(kType, "Booster3", &UIPlayMode::Booster3);
    H::add<UIPlayMode>(kType, "Booster4", &UIPlayMode::Booster4);
    H::add<UIPlayMode>(kType, "Booster5", &UIPlayMode::Booster5);
    H::add<UIPlayMode>(kType, "Weapon1", &UIPlayMode::Weapon1);
    H::add<UIPlayMode>(kType, "Weapon2", &UIPlayMode::Weapon2);
    H::add<UIPlayMode>(kType, "Weapon3", &UIPlayMode::Weapon3);
    H::add<UIPlayMode>(kType, "Weapon4", &UIPlayMode::Weapon4);
    H::add<UIPlayMode>(kType, "Weapon5", &UIPlayMode::Weapon5);
    H::add<UIPlayMode>(kType, "Weapon6", &UIPlayMode::Weapon6);
    H::add<UIPlayMode>(kType, "Weapon7", &UIPlayMode::Weapon7);
    H::add<UIPlayMode>(kType, "Weapon8", &UIPlayMode::Weapon8);
    H::add<UIPlayMode>(kType, "Weapon9", &UIPlayMode::Weapon9);
}

bool UIPlayMode::twoPlayer() const {
    return twoPlayerMode(world());
}

void UIPlayMode::onCreated() {
    isAdShown = false;
    if (TextMoneyWin) TextMoneyWin->text = std::to_string(SetMoneyWin);
    SetMoneyWinS = SetMoneyWin;
    PanelLoseS = PanelLose;
    PanelMoneyS = PanelMoney;
    PanelWinS = PanelWin;
    myLevelS = myLevel;
    mySetS = mySet;
    match().level.SetWeapon = 0;
    offerOwned();
    isBooster = false;
    clearMatchStart(world());  // every start and fight flag, and the time scale back to 1
    match().level.isWin = false;
    for (auto* o : {&ok1, &ok2, &ok3, &ImgTimer, &PanelInfo, &PausePanel, &PanelWin, &PanelLose,
                    &PanelMoney, &X2BTN})
        setShown(*o, false);
    // Exactly one of the two opening panels, whichever the scene had shown.
    bool skipIntro = storedInt(world(), keys::kDShow) != 0;
    setShown(StartPanel, !skipIntro);
    setShown(PanelInfo, skipIntro);
    // The fighters of the last level are gone; these are found again below, every frame.
    Player1 = {};
    Player2 = {};
    setFightEndRoutine(FightEndMode::Campaign, [](eng::World& w) { UIPlayMode::WinLose(w); });
    requestInterstitial();
}

// Hide every control, then offer what the player owns.
void UIPlayMode::offerOwned() {
    for (auto& control : Boosters) setShown(control, false);
    for (auto& control : Weapons) setShown(control, false);
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (storedInt(world(), *keys::weaponKeyForSlot(slot)) > 0) setShown(Weapons[slot], true);
    int offered = twoPlayer() ? kTwoPlayerBoosterSlots : kBoosterSlots;
    for (int slot = 0; slot < offered; ++slot) {
        int count = storedInt(world(), *keys::boosterKeyForSlot(slot));
        // Invulnerability is offered on any count but 0, the others on a positive one.
        bool offer = keys::kBoosterSlots[slot] == keys::kInvulnerability ? count != 0 : count > 0;
        if (offer) setShown(Boosters[slot], true);
    }
}

void UIPlayMode::onDestroyed() {
    // The statics must not keep objects of a world that is going away.
    Player1 = {};
    Player2 = {};
    PanelWinS = {};
    PanelLoseS = {};
    PanelMoneyS = {};
}

void UIPlayMode::onFrame() {
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    findFighters();
    if (twoPlayer() && match().p1Health <= 0 && match().p2Health <= 0) WinLose(world());
    if (match().level.isWin) showStars();
}

void UIPlayMode::findFighters() {
    if (twoPlayer()) {
        if (!Player1) Player1 = world().find(names::kP1Head);
        if (!Player2) Player2 = world().find(names::kP2Head);
    } else if (!Player1) {
        Player1 = world().findWithTag(tags::kPlayer);
    }
}

void UIPlayMode::showStars() {
    setShown(ok1, true);
    if (!isBooster) setShown(ok2, true);
    if (fightersHealthy(twoPlayer())) setShown(ok3, true);
}

void UIPlayMode::CloseToStart1() {
    world().time().timeScale = 1;
    setShown(StartPanel, false);
    setShown(PanelInfo, true);
}

void UIPlayMode::DontShow() {
    if (auto* store = world().store()) store->setInt(keys::kDShow, 1);
    CloseToStart1();
}

void UIPlayMode::CloseToStart2() {
    if (eng::Camera* camera = eng::Camera::main(world()))
        if (auto* watcher = camera->gameObject().getComponent<hf::WinLose>()) watcher->GetEnemy();
    setShown(PanelInfo, false);
    match().level.isStart = true;
    setShown(ImgTimer, true);
}

void UIPlayMode::CloseToLVL() {
    if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scenes::kMenu);
}

void UIPlayMode::Pause() {
    bool fightOpen = twoPlayer() ? match().fightOf(CountdownKind::Campaign2P)
                                 : match().fightOf(CountdownKind::Campaign);
    if (!fightOpen) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

void UIPlayMode::Continue() {
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

void UIPlayMode::Restart() {
    world().time().timeScale = 1;
    if (auto* store = world().store()) advanceAdsCount(*store);
    setShown(PausePanel, false);
    world().loadScene(levelScene());
}

void UIPlayMode::BackToMenu() {
    match().level.SetWeapon = 0;
    leaveTo(std::string(scenes::kMenu));
}

void UIPlayMode::OpenMoneyWin() {
    setShown(PanelMoney, true);
}

void UIPlayMode::CloseMoney() {
    setShown(PanelMoney, false);
    setShown(PanelWinS, true);
}

void UIPlayMode::X2MoneyWin() {
    CloseMoney();
    watchDoubleRewardVideo();
}

// The double-reward control starts a rewarded video; only a video watched to its reward pays the
// prize once more, and only once however often the reward is reported.
void UIPlayMode::watchDoubleRewardVideo() {
    AdController* ads = AdController::Instance();
    if (doublePaid_) return;
    eng::Ref<UIPlayMode> self(this);
    RewardedVideoReport report;
    report.rewarded = [self](const plat::ads::Reward& reward) {
        UIPlayMode* level = self.get();
        if (!level) return;
        level->onRewardedVideoFinished(reward.amount, reward.type);
        if (level->doublePaid_) return;
        level->doublePaid_ = true;
        if (auto* store = level->world().store()) addMoney(*store, SetMoneyWinS);
    };
    report.closed = [self](bool finished) {
        if (UIPlayMode* level = self.get()) level->onRewardedVideoClosed(finished);
    };
    if (!ads || !ads->ShowRewardBasedVideo(&gameObject(), std::move(report)))
        onRewardedVideoFailedToLoad();
}

bool UIPlayMode::doubleRewardOffered() const {
    const AdController* ads = AdController::Instance();
    return !doublePaid_ && ads && ads->rewardedVideoReady();
}

// The prize is paid once per level, however many times the way on is pressed before the next
// scene has loaded (loading waits for the end of the frame).
void UIPlayMode::collectPrize() {
    if (prizePaid_) return;
    prizePaid_ = true;
    if (auto* store = world().store()) addMoney(*store, SetMoneyWinS);
}

void UIPlayMode::NextWin() {
    match().level.SetWeapon = 0;
    if (auto* store = world().store()) advanceAdsCount(*store);
    collectPrize();
    world().time().timeScale = 1;
    // The last level of the campaign has no next scene: the way on leads back to the hub.
    if (!world().hasScene(nextLVL)) {
        eng::Log::warn("UIPlayMode: next scene '" + nextLVL + "' of level " + levelScene() +
                       " is unknown; going back to the menu");
        world().loadScene(scenes::kMenu);
        return;
    }
    world().loadScene(nextLVL);
}

void UIPlayMode::BackToMenuWin() {
    match().level.SetWeapon = 0;
    world().time().timeScale = 1;
    if (auto* store = world().store()) advanceAdsCount(*store);
    collectPrize();
    world().loadScene(scenes::kMenu);
}

void UIPlayMode::Next() {
    match().level.SetWeapon = 0;
    leaveTo(nextLVL);
}

void UIPlayMode::RestartLose() {
    match().level.SetWeapon = 0;
    setShown(PanelLose, false);
    leaveTo(levelScene());
}

void UIPlayMode::BackToMenuLose() {
    match().level.SetWeapon = 0;
    leaveTo(std::string(scenes::kMenu));
}

void UIPlayMode::leaveTo(const std::string& scene) {
    world().time().timeScale = 1;
    if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scene);
}

std::string UIPlayMode::levelScene() const {
    return std::string(scenes::kLevelPrefix) + std::to_string(myLvl);
}

void UIPlayMode::useBooster(int slot) {
    setShown(Boosters[size_t(slot - 1)], false);
    isBooster = true;
}

void UIPlayMode::chooseWeapon(int slot) {
    setShown(Weapons[size_t(slot - 1)], false);
    isBooster = true;
    match().level.SetWeapon = slot;
    if (!twoPlayer()) {
        match().level.equipWeapon = true;
        return;
    }
    if (slot == 6 && Player1) eng::Log::info(Player1->name());
    // Both fighters of a two-player level get the weapon, each through its own request.
    for (const eng::ObjectRef* fighter : {&Player1, &Player2})
        if (*fighter)
            if (auto* weapons = (*fighter)->getComponentInParent<WeaponLVL>())
                weapons->isActive2 = true;
}

void UIPlayMode::WinLose(eng::World& w) {
    match().level.SetWeapon = 0;
    const bool twoPlayers = twoPlayerMode(w);
    if (fightersLost(twoPlayers)) {
        w.time().timeScale = 0;
        setShown(PanelLoseS, true);
    }
    if (match().level.isWin) {
        w.time().timeScale = 0;
        // Shown on the first report only: a report repeated every frame (two players both down)
        // must not pull the money panel back over the win panel the player has moved on to.
        if (!isShown(PanelMoneyS) && !isShown(PanelWinS)) setShown(PanelMoneyS, true);
        if (auto* store = w.store()) recordWin(*store, twoPlayers);
    }
    if (!isAdShown) requestInterstitial();
    isAdShown = true;
}

void UIPlayMode::onRewardedVideoLoaded(bool /*isPrecache*/) {
    eng::Log::info("Video loaded");
}

void UIPlayMode::onRewardedVideoFailedToLoad() {
    eng::Log::info("Video failed");
}

void UIPlayMode::onRewardedVideoShown() {
    eng::Log::info("Video shown");
    if (auto* store = world().store()) addMoney(*store, SetMoneyWin);
}

void UIPlayMode::onRewardedVideoClosed(bool /*finished*/) {
    eng::Log::info("Video closed");
}

void UIPlayMode::onRewardedVideoFinished(double amount, const std::string& name) {
    eng::Log::info("Reward: " + formatAmount(amount) + " " + name);
}

void UIPlayMode::onRewardedVideoExpired() {
    eng::Log::info("Video expired");
}

}  // namespace hf
