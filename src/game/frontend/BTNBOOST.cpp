/*
 * Two booster buttons share one order of steps: payFromWallet first, then addOne only if it
 * returned true, so a refused payment leaves the count as it was. They differ in how the label
 * keeps up, one rewriting it on its own events and the other on every frame.
 */
#include "game/frontend/BTNBOOST.hpp"

#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Wallet.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"

namespace hf {

void BTNBOOST::registerHandlers() {
    eng::Handlers::add<BTNBOOST>("BTNBOOST", "BuyBooster", &BTNBOOST::BuyBooster);
}

void BTNBOOST::show() {
    if (Counter) Counter->text = std::to_string(storedInt(world(), MyName));
}

void BTNBOOST::BuyBooster() {
    if (!payFromWallet(world(), MyCost)) {
        match().sounds.noMoney = true;
        return;
    }
    addOne(world(), MyName);
    // This label is not refreshed per frame, so it would show the old count without this call.
    show();
}

void MainMenuBoosterBTN::registerHandlers() {
    eng::Handlers::add<MainMenuBoosterBTN>("MainMenuBoosterBTN", "BuyBooster",
                                           &MainMenuBoosterBTN::BuyBooster);
}

void MainMenuBoosterBTN::onFrame() {
    if (count) count->text = std::to_string(storedInt(world(), myName));
}

void MainMenuBoosterBTN::BuyBooster() {
    if (payFromWallet(world(), myCost)) addOne(world(), myName);
}

}  // namespace hf
