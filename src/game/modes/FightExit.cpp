#include "game/modes/FightExit.hpp"

#include <string>

#include "engine/World.hpp"
#include "game/services/SplashStartSceneScreen.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

void prepareExit(eng::World& world) {
    world.time().timeScale = 1;
    if (eng::ProgressStore* store = world.store()) advanceAdsCount(*store);
}

}  // namespace

void leaveFight(eng::World& world, std::string_view scene) {
    prepareExit(world);
    world.loadScene(scene);
}

void leaveFightForMenu(eng::World& world) {
    prepareExit(world);
    // A request raised where no fader runs would wait for one that never comes.
    if (world.findComponent<SplashStartSceneScreen>()) {
        match().transition.request(std::string(scenes::kMenu));
        return;
    }
    world.loadScene(scenes::kMenu);
}

}  // namespace hf
