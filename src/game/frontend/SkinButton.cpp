/*
 * Sells a skin for coins and lets an owned one be worn. refresh() runs at start and after a
 * purchase; once it sets isPutOn, onFrame() rewrites the wear caption each frame, so a language
 * change shows at once.
 */
#include "game/frontend/SkinButton.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Wallet.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void SkinButton::registerHandlers() {
    eng::Handlers::add<SkinButton>("SkinButton", "BuySkin", &SkinButton::BuySkin);
}

// Skin 0 and negative numbers count as owned without a stored flag.
bool SkinButton::owned() const {
    return mySkinNumber <= 0 || storedInt(world(), keys::skinOwnedKey(mySkinNumber)) != 0;
}

void SkinButton::refresh() {
    if (!owned()) {
        if (LuckSkin) LuckSkin->setActive(true);
        if (text) text->text = "\t\t" + std::to_string(myCost);
        return;
    }
    if (mySkinNumber > 0 && LuckSkin) LuckSkin->setActive(false);
    isPutOn = true;
}

void SkinButton::showWearCaption() {
    if (text) text->text = storedInt(world(), keys::kLanguage) != 0 ? kPutOn : kPutOnRu;
}

void SkinButton::onFrame() {
    if (Ok) Ok->setActive(storedInt(world(), keys::kSkin) == mySkinNumber);
    if (isPutOn) showWearCaption();
}

void SkinButton::BuySkin() {
    eng::ProgressStore* store = world().store();
    if (!store) return;
    // Must come before owned(), which accepts negative numbers and would let one be stored as the
    // worn skin.
    if (mySkinNumber < 0 || mySkinNumber >= keys::kSkinCount) {
        eng::Log::error("SkinButton: skin number " + std::to_string(mySkinNumber) +
                        " is not one of the 16");
        return;
    }
    if (owned()) {
        // Gives skin 0 a stored flag too, though owned() does not need it.
        store->setInt(keys::skinOwnedKey(mySkinNumber), 1);
        store->setInt(keys::kSkin, mySkinNumber);
    } else if (payFromWallet(world(), myCost)) {
        store->setInt(keys::kSkin, mySkinNumber);
        store->setInt(keys::skinOwnedKey(mySkinNumber), 1);
        refresh();
    } else {
        // Payment was refused: nothing is stored and the price stays in the caption.
        return;
    }
    showWearCaption();
}

}  // namespace hf
