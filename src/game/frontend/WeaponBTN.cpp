/*
 * Sells one shop weapon: the price leaves the wallet first, then the ownership key is written and
 * the two controls switch over.
 */
#include "game/frontend/WeaponBTN.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/frontend/Wallet.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"

namespace hf {

void WeaponBTN::registerHandlers() {
    eng::Handlers::add<WeaponBTN>("WeaponBTN", "BuyWeapon", &WeaponBTN::BuyWeapon);
}

void WeaponBTN::showOwned(bool owned) {
    if (byIt) byIt->setActive(!owned);
    if (Ok) Ok->setActive(owned);
}

void WeaponBTN::onStarted() {
    showOwned(storedInt(world(), myName) != 0);
}

void WeaponBTN::BuyWeapon() {
    if (!payFromWallet(world(), myCost)) {
        match().sounds.noMoney = true;
        return;
    }
    // No null check is needed: payFromWallet fails without a store, so there is one here.
    world().store()->setInt(myName, 1);
    showOwned(true);
}

}  // namespace hf
