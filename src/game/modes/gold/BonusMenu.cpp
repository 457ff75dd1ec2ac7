#include "game/modes/gold/BonusMenu.hpp"

#include <algorithm>
#include <climits>
#include <sstream>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/services/AdController.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

int saturated(long long v) {
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

std::string formatAmount(double amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

void BonusMenu::registerHandlers() {
    using C = BonusMenu;
    static constexpr Handler<C> kHandlers[] = {
        {"CloseToStart1", &C::CloseToStart1}, {"DontShow", &C::DontShow},
        {"CloseToStart2", &C::CloseToStart2}, {"Pause", &C::Pause},
        {"Continue", &C::Continue},           {"X2MoneyWin", &C::X2MoneyWin},
        {"BackToMenu", &C::BackToMenu},       {"OpenMoneyWin", &C::OpenMoneyWin},
    };
    addHandlers("BonusMenu", kHandlers);
}

void BonusMenu::prepareMatch() {
    // The weapon switcher puts the pickaxe in the fighter's hand.
    MatchState::Bonus& bonus = match().bonus;
    bonus.SetWeapon = MatchState::Bonus::kPickaxe;
    match().level.equipWeapon = true;
    End = false;
    bonus.isTime = bonus.isTimeEnd = false;
    bonus.CoinWin = 0;
}

// The money panel and its doubling control wait for the end of the clock.
void BonusMenu::openMatch() {
    setShown(PanelMoney, false);
    setShown(X2BTN, false);
}

void BonusMenu::matchFrame() {
    MatchState::Bonus& bonus = match().bonus;
    if (bonus.isTime && !bonus.isTimeEnd) runDown();
    if (!End && bonus.isTimeEnd) {
        bonus.CoinWin = saturated((long long)bonus.CoinWin * kCoinsPerPoint);
        OpenMoneyWin();
        End = true;
    }
}

void BonusMenu::runDown() {
    runClock(-1);
    if (timer <= MaxTime) match().bonus.isTimeEnd = true;
}

// The winnings go into the wallet at once; the panel then offers to double them with a video.
void BonusMenu::OpenMoneyWin() {
    requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    winnings_ = match().bonus.CoinWin;
    showWinnings(winnings_);
    if (auto* store = world().store()) {
        addSaturating(*store, keys::kAllGoldMined, winnings_);
        addMoney(*store, winnings_);
    }
    setShown(PanelMoney, true);
    showCoinsPaid(world(), winnings_);
    setShown(X2BTN, true);
}

void BonusMenu::showWinnings(int coins) {
    if (TextMoneyWin) TextMoneyWin->text = std::to_string(coins);
}

void BonusMenu::X2MoneyWin() {
    setShown(PanelMoney, false);
    watchDoubleRewardVideo();
}

bool BonusMenu::doubleRewardOffered() const {
    const AdController* ads = AdController::Instance();
    return End && !doublePaid_ && ads && ads->rewardedVideoReady();
}

// Only a video watched to its reward pays the winnings once more, and only once however often
// the reward is reported. The money panel comes back when the video has gone, so that the way
// out stays in reach.
void BonusMenu::watchDoubleRewardVideo() {
    eng::Ref<BonusMenu> self(this);
    RewardedVideoReport report;
    // The log and the rising "+N" name all the video brought: the front's coins and the doubling.
    report.rewarded = [self](const plat::ads::Reward&) {
        BonusMenu* game = self.get();
        if (!game) return;
        int paid = AdController::kRewardCoins;
        if (!game->doublePaid_ && game->End) {
            game->doublePaid_ = true;
            if (auto* store = game->world().store()) addMoney(*store, game->winnings_);
            game->showWinnings(saturated(2LL * game->winnings_));
            paid = saturated((long long)paid + game->winnings_);
        }
        game->onRewardedVideoFinished(paid, "coins");
        showCoinsPaid(game->world(), paid);
    };
    report.closed = [self](bool finished) {
        BonusMenu* game = self.get();
        if (!game) return;
        game->onRewardedVideoClosed(finished);
        setShown(game->PanelMoney, true);
    };
    AdController* ads = AdController::Instance();
    if (doublePaid_ || !ads || !ads->ShowRewardBasedVideo(&gameObject(), std::move(report))) {
        onRewardedVideoFailedToLoad();
        setShown(PanelMoney, true);
    }
}

void BonusMenu::onRewardedVideoLoaded(bool /*isPrecache*/) {
    eng::Log::info("Video loaded");
}

void BonusMenu::onRewardedVideoFailedToLoad() {
    eng::Log::info("Video failed");
}

void BonusMenu::onRewardedVideoShown() {
    eng::Log::info("Video shown");
    if (auto* store = world().store()) addMoney(*store, match().bonus.CoinWin);
}

void BonusMenu::onRewardedVideoClosed(bool /*finished*/) {
    eng::Log::info("Video closed");
}

void BonusMenu::onRewardedVideoFinished(double amount, const std::string& name) {
    eng::Log::info("Reward: " + formatAmount(amount) + " " + name);
}

void BonusMenu::onRewardedVideoExpired() {
    eng::Log::info("Video expired");
}

}  // namespace hf
