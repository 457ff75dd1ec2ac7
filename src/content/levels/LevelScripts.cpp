#include "content/levels/LevelScripts.hpp"

#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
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
    gameObject().setActive(false);
    if (auto* level = world().findComponent<hf::UIPlayMode>()) level->isBooster = true;
}

void StarCount::onFrame() {
    int count = 0;
    for (const eng::ObjectRef& s : stars) count += s && s->activeSelf();
    if (count == shown_ || !line) return;
    shown_ = count;
    hf::localize(*line, "panel.win.stars", {{"n", count}});
}

}  // namespace content
