#include "engine/Random.hpp"

namespace eng {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 gen(12345);
    return gen;
}

void Random::seed(uint64_t seed) {
    engine().seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with uniform_int_distribution so sequences match on every library.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(engine()() % span));
}

float Random::value01() {
    return float(double(engine()() >> 11) * (1.0 / 9007199254740992.0));
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value01();
}

}  // namespace eng
