/*
 * Spawns kick pictures and counts frames to check that they rise, fade and remove themselves, even
 * with game time stopped.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "game/combat/KickTextDes.hpp"

namespace hf::test {
namespace {

using KickText = CombatWorld;

TEST_F(KickText, RisesAndFadesFrameByFrameThenGoes) {
    eng::GameObject* picture = world.instantiate(content::effects::kHeadKick, {1, 2});
    ASSERT_NE(picture, nullptr);
    eng::ObjectRef ref = picture;
    auto* sprite = picture->getComponent<eng::SpriteRenderer>();
    frames(10);
    EXPECT_NEAR(picture->position().y, 3, 1e-3f) << "0.1 a frame";
    EXPECT_NEAR(picture->position().x, 1, 1e-6f);
    // A loss of 0.02 a frame: 0.8 after 10 frames, 0.04 after 48, nothing left at about 50.
    EXPECT_NEAR(sprite->color.a, 0.8f, 1e-3f);
    EXPECT_EQ(sprite->color.r, 1);
    frames(38);
    ASSERT_TRUE(ref) << "still fading after 48 frames";
    frames(3);
    EXPECT_FALSE(ref) << "gone after about 50 frames";
}

TEST_F(KickText, FadesAlsoWhileTheGameIsPaused) {
    eng::ObjectRef picture = world.instantiate(content::effects::kLegKick);
    // Stops scaled time, so only a fade counted in frames can finish.
    world.time().timeScale = 0;
    frames(52);
    EXPECT_FALSE(picture);
}

}  // namespace
}  // namespace hf::test
