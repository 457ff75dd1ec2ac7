#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class World;

// A 64-bit FNV-1a hash over exact bits, for telling whether two runs of a match (two machines,
// two builds, two settings) stand in the same state. A float goes in by its bits, so 0 and -0
// differ, as do two NaNs of different payload: anything the next step could tell apart.
class StateHash {
  public:
    // Any integer by its value widened to 64 bits, so a count hashes alike on 32-bit machines.
    template <std::integral T>
    void add(T value) {
        addBits(static_cast<uint64_t>(value));
    }
    void add(float value);
    void add(double value);
    void add(std::string_view text);
    uint64_t value() const { return hash_; }
    std::string hex() const;  // 16 lower-case hexadecimal digits

  private:
    void addBits(uint64_t bits);
    void addByte(uint8_t byte) { hash_ = (hash_ ^ byte) * 1099511628211ull; }

    uint64_t hash_ = 14695981039346656037ull;
};

// Whether the frame clock (frames, scaled time, time scale) goes in. Two machines that step in
// lockstep draw different numbers of frames between the same steps, so they compare without it.
enum class HashClock { Frames, Left };

// What decides how a world plays on: its clock, every physics body's pose and motion, and where
// the gameplay random source stands. Objects without a body (blood, hit pictures, sounds, the
// interface) and the cosmetic random source are left out, so that a player who switched blood off
// reaches the same hash as one who did not.
void hashWorldState(const World& world, StateHash& hash, HashClock clock = HashClock::Frames);

}  // namespace eng
