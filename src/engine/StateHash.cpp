/*
 * Folds numbers, text and world state into one running hash; call order counts, so two runs must
 * add the same values in the same sequence.
 */
#include "engine/StateHash.hpp"

#include <bit>
#include <cstdio>

#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace eng {

void StateHash::addBits(uint64_t bits) {
    // Byte by byte from the lowest, so the hash is the same on a big-endian machine.
    for (int k = 0; k < 8; ++k) addByte(uint8_t(bits >> (8 * k)));
}

void StateHash::add(float value) {
    // Widened to 64 bits, so 1.0f goes in as 0x3F800000 plus four zero bytes, unlike 1.0 as a
    // double.
    addBits(std::bit_cast<uint32_t>(value));
}

void StateHash::add(double value) {
    addBits(std::bit_cast<uint64_t>(value));
}

void StateHash::add(std::string_view text) {
    // Length first, so "ab","c" and "a","bc" hash differently.
    add(text.size());
    for (char c : text) addByte(uint8_t(c));
}

std::string StateHash::hex() const {
    // 16 digits plus the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
}

void hashWorldState(const World& world, StateHash& hash, HashClock clock) {
    if (clock == HashClock::Frames) {
        const Time& t = world.time();
        hash.add(t.frameCount);
        hash.add(t.time);
        hash.add(t.timeScale);
    }
    const RandomStream& gameplay = Random::stream();
    // Reading these draws nothing, so hashing leaves the stream where it stood.
    hash.add(gameplay.seed());
    hash.add(gameplay.draws());
    world.physics().hashState(hash);
}

}  // namespace eng
