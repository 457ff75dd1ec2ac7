/*
 * Polls the promotion every frame and shows its content, keeps the waiting line up or leaves for
 * the menu scene.
 */
#include "game/services/PromotionPage.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/services/ReturtIMG.hpp"
#include "game/state/Names.hpp"

namespace hf {

void PromotionPage::onStarted() {
    show(false);
    // If promo has not started yet, gaveUp() is still false and the decision falls to a later
    // frame.
    onFrame();
}

void PromotionPage::onFrame() {
    // After Continue() later frames do nothing, so polling neither requests the scene again nor
    // repeats the log line.
    if (leaving_) return;
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) return Continue();
    if (!promo || promo->gaveUp()) {
        eng::Log::info("Promotion: nothing to show; on to the hub");
        if (Page) Page->setActive(false);
        return Continue();
    }
    show(promo->ready());
}

void PromotionPage::show(bool ready) {
    // This runs every frame, so setActive is called only on a change.
    if (Content && Content->activeSelf() != ready) Content->setActive(ready);
    if (Waiting && Waiting->activeSelf() == ready) Waiting->setActive(!ready);
}

void PromotionPage::Continue() {
    leaving_ = true;
    world().loadScene(std::string(scenes::kMenu));
}

void PromotionPage::registerHandlers() {
    eng::Handlers::add("PromotionPage", "Continue", &PromotionPage::Continue);
}

}  // namespace hf
