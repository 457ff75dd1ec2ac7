#include "game/frontend/BTNSkinRESET.hpp"

#include "engine/GameObject.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void BTNSkinRESET::onStarted() {
    match().menus.skinShopReset = true;
}

void BTNSkinRESET::onFrame() {
    bool& reset = match().menus.skinShopReset;
    if (!reset) return;
    reset = false;
    // Skin 0 is owned without its flag: leaving it out would hide its wear control for good
    // once another skin is worn, until the page is built again.
    for (size_t i = 0; i < BTNSet.size(); ++i)
        if (BTNSet[i] && (i == 0 || storedInt(world(), keys::skinOwnedKey(int(i))) == 1))
            BTNSet[i]->setActive(true);
    const size_t worn = size_t(wornSkin(world(), "BTNSkinRESET"));
    if (worn < BTNSet.size() && BTNSet[worn]) BTNSet[worn]->setActive(false);
}

}  // namespace hf
