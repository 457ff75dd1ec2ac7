/*
 * Stands in for an opponent search with a timer. The search button draws a wait and raises a flag,
 * the frame step adds time while the flag is up, and passing the wait loads the duel scene.
 * Cancelling lowers the flag and is the one place that zeroes the time waited.
 */
#include "game/modes/online/MPMain.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/modes/online/OnlineNetwork.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

void MPMain::registerHandlers() {
    eng::Handlers::add<MPMain>("MPMain", "SearchPlayer", &MPMain::SearchPlayer);
    eng::Handlers::add<MPMain>("MPMain", "CancelSearch", &MPMain::CancelSearch);
    eng::Handlers::add<MPMain>("MPMain", "CloseNoEnternet", &MPMain::CloseNoEnternet);
}

void MPMain::onCreated() {
    setShown(PanelConnecting, false);
    IsStartSearch = false;
}

void MPMain::SearchPlayer() {
    if (!deviceOnline()) {
        setShown(PanelNoEnternet, true);
        return;
    }
    // The upper bound is exclusive, so the + 1 lets 19 itself be drawn.
    iMax = eng::Random::range(kShortestWait, kLongestWait + 1);
    IsStartSearch = true;
    setShown(PanelConnecting, true);
}

// A search started from the online duel's own panels leaves a fight scene, and every way out of
// one steps the ad counter.
void MPMain::onFrame() {
    if (!IsStartSearch) return;
    Timel += world().time().deltaTime;
    if (Timel <= float(iMax)) return;
    // Lowered before the load, so a further frame here cannot step the ad counter twice.
    IsStartSearch = false;
    if (world().activeScene() == scenes::kMultiplayer)
        if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scenes::kMultiplayer);
}

void MPMain::CancelSearch() {
    IsStartSearch = false;
    Timel = 0;
    setShown(PanelConnecting, false);
}

void MPMain::CloseNoEnternet() {
    setShown(PanelNoEnternet, false);
}

}  // namespace hf
