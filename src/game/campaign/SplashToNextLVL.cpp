/*
 * Runs a splash scene through three stages: a wait, a fade of the white cover, and a hold before
 * the next scene loads. onFrame counts the wait and the hold; between them White runs as an
 * end-of-frame routine and hands back by raising startTimer2. Skip goes straight to the load.
 */
#include "game/campaign/SplashToNextLVL.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"

namespace hf {

void SplashToNextLVL::Skip() {
    if (skipped_) return;
    skipped_ = true;
    startTimer = startTimer2 = false;
    world().loadScene(kNextBuildIndex);
}

void SplashToNextLVL::registerHandlers() {
    eng::Handlers::add<SplashToNextLVL>("SplashToNextLVL", "Skip", &SplashToNextLVL::Skip);
}

void SplashToNextLVL::onFrame() {
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) return Skip();
    const float dt = world().time().deltaTime;
    if (startTimer) {
        time += dt;
        if (time > timeToSplash) {
            time = 0;
            if (img) img->setActive(true);
            world().runAtEndOfFrame(&gameObject(), [this] { return White(); });
            startTimer = false;
        }
    }
    if (startTimer2) {
        time2 += dt;
        if (time2 > kHoldSeconds) {
            startTimer2 = false;  // one load, however long the scene takes to go
            world().loadScene(kNextBuildIndex);
        }
    }
}

// An already opaque (or missing) cover counts as a finished fade, so the scene still moves on.
bool SplashToNextLVL::White() {
    eng::Image* cover = img ? img->getComponent<eng::Image>() : nullptr;
    if (!cover || cover->color.a >= 1) {
        startTimer2 = true;
        return false;
    }
    // The fade counts in i, not in the cover's own alpha. With steps of 0.02, 49 of them give
    // about 0.98, still under kOpaque; the 50th gives about 1 and ends it, whatever the rounding
    // of the sum.
    i += kFadeStep;
    cover->color = eng::Color::white().withAlpha(i);
    if (cover->color.a > kOpaque) {
        startTimer2 = true;
        return false;
    }
    return true;
}

}  // namespace hf
