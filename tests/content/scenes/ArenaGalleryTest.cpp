#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "SceneFixture.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/scenes/ArenaGallery.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "game/campaign/WeaponLVL.hpp"

namespace content {
namespace {

class ArenaGallery : public test::GameScene {
  protected:
    ArenaGallery() : GameScene(3) {}

    int clones(std::string_view name) const {
        const std::string clone = std::string(name) + "(Clone)";
        int n = 0;
        for (const eng::GameObject* o : world.objects())
            if (!o->destroyPending() && o->name() == clone) ++n;
        return n;
    }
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
    for (int k = 0; k < 11 * 60; ++k) {
        frame();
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
