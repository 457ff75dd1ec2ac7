/*
 * Checks the engine's own sine, cosine and arctangent in three ways: closeness to the C library,
 * exact results at quarter turns and at the edge cases of atan2, and one digest over many results.
 * The first and last tests draw their inputs from the same evenly spaced sweep, so a change to
 * that sweep moves both. The closeness test tolerates a difference in the last bit; the digest
 * does not, which is why both are needed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Math.hpp"
#include "engine/StateHash.hpp"
#include "engine/Trig.hpp"

namespace eng {
namespace {

// How many floats lie between a and b (0 when equal, either zero counting as the other).
int64_t ulpsApart(float a, float b) {
    // Float bit patterns count upwards with magnitude, so negative ones are mirrored to make the
    // integers rise with the value: -0.0f maps to 0 and the smallest negative float to -1. 64 bits
    // keep the later subtraction from overflowing.
    auto ordered = [](float f) {
        int64_t bits = std::bit_cast<int32_t>(f);
        return bits < 0 ? int64_t(INT32_MIN) - bits : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// Angles spread over several turns each way, none of them round numbers.
template <class Fn>
void forSpreadAngles(float span, Fn&& fn) {
    constexpr int kCount = 20000;
    // With span 1000 the step is 0.1, and the first angle is about -999.963, since 0.37 of a step
    // is 0.037.
    for (int k = 0; k < kCount; ++k) fn(-span + 2 * span * (float(k) + 0.37f) / kCount);
}

TEST(Trig, AgreesWithTheCLibraryToTheLastBitNearEnough) {
    int64_t worst = 0;
    forSpreadAngles(1000, [&](float degrees) {
        SinCos ours = sinCosDegrees(degrees);
        // Whole turns come off in degrees, where fmod is exact, so the reference doesn't carry the
        // rounding of pi over many turns.
        double radians = std::fmod(double(degrees), 360.0) * (M_PI / 180);
        worst = std::max({worst, ulpsApart(ours.sin, float(std::sin(radians))),
                          ulpsApart(ours.cos, float(std::cos(radians)))});
    });
    forSpreadAngles(50, [&](float radians) {
        worst = std::max({worst, ulpsApart(sinRadians(radians), float(std::sin(double(radians)))),
                          ulpsApart(cosRadians(radians), float(std::cos(double(radians))))});
    });
    forSpreadAngles(30, [&](float y) {
        // Both signs of x, with y sweeping through both signs, reach all four quadrants; the tiny
        // x values lie close to the vertical axis.
        for (float x : {-7.5f, -0.01f, 0.3f, 2.0f, 1e-6f}) {
            double exact = std::atan2(double(y), double(x));
            worst = std::max({worst, ulpsApart(atan2Radians(y, x), float(exact)),
                              ulpsApart(atan2Degrees(y, x), float(exact * (180 / M_PI)))});
        }
    });
    EXPECT_LE(worst, 1) << "ulps from the correctly rounded result";
}

TEST(Trig, QuarterTurnsAreExactAndAtan2KeepsCsEdges) {
    for (int quarter = -8; quarter <= 8; ++quarter) {
        SCOPED_TRACE(quarter);
        SinCos t = sinCosDegrees(float(quarter * 90));
        const float s[] = {0, 1, 0, -1}, c[] = {1, 0, -1, 0};
        // The remainder of a negative number is negative in C++, hence the added 4: quarter -3
        // gives index 1, and the sine of -270 degrees is 1.
        EXPECT_EQ(t.sin, s[(quarter % 4 + 4) % 4]);
        EXPECT_EQ(t.cos, c[(quarter % 4 + 4) % 4]);
    }
    EXPECT_EQ(Vec2(2, 3).rotated(90), Vec2(-3, 2));
    EXPECT_EQ(unitAt(180), Vec2(-1, 0));

    const float inf = std::numeric_limits<float>::infinity();
    const float edges[][2] = {{0.0f, 1}, {-0.0f, 1},  {0.0f, -1}, {-0.0f, -1}, {0.0f, -0.0f},
                              {1, 0.0f}, {-1, -0.0f}, {inf, inf}, {-inf, inf}, {inf, -inf},
                              {1, inf},  {-1, -inf},  {inf, 2},   {-3, 0.0f},  {-0.0f, 0.0f}};
    for (auto [y, x] : edges) {
        SCOPED_TRACE(testing::Message() << "atan2(" << y << ", " << x << ")");
        // Bits are compared because 0.0f == -0.0f would hide a wrong sign of zero.
        EXPECT_EQ(std::bit_cast<uint32_t>(atan2Radians(y, x)),
                  std::bit_cast<uint32_t>(float(std::atan2(double(y), double(x)))));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(sinCosDegrees(inf).sin));
    EXPECT_TRUE(std::isnan(cosRadians(nan)));
    EXPECT_TRUE(std::isnan(atan2Degrees(nan, 1)));
}

// The bits themselves, pinned: a phone's build must give exactly these (the cross test runs this
// suite on an arm CPU), and so must a desktop's after any compiler or flag change.
TEST(Trig, GivesThePinnedBitsOnEveryMachine) {
    StateHash hash;
    forSpreadAngles(1000, [&](float degrees) {
        SinCos t = sinCosDegrees(degrees);
        hash.add(t.sin);
        hash.add(t.cos);
    });
    forSpreadAngles(50, [&](float radians) {
        hash.add(sinRadians(radians));
        hash.add(cosRadians(radians));
        // The swept value serves as y here and as x in the next call, so both arguments pass
        // through zero.
        hash.add(atan2Degrees(radians, 3.25f));
        hash.add(atan2Radians(-0.5f, radians));
    });
    EXPECT_EQ(hash.hex(), "d31a58c24889f787");
}

}  // namespace
}  // namespace eng
