/*
 * Runs small behaviours of the level scenes: a button shown while a callback allows it, a booster
 * control spent in one press, and the win panel's stars lit in turn. DoubleRewardOffer and
 * StarCount check their state on each frame, while ExtraBooster decides once at creation and then
 * waits for its handler.
 */
#include "content/levels/LevelScripts.hpp"

#include <algorithm>

#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {

void DoubleRewardOffer::onFrame() {
    if (!button || !offered) return;
    bool now = offered();
    if (button->activeSelf() != now) button->setActive(now);
}

void ExtraBooster::registerHandlers() {
    eng::Handlers::add<ExtraBooster>("ExtraBooster", "Use", &ExtraBooster::Use);
}

void ExtraBooster::onCreated() {
    bool twoPlayers = hf::twoPlayerMode(world());
    bool offered = storedSetting(world(), key) > 0 && !(onePlayerOnly && twoPlayers);
    gameObject().setActive(offered);
}

void ExtraBooster::Use() {
    eng::Handlers::invoke(setter, world());
    // Hidden whatever count is left, so one press is all it takes.
    gameObject().setActive(false);
    if (auto* level = world().findComponent<hf::UIPlayMode>()) level->isBooster = true;
}

void StarCount::onFrame() {
    const double now = world().time().unscaledTime;
    if (startedAt_ < 0) {
        startedAt_ = now;
        filled_ = 0;
    }
    const float since = float(now - startedAt_);
    int turn = 0;
    for (const eng::ObjectRef& s : stars) {
        // An unearned star takes no turn: with the first and third earned, they start at 0.3 and
        // 0.7 seconds.
        if (!s || !s->activeSelf()) continue;
        const float own = since - kFirstAfter - float(turn) * kGap;
        // filled_ moves on at once, so a star's note is not repeated on the next frame.
        if (own >= 0 && turn == filled_) {
            auto& note = notes[size_t(std::min(turn, 2))];
            if (note && note->enabled() && hf::soundEffectsOn(world())) note->playOneShot();
            ++filled_;
        }
        show(*s, own);
        ++turn;
    }
    if (filled_ == shown_ || !line) return;
    shown_ = filled_;
    hf::localize(*line, "panel.win.stars", {{"n", filled_}});
}

// Clear before its turn, then a pop a little past its slot and back.
void StarCount::show(eng::GameObject& star, float since) {
    auto* image = star.getComponent<eng::Image>();
    auto* rect = star.getComponent<eng::UIRect>();
    if (!image || !rect) return;
    image->color = eng::Color::white().withAlpha(since < 0 ? 0.0f : 1.0f);
    const float u = std::clamp(since / kPopSeconds, 0.0f, 1.0f);
    // Measured against the slot: 40 smaller, 24 larger at 60% of the pop, then equal, so in a 118
    // slot the star goes 78, 142, 118.
    const float grow = since < 0 ? -40 : (u < 0.6f ? -40 + 64 * u / 0.6f : 24 * (1 - u) / 0.4f);
    rect->size = {grow, grow};
}

}  // namespace content
