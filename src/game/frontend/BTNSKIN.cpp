/*
 * Sells one skin and puts it on. Startt shows either the buying objects or the owned ones, as
 * owned() decides. BuySkin wears an owned skin at once and otherwise pays first; both ways end in
 * wear, which stores the result and redraws the button.
 */
#include "game/frontend/BTNSKIN.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Wallet.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

// A button for a skin that does not exist would store a "Skin" no fighter can wear.
bool validSkin(int skin) {
    // The first valid number is 0 and the last is kSkinCount - 1.
    if (skin >= 0 && skin < keys::kSkinCount) return true;
    eng::Log::error("BTNSKIN: skin number " + std::to_string(skin) + " is not one of the 16");
    return false;
}

}  // namespace

void BTNSKIN::registerHandlers() {
    eng::Handlers::add<BTNSKIN>("BTNSKIN", "BuySkin", &BTNSKIN::BuySkin);
    eng::Handlers::add<BTNSKIN>("BTNSKIN", "Startt", &BTNSKIN::Startt);
}

bool BTNSKIN::owned() const {
    // Number 0 belongs to everyone: the test ends before the store is asked, so no ownership key
    // is read for it.
    return mySkinNumber <= 0 || storedInt(world(), keys::skinOwnedKey(mySkinNumber)) != 0;
}

void BTNSKIN::Startt() {
    if (CostTXT) CostTXT->text = std::to_string(myCost);
    const bool have = owned();
    setShown(LuckSkin, !have);
    setShown(BTNBUY, !have);
    setShown(UsedTxt, have);
    setShown(BTNSET, have);
    if (have && mySkinNumber > 0) eng::Log::info("D3");
}

void BTNSKIN::wear() {
    eng::ProgressStore* store = world().store();
    // Both values must be stored before Startt runs, because owned() reads the first one back to
    // choose what to show.
    store->setInt(keys::skinOwnedKey(mySkinNumber), 1);
    store->setInt(keys::kSkin, mySkinNumber);
    Startt();
    match().menus.skinShopReset = true;
}

void BTNSKIN::BuySkin() {
    // wear uses the store without a check of its own, so it is tested here. The skin number is
    // tested before payment, so no coins go on a skin that cannot be worn.
    if (!world().store() || !validSkin(mySkinNumber)) return;
    if (owned()) {
        eng::Log::info("D2");
        // An owned skin is put on again without a second payment.
        wear();
    } else if (payFromWallet(world(), myCost)) {
        wear();
        eng::Log::info("D");
    } else {
        match().sounds.noMoney = true;
    }
}

}  // namespace hf
