/*
 * Checks the painted limbs of the player skins, first as textures and then as whole fighters on
 * screen. The texture tests ask that heads differ between skins, that skin 0 is light enough to be
 * tinted and that a bruised limb keeps its outline. The last test lets renderLineup build and draw
 * every skin, then reads back the area around each one to see that a fighter is there.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "FighterLineup.hpp"
#include "content/fighters/FighterArt.hpp"
#include "engine/render/Camera.hpp"
#include "support/ImageCompare.hpp"

namespace content {
namespace {

constexpr LimbKind kPainted[] = {LimbKind::Head,     LimbKind::BodyUp,   LimbKind::BodyDown,
                                 LimbKind::UpperArm, LimbKind::LowerArm, LimbKind::UpperLeg,
                                 LimbKind::LowerLeg};

// The weights add up to 1, so white gives 1 and black gives 0; green counts most.
float luminance(eng::Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

using hf::test::meanDifference;

TEST(FighterArt, EverySkinHasItsOwnHead) {
    // b starts after a, so each pair is compared once and no skin is compared with itself.
    for (int a = 0; a < kFighterSkinCount; ++a)
        for (int b = a + 1; b < kFighterSkinCount; ++b)
            EXPECT_GT(
                meanDifference(*limbTexture(LimbKind::Head, a), *limbTexture(LimbKind::Head, b)),
                0.05f)
                << "skins " << a << " and " << b;
}

// The tints of the duel multiply the sprites; a light skin 0 lets them read as pure colours.
TEST(FighterArt, SkinZeroIsLightUnderItsInk) {
    for (LimbKind kind : kPainted) {
        eng::TexturePtr t = limbTexture(kind, 0);
        float sum = 0;
        int count = 0;
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) {
                eng::Color c = t->pixel(x, y);
                // Partly transparent edge pixels are left out along with dark ones, so the mean
                // describes only the fill.
                if (c.a < 0.99f || luminance(c) < 0.3f) continue;  // outline and ink lines
                sum += luminance(c);
                ++count;
            }
        // Also protects the division below from a count of zero.
        ASSERT_GT(count, 100) << int(kind);
        EXPECT_GT(sum / float(count), 0.8f) << int(kind);
    }
}

TEST(FighterArt, TheBruisedPictureKeepsTheSilhouetteAndIsPaintedOnce) {
    // Three skins stand for the rest to keep the pixel loops short.
    for (int skin : {0, 6, 11})
        for (LimbKind kind : kPainted) {
            SCOPED_TRACE("skin " + std::to_string(skin) + " kind " + std::to_string(int(kind)));
            eng::TexturePtr clean = limbTexture(kind, skin), hurt = limbTexture(kind, skin, true);
            ASSERT_EQ(clean->size(), hurt->size());
            EXPECT_EQ(clean->pivot(), hurt->pivot());
            float alphaOff = 0;
            // Looks for the worst single pixel; a mean could hide a small change in the outline.
            for (int y = 0; y < clean->height(); ++y)
                for (int x = 0; x < clean->width(); ++x)
                    alphaOff =
                        std::max(alphaOff, std::fabs(clean->pixel(x, y).a - hurt->pixel(x, y).a));
            EXPECT_LT(alphaOff, 0.01f) << "the same outline, so it can swap in on a hit";
            EXPECT_GT(meanDifference(*clean, *hurt), 0.002f);
            EXPECT_EQ(limbTexture(kind, skin, true), hurt) << "painted once and shared";
        }
}

// Sixteen skins in two rows, the way the skin shop shows them; the picture is kept for people.
TEST(FighterArt, TheLineupShowsEverySkinStanding) {
    eng::World world;
    // The frame is already drawn when this returns, with time stopped, so each fighter is still at
    // its lineupSpot.
    auto renderer = test::renderLineup(world, 3.6f);
    ASSERT_TRUE(renderer);
    const eng::Camera* camera = eng::Camera::main(world);
    eng::Vec2 viewport = renderer->outputSize();
    for (int k = 0; k < kFighterSkinCount; ++k) {
        // The area is 1 wide and reaches from 1 below the waist to 1.1 above it. Spots in a row
        // are 1.5 apart, so neighbouring areas do not overlap.
        eng::Vec2 low = camera->worldToScreen(test::lineupSpot(k) + eng::Vec2{-0.5f, -1}, viewport);
        eng::Vec2 high =
            camera->worldToScreen(test::lineupSpot(k) + eng::Vec2{0.5f, 1.1f}, viewport);
        SDL_Rect area{int(low.x), int(high.y), int(high.x - low.x), int(low.y - high.y)};
        std::vector<Uint32> pixels(size_t(area.w * area.h));
        ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), &area, SDL_PIXELFORMAT_ARGB8888,
                                       pixels.data(), area.w * 4),
                  0);
        // kLineupBackground as an opaque ARGB value; the two must be changed together.
        Uint32 background = 0xFF5B7FA3;
        int painted = 0;
        for (Uint32 p : pixels) painted += p != background;
        EXPECT_GT(float(painted) / float(pixels.size()), 0.3f) << "skin " << k;
    }
    auto dir = std::filesystem::temp_directory_path() / "hf_fighter_tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "lineup.png").string()));
}

}  // namespace
}  // namespace content
