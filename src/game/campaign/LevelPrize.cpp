#include "game/campaign/LevelPrize.hpp"

#include <sstream>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdController.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

std::string formatAmount(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

void LevelPrize::OpenMoneyWin() {
    UIPlayMode::setShown(level_.PanelMoney, true);
}

void LevelPrize::CloseMoney() {
    UIPlayMode::setShown(level_.PanelMoney, false);
    UIPlayMode::setShown(level_.PanelWin, true);
}

void LevelPrize::X2MoneyWin() {
    CloseMoney();
    watchDoubleRewardVideo();
}

// The double-reward control starts a rewarded video; only a video watched to its reward pays the
// prize once more, and only once however often the reward is reported.
void LevelPrize::watchDoubleRewardVideo() {
    AdController* ads = AdController::Instance();
    if (doublePaid_) return;
    eng::Ref<UIPlayMode> self(&level_);
    RewardedVideoReport report;
    // The front has paid its own coins by now; the log and the rising "+N" name all this video
    // brought, whatever amount the ad service reported.
    report.rewarded = [self](const plat::ads::Reward&) {
        UIPlayMode* level = self.get();
        if (!level) return;
        const int paid = AdController::kRewardCoins + level->prize().payDoubleReward();
        level->onRewardedVideoFinished(paid, "coins");
        showCoinsPaid(level->world(), paid);
    };
    report.closed = [self](bool finished) {
        if (UIPlayMode* level = self.get()) level->onRewardedVideoClosed(finished);
    };
    if (!ads || !ads->ShowRewardBasedVideo(&level_.gameObject(), std::move(report)))
        onRewardedVideoFailedToLoad();
}

int LevelPrize::payDoubleReward() {
    if (doublePaid_) return 0;
    doublePaid_ = true;
    eng::ProgressStore* store = level_.world().store();
    if (!store) return 0;
    addMoney(*store, level_.SetMoneyWin);
    showPrize();
    return level_.SetMoneyWin;
}

void LevelPrize::showPrize() {
    const std::string prize =
        std::to_string(doublePaid_ ? 2 * level_.SetMoneyWin : level_.SetMoneyWin);
    for (eng::Text* line : {level_.TextMoneyWin.get(), level_.TextMoneyWin2.get()})
        if (line) line->text = prize;
}

bool LevelPrize::doubleRewardOffered() const {
    const AdController* ads = AdController::Instance();
    return !doublePaid_ && ads && ads->rewardedVideoReady();
}

// The prize is paid once per level, however many times the way on is pressed before the next
// scene has loaded.
void LevelPrize::collectPrize() {
    if (prizePaid_) return;
    prizePaid_ = true;
    eng::ProgressStore* store = level_.world().store();
    if (!store || level_.SetMoneyWin <= 0) return;
    addMoney(*store, level_.SetMoneyWin);
    showCoinsPaid(level_.world(), level_.SetMoneyWin);
}

// A prize of nothing has nothing to show: the scene loads at once, as it always did.
void LevelPrize::leaveFor(std::string scene) {
    if (!leavingFor_.empty()) return;
    const bool paidNow = !prizePaid_ && level_.SetMoneyWin > 0;
    eng::World& w = level_.world();
    match().level.SetWeapon = 0;
    if (auto* store = w.store()) advanceAdsCount(*store);
    collectPrize();
    w.time().timeScale = 1;
    leavingFor_ = std::move(scene);
    leaveAt_ = w.time().unscaledTime + (paidNow ? kPaidShowSeconds : 0);
    tick();
}

void LevelPrize::tick() {
    eng::World& w = level_.world();
    if (leavingFor_.empty() || loadAsked_ || w.time().unscaledTime + 1e-6 < leaveAt_) return;
    loadAsked_ = true;
    w.loadScene(leavingFor_);
}

void LevelPrize::NextWin() {
    const eng::World& w = level_.world();
    if (!leavingFor_.empty()) return;
    // The last level of the campaign has no next scene: the way on leads back to the hub.
    if (!w.hasScene(level_.nextLVL)) {
        eng::Log::warn("UIPlayMode: next scene '" + level_.nextLVL + "' of level " +
                       level_.levelScene() + " is unknown; going back to the menu");
        return leaveFor(std::string(scenes::kMenu));
    }
    leaveFor(level_.nextLVL);
}

void LevelPrize::BackToMenuWin() {
    leaveFor(std::string(scenes::kMenu));
}

void LevelPrize::onRewardedVideoLoaded(bool /*isPrecache*/) {
    eng::Log::info("Video loaded");
}

void LevelPrize::onRewardedVideoFailedToLoad() {
    eng::Log::info("Video failed");
}

void LevelPrize::onRewardedVideoShown() {
    eng::Log::info("Video shown");
    if (auto* store = level_.world().store()) addMoney(*store, level_.SetMoneyWin);
}

void LevelPrize::onRewardedVideoClosed(bool /*finished*/) {
    eng::Log::info("Video closed");
}

void LevelPrize::onRewardedVideoFinished(double amount, const std::string& name) {
    eng::Log::info("Reward: " + formatAmount(amount) + " " + name);
}

void LevelPrize::onRewardedVideoExpired() {
    eng::Log::info("Video expired");
}

}  // namespace hf
