/*
 * Writes healths for both sides into the shared match state, runs one frame, and checks that each
 * bar shows its own side's health as a share of 100, held between 0 and 1.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

TEST(SideHealth, BarsShowTheirSideClampedToEmptyAndFull) {
    resetSharedFlags();
    eng::World world;
    eng::GameObject& one = world.create("P1Bar");
    auto& oneImage = one.addComponent<eng::Image>();
    auto& oneBar = one.addComponent<SideHealth>(1);
    eng::GameObject& two = world.create("P2Bar");
    auto& twoImage = two.addComponent<eng::Image>();
    auto& twoBar = two.addComponent<SideHealth>(2);
    EXPECT_EQ(oneImage.fillMethod, eng::FillMethod::Horizontal) << "a bar fills along its length";

    struct Row {
        int p1, p2;
        float fill1, fill2;
    };
    // A health of 73 fills 0.73, -10 stops at 0 and 140 stops at 1. The second and fourth rows
    // give the sides different fills, which would expose a bar reading the wrong side.
    for (Row r : {Row{100, 100, 1, 1}, Row{50, 73, 0.5f, 0.73f}, Row{-10, 0, 0, 0},
                  Row{140, 1, 1, 0.01f}}) {
        match().p1Health = r.p1;
        match().p2Health = r.p2;
        world.runFrame(kFrame);
        EXPECT_FLOAT_EQ(oneImage.fillAmount, r.fill1) << r.p1;
        EXPECT_FLOAT_EQ(oneBar.i, r.fill1);
        EXPECT_FLOAT_EQ(twoImage.fillAmount, r.fill2) << r.p2;
        EXPECT_FLOAT_EQ(twoBar.i, r.fill2);
    }
    resetSharedFlags();
}

}  // namespace
}  // namespace hf::test
