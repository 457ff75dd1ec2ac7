/*
 * Looks for the promoted app once, when the component starts, and either pays for it or shows the
 * invitation panel. The identifier written to the store after payment makes the next start skip
 * both the check and the coins.
 */
#include "game/services/Find.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"
#include "platform/device/InstalledApps.hpp"

namespace hf {

bool Find::IsAppInstalled(std::string_view bundleID) {
    eng::Log::info(" ********LaunchOtherApp ");
    return plat::device::installedApps().isInstalled(bundleID);
}

void Find::onStarted() {
    eng::ProgressStore* store = world().store();
    if (store && store->getString(keys::kInstallApp) == bundleIds) {
        ClotePanel();  // paid already
        return;
    }
    isinst = IsAppInstalled(bundleIds);
    if (!isinst) {
        if (PanelCoins) PanelCoins->setActive(true);
        return;
    }
    // Without a store nothing is paid or remembered, but the panel still closes.
    if (store) {
        addMoney(*store, kReward);
        store->setString(keys::kInstallApp, bundleIds);
    }
    ClotePanel();
}

void Find::ClotePanel() {
    if (PanelCoins) PanelCoins->setActive(false);
}

void Find::registerHandlers() {
    eng::Handlers::add("Find", "ClotePanel", &Find::ClotePanel);
}

}  // namespace hf
