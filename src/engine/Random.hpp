#pragma once
#include <cstdint>
#include <random>

namespace eng {

// One seeded stream of numbers, drawn the same way on every standard library and CPU.
class RandomStream {
  public:
    explicit RandomStream(uint64_t seed) { reseed(seed); }
    void reseed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is
    // empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float rangeFloat(float minInclusive, float maxInclusive);
    float value01();
    // The seed and how many numbers were drawn since: equal on two machines exactly when the
    // streams stand at the same place.
    uint64_t seed() const { return seed_; }
    uint64_t draws() const { return draws_; }

  private:
    uint64_t next();

    std::mt19937_64 gen_;
    uint64_t seed_ = 0;
    uint64_t draws_ = 0;
};

// The draws of a random source that lives as long as the process; Source::stream() is its
// stream.
template <class Source>
struct SourceDraws {
    static int range(int minInclusive, int maxExclusive) {
        return Source::stream().range(minInclusive, maxExclusive);
    }
    static float rangeFloat(float minInclusive, float maxInclusive) {
        return Source::stream().rangeFloat(minInclusive, maxInclusive);
    }
    static float value01() { return Source::stream().value01(); }
};

// The game's random source for everything that decides a match: who an enemy goes for, where a
// zombie comes in, which layout an arena takes. Seeded once per run (--seed) so that headless
// runs repeat exactly. Anything only seen or heard draws from CosmeticRandom instead, so that a
// player with blood or sounds switched off still plays the same match as one with them on.
class Random : public SourceDraws<Random> {
  public:
    // Seeds both sources from the match seed.
    static void seed(uint64_t matchSeed);
    static RandomStream& stream();
};

// The random source of blood, sounds and pictures: never of anything that changes a match.
class CosmeticRandom : public SourceDraws<CosmeticRandom> {
  public:
    static RandomStream& stream();
};

}  // namespace eng
