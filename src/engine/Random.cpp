#include "engine/Random.hpp"

namespace eng {
namespace {

constexpr uint64_t kDefaultSeed = 12345;

// The cosmetic source's seed, apart from the match seed's own stream however close two match
// seeds are (one splitmix64 step).
uint64_t cosmeticSeed(uint64_t matchSeed) {
    uint64_t z = matchSeed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomStream::reseed(uint64_t seed) {
    gen_.seed(seed);
    seed_ = seed;
    draws_ = 0;
}

uint64_t RandomStream::next() {
    ++draws_;
    return gen_();
}

int RandomStream::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with uniform_int_distribution so sequences match on every library.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(next() % span));
}

float RandomStream::value01() {
    return float(double(next() >> 11) * (1.0 / 9007199254740992.0));
}

float RandomStream::rangeFloat(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value01();
}

RandomStream& Random::stream() {
    static RandomStream gameplay(kDefaultSeed);
    return gameplay;
}

RandomStream& CosmeticRandom::stream() {
    static RandomStream cosmetic(cosmeticSeed(kDefaultSeed));
    return cosmetic;
}

void Random::seed(uint64_t matchSeed) {
    stream().reseed(matchSeed);
    CosmeticRandom::stream().reseed(cosmeticSeed(matchSeed));
}

}  // namespace eng
