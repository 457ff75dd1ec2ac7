#include <gtest/gtest.h>

#include "engine/Random.hpp"

namespace eng {
namespace {

// The numbers a seed gives are part of every pinned fight: the same on every library and CPU.
TEST(Random, ASeedGivesThePinnedNumbers) {
    Random::seed(1);
    const int expected[] = {528, 462, 930, 246};
    for (int want : expected) EXPECT_EQ(Random::range(0, 1000), want);
    EXPECT_EQ(Random::range(5, 5), 5) << "an empty range";
}

TEST(Random, TheCosmeticSourceNeverMovesTheMatchsOne) {
    Random::seed(42);
    const int first = Random::range(0, 1000000);
    Random::seed(42);
    for (int k = 0; k < 100; ++k) CosmeticRandom::range(0, 10);
    EXPECT_EQ(Random::range(0, 1000000), first);
    EXPECT_EQ(Random::stream().draws(), 1u);

    Random::seed(42);
    const float cosmetic = CosmeticRandom::value01();
    Random::seed(43);
    EXPECT_NE(CosmeticRandom::value01(), cosmetic) << "the match seed seeds the cosmetic source";
    Random::seed(42);
    EXPECT_EQ(CosmeticRandom::value01(), cosmetic);
    EXPECT_NE(cosmetic, [] {
        Random::seed(42);
        return Random::value01();
    }()) << "the two sources are not one sequence";
}

}  // namespace
}  // namespace eng
