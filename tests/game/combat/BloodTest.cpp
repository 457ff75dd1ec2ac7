/*
 * Checks how long a blood splash lives, measured in game time, and how its droplets move.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "game/combat/Blood.hpp"

namespace hf::test {
namespace {

using BloodSplash = CombatWorld;

TEST_F(BloodSplash, GoesAfterOnePointThreeSecondsOfGameTime) {
    eng::ObjectRef splash = world.instantiate(content::effects::kBlood, {0, 1});
    ASSERT_TRUE(splash);
    ASSERT_NE(splash->getComponent<Blood>(), nullptr);
    frames(30);
    world.time().timeScale = 0;  // paused: the splash waits
    frames(120);
    EXPECT_TRUE(splash);
    world.time().timeScale = 1;
    // The 120 paused frames do not count: 30 + 46 = 76 frames are 1.27 s, and four more make 1.33
    // s, past the limit of 1.3 s.
    frames(46);  // 1.27 s in all
    EXPECT_TRUE(splash);
    frames(4);
    EXPECT_FALSE(splash);
    EXPECT_EQ(countNamed("Drop"), 0) << "its droplets go with it";
}

TEST_F(BloodSplash, DropletsFlyOutAndFall) {
    eng::GameObject* splash = world.instantiate(content::effects::kBlood, {0, 1});
    std::vector<eng::GameObject*> drops;
    for (auto* child : splash->children())
        if (child->name() == "Drop") drops.push_back(child);
    ASSERT_GE(drops.size(), 5u);
    frames(6);
    int risen = 0;
    for (auto* d : drops) risen += d->position().y > 1.05f;
    EXPECT_GE(risen, 3) << "thrown out, mostly upwards";
    // 6 + 54 frames make 1 s, still within the splash's life, so the droplet pointers remain
    // valid.
    frames(54);
    for (auto* d : drops) EXPECT_LT(d->position().y, 1) << "and falling back";
}

}  // namespace
}  // namespace hf::test
