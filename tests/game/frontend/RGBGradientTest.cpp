/*
 * Checks the timing of the rainbow colour, which one component advances each frame in the shared
 * match state, and that a text component copies it. The first test notes the frames at which the
 * colour reaches yellow, green and red again. The second enlarges the step and checks that the
 * text and its outline follow while the image stays as it was.
 */
#include "game/frontend/RGBGradient.hpp"

#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/GradientText.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

struct ColourCycle : ::testing::Test {
    eng::World world;
    RGBGradient* cycle = nullptr;
    void SetUp() override {
        resetSharedFlags();
        cycle = &world.create("Rainbow").addComponent<RGBGradient>();
    }
    void TearDown() override { resetSharedFlags(); }
};

// At 60 frames a second and no extra step, each of the six ramps takes about 1.1 s and each ends
// one frame later, when the overshoot is snapped and the next ramp begins.
TEST_F(ColourCycle, PassesYellowAfterAboutOneSecondAndIsRedAgainAfterAboutSixPointSeven) {
    int yellowAt = -1, greenAt = -1, redAgainAt = -1;
    // The limit of 600 frames is ten seconds, so a cycle that never returns to red ends in failed
    // checks and not in an endless loop.
    for (int f = 1; f < 600 && redAgainAt < 0; ++f) {
        world.runFrame(1.0f / 60);
        eng::Color c = match().menus.rainbow;
        // The rising channel may overshoot 1 before it is snapped, hence >=. Steps of 0.015 need
        // 67 frames to pass 1, which is about 1.12 s.
        if (yellowAt < 0 && c.r == 1 && c.g >= 1) yellowAt = f;
        if (greenAt < 0 && c.g == 1 && c.r <= 0) greenAt = f;
        // The cycle starts at red, so red counts only after green has been seen.
        if (greenAt > 0 && c.r == 1 && c.g == 0 && c.b <= 0) redAgainAt = f;
    }
    EXPECT_NEAR(yellowAt / 60.0, 1.11, 0.05);
    EXPECT_NEAR(greenAt / 60.0, 2.24, 0.05);
    EXPECT_NEAR(redAgainAt / 60.0, 6.75, 0.15);
    EXPECT_EQ(match().menus.rainbow.a, 1);
}

TEST_F(ColourCycle, AnExtraStepSpeedsItUpAndTheTextsFollowTheSharedColour) {
    // Added to the basic step in each frame: 0.015 + 0.05 is 0.065, and ten frames bring green to
    // 0.65.
    cycle->time = 0.05f;
    eng::GameObject& title = world.create("Title");
    auto& text = title.addComponent<eng::Text>("HINGEFIGHT");
    auto& image = title.addComponent<eng::Image>();
    auto& follow = title.addComponent<GradientText>();
    follow.isText = true;
    follow.isLine = true;
    for (int f = 0; f < 10; ++f) world.runFrame(1.0f / 60);
    eng::Color c = match().menus.rainbow;
    EXPECT_EQ(c.r, 1);
    EXPECT_NEAR(c.g, 0.65f, 1e-4) << "10 frames of 0.015 + 0.05";
    EXPECT_EQ(text.color.g, c.g);
    EXPECT_EQ(text.outlineColor.g, c.g);
    EXPECT_EQ(image.color.g, 1) << "the image does not follow unless asked";
}

}  // namespace
}  // namespace hf
