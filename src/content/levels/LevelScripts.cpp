#include "content/levels/LevelScripts.hpp"

#include "content/fighters/Fighters.hpp"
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
#include "game/state/FightSides.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {

void PlayerSpawn::onCreated() {
    eng::World& w = world();
    // The one-player modes are for one player whatever "2PMode" says.
    if (hf::twoPlayerFight(w)) return;
    int skin = storedSetting(w, hf::keys::kSkin);
    if (skin < 0 || skin >= kFighterSkinCount) {
        eng::Log::warn("PlayerSpawn: stored skin " + std::to_string(skin) +
                       " does not exist; the default skin fights");
        skin = 0;
    }
    eng::GameObject* fighter = w.instantiate(fighterTemplateName(skin), gameObject().position());
    if (!fighter) return;
    FighterRig rig = fighterRigOf(*fighter);
    if (rig.shield) rig.shield->setActive(true);
    if (!cameraFollows) return;
    eng::Camera* camera = eng::Camera::main(w);
    auto* follow = camera ? camera->gameObject().getComponent<hf::SmoothCamera>() : nullptr;
    if (follow && rig[Limb::Head]) {
        follow->target = rig[Limb::Head];
        camera->gameObject().setPosition(rig[Limb::Head]->position());
    }
}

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
