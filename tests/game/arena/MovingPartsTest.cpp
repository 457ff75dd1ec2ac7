#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "HazardFixture.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/arena/Borders.hpp"
#include "game/arena/CircleBorder.hpp"
#include "game/arena/OBJTransform.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

constexpr std::string_view kLevel = "LVL_1";

// The mover template walks between two points 1.5 either side of where it is placed, at 1.2 per
// second; every figure below follows from that.
TEST_F(HazardWorld, MoverWaitsForTheFightThenWalksItsPointsAndLoops) {
    match().fight.fill(false);
    const eng::Vec2 placed{3, 2};
    eng::GameObject* platform = nullptr;
    OBJTransform* path = nullptr;
    loadScene(kLevel, [&](eng::World& w) {
        eng::GameObject* mover = w.instantiate(content::hazards::kMover, placed);
        path = content::moverPath(*mover);
        platform = mover->findChild("Platform");
    });
    ASSERT_TRUE(path && platform);
    ASSERT_EQ(path->dot.size(), 2u);
    const float first = path->dot[0].x, last = path->dot[1].x, speed = path->speed;
    ASSERT_LT(first, 0);
    ASSERT_GT(last, 0);

    seconds(2);
    EXPECT_EQ(platform->local().position.x, 0) << "still through the count-in";
    EXPECT_EQ(path->i, 0);

    match().fightOf(CountdownKind::Campaign) = true;
    seconds(0.5f);
    EXPECT_NEAR(platform->local().position.x, -speed * 0.5f, 1e-3f);
    EXPECT_EQ(path->i, 0);
    EXPECT_NEAR(platform->position().x, placed.x - speed * 0.5f, 1e-3f) << "the world sees it";
    EXPECT_NEAR(platform->position().y, placed.y, 1e-4f);

    seconds(1.5f);  // reached the first point at 1.25 s, then 0.75 s towards the last
    EXPECT_EQ(path->i, 1);
    EXPECT_NEAR(platform->local().position.x, first + speed * 0.75f, 0.05f);

    // On to the last point, one frame at a time: it lands on it exactly, spends the next frame
    // turning (i back to 0) without moving, then heads for the first point again.
    int guard = 0;
    while (path->i == 1 && guard++ < 600) frames(1);
    ASSERT_EQ(path->i, 2);
    EXPECT_EQ(platform->local().position.x, last);
    frames(1);
    EXPECT_EQ(path->i, 0);
    EXPECT_EQ(platform->local().position.x, last);
    frames(1);
    EXPECT_NEAR(platform->local().position.x, last - speed * kFrame, 1e-4f);

    match().fightOf(CountdownKind::Campaign) = false;
    const float stopped = platform->local().position.x;
    seconds(1);
    EXPECT_EQ(platform->local().position.x, stopped) << "it walks only while the fight is open";
}

// The ring hangs tilted and frozen through the count-in, then swings on its pivot.
TEST_F(HazardWorld, SwingRingIsFrozenUntilTheFightThenSwingsPinnedAtItsPivot) {
    match().fight.fill(false);
    const eng::Vec2 pivot{0, 4};
    eng::GameObject* ring = nullptr;
    loadScene(kLevel, [&](eng::World& w) {
        ring = w.instantiate(content::hazards::kSwingRing, pivot)->findChild("Ring");
    });
    ASSERT_TRUE(ring);
    auto* hinge = ring->getComponent<eng::HingeJoint>();
    auto* body = ring->getComponent<eng::Rigidbody>();
    ASSERT_TRUE(hinge && body && ring->getComponent<CircleBorder>());
    frames(1);
    const float tilt = ring->rotation();
    ASSERT_GT(std::abs(tilt), 10) << "the template starts it tilted";

    seconds(2);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(hinge->enabled());
    EXPECT_NEAR(ring->rotation(), tilt, 1e-3f);
    EXPECT_NEAR((ring->position() - pivot).length(), 0, 1e-4f);

    match().fightOf(CountdownKind::Campaign) = true;
    frames(1);
    EXPECT_TRUE(hinge->enabled());
    EXPECT_TRUE(hinge->isJoined());
    EXPECT_FALSE(body->isKinematic());

    // Over one swing it passes the hanging pose to the other side, its pivot held all along.
    float farthest = 0, leastTilt = tilt;
    for (int f = 0; f < 180; ++f) {
        frames(1);
        farthest = std::max(farthest, (ring->position() - pivot).length());
        leastTilt = tilt > 0 ? std::min(leastTilt, ring->rotation())
                             : std::max(leastTilt, ring->rotation());
    }
    EXPECT_LT(farthest, 0.05f) << "pinned at the pivot";
    EXPECT_LT(leastTilt * tilt, 0) << "swung through the bottom to the other side";
}

// One layout shows at start, and over a number of fights every layout comes up.
TEST_F(HazardWorld, BorderLayoutsShowOneChosenAtRandom) {
    std::set<std::string> chosen;
    size_t layouts = 0;
    for (uint64_t s = 1; s <= 24; ++s) {
        eng::Random::seed(s);
        eng::GameObject* root = nullptr;
        loadScene(kLevel,
                  [&](eng::World& w) { root = w.instantiate(content::hazards::kBorderLayouts); });
        frames(1);
        auto* borders = root->getComponent<Borders>();
        ASSERT_TRUE(borders);
        layouts = borders->b.size();
        ASSERT_GE(layouts, 2u);
        int shown = 0;
        for (const eng::ObjectRef& layout : borders->b) {
            if (!layout->activeSelf()) continue;
            ++shown;
            chosen.insert(layout->name());
        }
        EXPECT_EQ(shown, 1) << "seed " << s;
    }
    EXPECT_EQ(chosen.size(), layouts) << "every layout is chosen at least once";
}

}  // namespace
}  // namespace hf::test
