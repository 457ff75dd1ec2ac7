#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one random source of the game, seeded once per run so that headless runs repeat exactly.
class Random {
  public:
    static void seed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is
    // empty.
    static int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float rangeFloat(float minInclusive, float maxInclusive);
    static float value01();

  private:
    static std::mt19937_64& engine();
};

}  // namespace eng
