/*
 * Turns the consent screen's buttons and Escape into stored integers, a change of panel or a scene
 * load. Both answers go through answer(), which writes the two keys and then swaps the question
 * for the page it is given; closing or going back stores nothing. The button methods are bound to
 * their names in registerHandlers().
 */
#include "game/services/GDPR.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/services/StartupConfig.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/WebPage.hpp"

namespace hf {

void GDPR::onStarted() {
    if (mainText) mainText->text = startupConfig().consentTitle + mainString;
}

void GDPR::onFrame() {
    const eng::Input* input = world().input();
    if (!input || !input->keyDown(eng::Key::Escape)) return;
    // The question's own visibility decides what Escape means: once answer() has hidden it, or
    // when no panel is set, Escape goes on instead of back.
    if (mainPanel && mainPanel->activeSelf())
        onBackClick();
    else
        onCloseClick();
}

void GDPR::onYesClick() {
    answer(1, yesPanel);
}

void GDPR::onNoClick() {
    answer(0, noPanel);
}

void GDPR::answer(int consent, const eng::ObjectRef& page) {
    if (eng::ProgressStore* store = world().store()) {
        // This key records that an answer exists, so a 0 in the next one reads as a no and not as
        // unanswered.
        store->setInt(keys::kResultGdpr, 1);
        store->setInt(keys::kResultGdprSdk, consent);
    }
    if (mainPanel) mainPanel->setActive(false);
    if (page) page->setActive(true);
}

void GDPR::onPLClick() {
    plat::device::webPageOpener().open(startupConfig().privacyPolicyUrl);
}

void GDPR::onCloseClick() {
    world().loadScene(std::string(scenes::kTaveloDemo));
}

void GDPR::onBackClick() {
    world().loadScene(std::string(scenes::kMenu));
}

void GDPR::registerHandlers() {
    eng::Handlers::add("GDPR", "onYesClick", &GDPR::onYesClick);
    eng::Handlers::add("GDPR", "onNoClick", &GDPR::onNoClick);
    eng::Handlers::add("GDPR", "onPLClick", &GDPR::onPLClick);
    eng::Handlers::add("GDPR", "onCloseClick", &GDPR::onCloseClick);
    eng::Handlers::add("GDPR", "onBackClick", &GDPR::onBackClick);
}

}  // namespace hf
