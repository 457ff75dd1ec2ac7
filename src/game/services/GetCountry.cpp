/*
 * Decides at start whether the consent question has to be shown or the next scene can load at
 * once. The analytics calls come first on both paths; then the stored kGDPR value picks the
 * branch. From the open question, an answer, Later or Escape leads on to LoadedScene, and of these
 * only an answer writes to the store.
 */
#include "game/services/GetCountry.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/services/AnalyticsTracker.hpp"
#include "game/services/StartupConfig.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/WebPage.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

GetCountry::GetCountry() : appKey(startupConfig().appKey) {}

void GetCountry::onStarted() {
    componentAnalitycs = world().findComponent<AnalyticsTracker>();
    if (componentAnalitycs) {
        componentAnalitycs->startSession();
        componentAnalitycs->reportScreenView(kScreenName);
    }
    eng::ProgressStore* store = world().store();
    // Without a store nothing can tell that the player has answered, so the question is asked. The
    // null test must stay first, since getInt here and setInt below use the pointer.
    if (!store || store->getInt(keys::kGDPR) == 0) {
        OpenQ();
        return;
    }
    setShown(PanelQ, false);
    // Any non-zero value gets here and is brought to 1; kGDPRQ is left alone, so the earlier yes
    // or no stands.
    store->setInt(keys::kGDPR, 1);
    world().loadScene(LoadedScene);
}

void GetCountry::onFrame() {
    const eng::Input* input = world().input();
    const bool asking = PanelQ && PanelQ->activeInHierarchy();
    // Only a question already seen is put off: the Escape that skipped the title page in this
    // frame is not an answer to it.
    if (input && input->keyDown(eng::Key::Escape) && asking && askedBefore_) Later();
    // Updated after the Escape test, which therefore sees the previous frame's state: on the first
    // frame with the question up it is still false, and Escape counts from the next one.
    askedBefore_ = asking;
}

void GetCountry::Later() {
    setShown(PanelQ, false);
    setShown(Loading, true);
    world().loadScene(LoadedScene);
}

void GetCountry::OpenQ() {
    setShown(PanelQ, true);
    setShown(Loading, false);
}

void GetCountry::LearnMore() {
    plat::device::webPageOpener().open(startupConfig().privacyPolicyUrl);
}

void GetCountry::CloseWYes() {
    answer(1);
}

void GetCountry::CloseWNo() {
    answer(0);
}

void GetCountry::answer(int consent) {
    setShown(PanelQ, false);
    setShown(Loading, true);
    // With no store the choice is lost, but the scene below still loads, so the player is not held
    // on this page.
    if (eng::ProgressStore* store = world().store()) {
        store->setInt(keys::kGDPRQ, consent);
        store->setInt(keys::kGDPR, 1);
    }
    world().loadScene(LoadedScene);
}

void GetCountry::registerHandlers() {
    using G = GetCountry;
    eng::Handlers::add("GetCountry", "OpenQ", &G::OpenQ);
    eng::Handlers::add("GetCountry", "LearnMore", &G::LearnMore);
    eng::Handlers::add("GetCountry", "CloseWYes", &G::CloseWYes);
    eng::Handlers::add("GetCountry", "CloseWNo", &G::CloseWNo);
    eng::Handlers::add("GetCountry", "Later", &G::Later);
}

}  // namespace hf
