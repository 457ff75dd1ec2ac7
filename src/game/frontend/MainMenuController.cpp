#include "game/frontend/MainMenuController.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/PageStack.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/DayBonus.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/OnlineSearch.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/frontend/SettingsPage.hpp"
#include "game/state/LaunchOptions.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"
#include "platform/device/Clock.hpp"

namespace hf {

void MainMenuController::onCreated() {
    world().time().timeScale = 1;  // a fight may have left it at 0 or 0.4
    checkDailyBonus();
    if (Pages) {
        Pages->onBack = hubBack;
        showAlone(*Pages, takeOpeningPage());
    }
    if (Settings) Settings->showStored();
    if (auto* store = world().store(); store && store->getInt(keys::kFCoin) == 0) {
        if (Pages) {
            showOver(*Pages, hubpage::kFirstCoins);
            showOver(*Pages, hubpage::kLanguage);
        }
        store->setInt(keys::kFCoin, 1);
    }
    if (Search) Search->begin();
    if (TestBTN) TestBTN->setActive(launchOptions().developer);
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
        if (PanelDailyBonus) PanelDailyBonus->setActive(true);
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

void MainMenuController::onFrame() {
    const eng::ProgressStore* store = world().store();
    const int money = store ? store->getInt(keys::kMoney) : 0;
    for (eng::Text* wallet : {Money1.get(), Money2.get()})
        if (wallet) wallet->text = std::to_string(walletShown(*wallet, money));
}

void MainMenuController::GetMoreCoins() {
    // As the ad front's own button would: the hub does not build on the services.
    eng::Handlers::invoke("AdController.ShowRewardBasedVideo", world());
    if (auto* store = world().store()) addMoney(*store, kMoreCoins);
}

void MainMenuController::Continue() {
    if (ContinueLevel.empty()) return;
    match().process.opensOnInfo = true;
    match().transition.request(ContinueLevel);
}

void MainMenuController::TestBTNMoney() {
    if (auto* store = world().store()) store->setInt(keys::kMoney, kTestMoney);
}

}  // namespace hf
