#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/Content.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/scenes/ArenaGallery.hpp"
#include "content/weapons/Weapons.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/state/SharedFlags.hpp"

namespace content {
namespace {

class ArenaGallery : public ::testing::Test {
  protected:
    void SetUp() override {
        hf::resetSharedFlags();
        eng::Random::seed(3);
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        registerAll(world);
    }
    void TearDown() override {
        hf::resetSharedFlags();
        eng::Log::setEchoToStderr(true);
    }
    int clones(std::string_view name) const {
        const std::string clone = std::string(name) + "(Clone)";
        int n = 0;
        for (const eng::GameObject* o : world.objects())
            if (!o->destroyPending() && o->name() == clone) ++n;
        return n;
    }

    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
};

// Someone walking through the hall meets every hazard, pickup and weapon, and they work: the
// lasers light after ten seconds and the two shooting weapons fire.
TEST_F(ArenaGallery, ShowsEveryHazardPickupAndWeaponAtWork) {
    eng::Log::takeSinceMark();
    ASSERT_TRUE(world.loadSceneNow(kArenaGalleryScene));
    for (std::string_view name :
         {hazards::kLaserEmitter, hazards::kShockPost, hazards::kSpikes, hazards::kSpikesAll,
          hazards::kBouncer, hazards::kBorderLayouts, hazards::kSwingRing, hazards::kMover,
          pickups::kCoin, pickups::kHealth, pickups::kBumper, pickups::kBlockMap})
        EXPECT_EQ(clones(name), 1) << name;

    int arrows = 0, eggs = 0;
    for (int frame = 0; frame < 11 * 60; ++frame) {
        world.runFrame(1.0f / 60);
        input.beginFrame();
        arrows = std::max(arrows, clones(weapons::kArrow));
        eggs = std::max(eggs, clones(weapons::kEggShot));
    }
    EXPECT_GT(arrows, 0);
    EXPECT_GT(eggs, 0);
    eng::GameObject* emitter = world.find(std::string(hazards::kLaserEmitter) + "(Clone)");
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->findChild("Beam")->activeSelf());

    // Rack fighter N holds weapon N and nothing else.
    for (int n = 1; n <= hf::WeaponLVL::kWeaponCount; ++n) {
        eng::GameObject* fighter = world.find("Rack" + std::to_string(n));
        ASSERT_NE(fighter, nullptr) << n;
        auto* choice = fighter->getComponent<hf::WeaponLVL>();
        ASSERT_NE(choice, nullptr) << n;
        for (int k = 1; k <= hf::WeaponLVL::kWeaponCount; ++k)
            EXPECT_EQ(choice->Weapons[size_t(k - 1)]->activeSelf(), k == n) << n << " " << k;
    }
    // A missing template or a part a script cannot find is logged in these words.
    for (const std::string& line : eng::Log::takeSinceMark())
        for (std::string_view fault : {"no template", " has no "})
            EXPECT_EQ(line.find(fault), std::string::npos) << line;
}

}  // namespace
}  // namespace content
