/*
 * Makes one switch from Canvas1 to Canvas2, by timer or by Escape, and keeps the DontDestroy
 * component disabled until then. onCreated() sets the first state, onFrame() waits, and isS ends
 * the waiting once switchPages() has run.
 */
#include "game/services/SplashController.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/services/DontDestroy.hpp"

namespace hf {

void SplashController::onCreated() {
    if (Canvas1) Canvas1->setActive(true);
    if (Canvas2) Canvas2->setActive(false);
    setMusicCreator(false);
}

void SplashController::onFrame() {
    if (isS) return;
    timer += world().time().deltaTime;
    const eng::Input* input = world().input();
    // A tmax of 0 or below switches on the first frame: any frame adds time.
    if (timer > tmax || (input && input->keyDown(eng::Key::Escape))) switchPages();
}

void SplashController::switchPages() {
    if (Canvas1) Canvas1->setActive(false);
    if (Canvas2) Canvas2->setActive(true);
    setMusicCreator(true);
    isS = true;
}

void SplashController::setMusicCreator(bool on) {
    // The pages still switch when DontDes is unset or has no such component.
    if (auto* creator = DontDes ? DontDes->getComponent<DontDestroy>() : nullptr)
        creator->setEnabled(on);
}

}  // namespace hf
