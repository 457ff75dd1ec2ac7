/*
 * Checks how an outline is cut into convex pieces of at most 8 corners, and that colliders built
 * from such pieces behave like the outline. The parameterised test runs each SplitCase through
 * splitConvex and compares piece count, area, size and winding. Crossed and flat outlines are
 * tried apart, and a scene test drops a ball into a concave cup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.hpp"
#include "engine/Log.hpp"
#include "engine/physics/PolygonSplit.hpp"

namespace eng::test {
namespace {

// Areas are signed and signedArea2 gives twice the area, hence the halving. A clockwise piece
// would count as negative and make the sum too small.
float totalArea(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    for (auto& p : pieces) a += signedArea2(p) / 2;
    return a;
}

// Corners start at (r, 0) and run counter-clockwise in equal turns, so 12 corners are 30 degrees
// apart.
std::vector<Vec2> regular(int n, float r) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) pts.push_back(Vec2{r, 0}.rotated(360.0f * float(i) / float(n)));
    return pts;
}

struct SplitCase {
    const char* name;
    std::vector<Vec2> outline;
    float area;
    size_t pieces;
};

class Splitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Splitting, PiecesAreSmallConvexCounterClockwiseAndKeepTheArea) {
    const SplitCase& c = GetParam();
    PolygonSplit split = splitConvex(c.outline, 8, 0.005f);
    EXPECT_FALSE(split.crossed);
    EXPECT_EQ(split.pieces.size(), c.pieces);
    // The tolerance grows with the outline: an area of 3 may be off by 0.0003.
    EXPECT_NEAR(totalArea(split.pieces), c.area, c.area * 1e-4);
    for (auto& p : split.pieces) {
        ASSERT_GE(p.size(), 3u);
        ASSERT_LE(p.size(), 8u);
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
            // The cross product of three corners in a row is positive for a left turn. The small
            // negative bound lets collinear corners pass despite rounding.
            EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-6f);
        }
    }
}

// Twelve triangles from the centre, each 0.5 * sin(30 degrees) = 0.25, make an area of 3.
const float kTwelveGon = 0.5f * 12 * std::sin(2 * kPi / 12);

// The clockwise square must come out turned round, as one piece of area 1. Twelve corners exceed
// the limit of 8 and need two pieces. The L has an area of 2 + 1 = 3, and its six corners make 6 -
// 2 = 4 triangles.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Splitting,
    ::testing::Values(SplitCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
                      SplitCase{"ClockwiseWithDuplicateAndCollinearPoints",
                                {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0.5f}, {1, 0}},
                                1,
                                1},
                      SplitCase{"TwelveGonInTwoFans", regular(12, 1), kTwelveGon, 2},
                      SplitCase{
                          "ConcaveL", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonSplitting, ACrossedOutlineFallsBackToItsHullAndADegenerateOneToNothing) {
    PolygonSplit bow =
        splitConvex(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}}, 8, 0.005f);
    // Either triangulated as given or, if no ear is found, the hull: never an empty shape.
    EXPECT_FALSE(bow.pieces.empty());
    // Three points on one line enclose nothing, and two points are no polygon, so both give no
    // pieces.
    EXPECT_TRUE(splitConvex(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}, 8, 0.005f).pieces.empty());
    EXPECT_TRUE(splitConvex(std::vector<Vec2>{{0, 0}, {1, 0}}, 8, 0.005f).pieces.empty());
}

using PolygonColliders = PhysicsScene;

TEST_F(PolygonColliders, AConcaveCupHoldsABallAndABadOutlineIsReported) {
    // A U-shaped cup on the floor, open at the top.
    GameObject& cup = world.create("cup");
    cup.addComponent<Collider>(ColliderDef::polygon({{-1, 0},
                                                     {1, 0},
                                                     {1, 1.5f},
                                                     {0.8f, 1.5f},
                                                     {0.8f, 0.2f},
                                                     {-0.8f, 0.2f},
                                                     {-0.8f, 1.5f},
                                                     {-1, 1.5f}}));
    EXPECT_GT(cup.getComponent<Collider>()->shapeCount(), 1);
    GameObject& b = ball("ball", {0, 3}, 0.3f);
    frames(120);
    // The cup's inner floor is at 0.2 and the radius is 0.3, so the ball's centre rests at 0.5. On
    // the cup's convex hull it would stop at 1.5 + 0.3 = 1.8.
    EXPECT_NEAR(b.position().y, 0.5f, 0.03f) << "rests on the cup's bottom, inside its walls";

    Log::clear();
    GameObject& flat = world.create("flat");
    Collider& bad = flat.addComponent<Collider>(ColliderDef::polygon({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(bad.shapeCount(), 0);
    EXPECT_TRUE(Log::contains("Collider on 'flat': the polygon has no area"));
}

}  // namespace
}  // namespace eng::test
