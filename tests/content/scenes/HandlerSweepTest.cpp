// Every registered scene, as `--scene NAME` starts it: the program's start-up (every scene and
// template registered, the advertising front), then that scene's builder with the handler
// registry emptied first, so that what another scene registers cannot hide what this one lacks.
// A button naming a handler nobody registered would log and do nothing when pressed.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/Reachability.hpp"
#include "support/GameWorld.hpp"

namespace content {
namespace {

std::vector<std::string> registeredScenes() {
    eng::World world;
    registerAll(world);
    return world.sceneNames();
}

// The handlers named by the scene's buttons, shown or hidden, that are not registered; and how
// many buttons named one at all.
std::set<std::string> unregisteredHandlers(const std::string& scene, int& named) {
    eng::Handlers::clear();
    hf::test::GameWorld game;
    plat::device::setClock(
        std::make_shared<plat::device::FixedClock>(plat::device::LocalDate{2024, 3, 15}));
    plat::device::setNetworkReachability(std::make_shared<plat::device::FixedReachability>(
        plat::device::Reachability::ViaLocalAreaNetwork));
    registerAll(game.world);
    createAdFront(game.world);
    EXPECT_TRUE(game.world.loadSceneNow(scene));
    // Some pages are built by their scripts' created and started hooks.
    game.frames(1);
    std::set<std::string> missing;
    for (const eng::GameObject* o : game.world.objects())
        for (const auto& c : o->components())
            if (auto* button = dynamic_cast<const eng::Button*>(c.get());
                button && !button->handler.empty()) {
                ++named;
                if (!eng::Handlers::has(button->handler))
                    missing.insert(o->name() + " -> " + button->handler);
            }
    return missing;
}

TEST(HandlerSweep, EveryButtonOfEverySceneNamesARegisteredHandler) {
    const std::vector<std::string> scenes = registeredScenes();
    ASSERT_GT(scenes.size(), 50u);
    int named = 0;
    for (const std::string& scene : scenes) {
        const std::set<std::string> missing = unregisteredHandlers(scene, named);
        EXPECT_TRUE(missing.empty()) << scene << ": " << ::testing::PrintToString(missing);
    }
    EXPECT_GT(named, 500) << "the sweep must have seen the scenes' buttons";
}

}  // namespace
}  // namespace content
