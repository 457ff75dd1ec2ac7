#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace hf::netplay {

// One player's input for one fixed step: the two steering axes in 255 steps each (-127 to 127),
// and buttons for what a later duel may add. Small on the wire and exact on both machines.
struct StepInput {
    int8_t x = 0, y = 0;
    uint8_t buttons = 0;
    bool operator==(const StepInput&) const = default;
};

StepInput quantiseAxes(float x, float y);  // clamped to [-1, 1] first
float axisValue(int8_t q);

inline constexpr uint16_t kLockstepMagic = 0x4C53;  // "LS"
inline constexpr uint8_t kLockstepVersion = 1;
inline constexpr size_t kMaxNameBytes = 24;
inline constexpr size_t kMaxInputsPerPacket = 64;
inline constexpr uint32_t kNoHash = 0xFFFFFFFF;  // hashStep before the first checkpoint

// What the two players' sessions say to each other, inside the relay's data messages.
enum class Kind : uint8_t { Hello = 1, Start, Ping, Pong, Inputs, Result, Quit };

enum class QuitReason : uint8_t { Quit = 1, WrongVersion, HeldTooLong, Desync };

struct Hello {
    uint8_t version = kLockstepVersion;
    uint8_t role = 0;  // 0 the host, 1 the guest
    uint8_t skin = 0;
    std::string name;  // printable, at most kMaxNameBytes; anything else reads as empty
};
struct Start {
    uint64_t seed = 0;
    uint8_t inputDelay = 3;
};
struct Ping {
    uint32_t timeMs = 0;
};
struct Pong {
    uint32_t timeMs = 0;
};
struct Inputs {
    uint32_t sequence = 0;
    uint32_t sentMs = 0;          // the sender's clock
    uint32_t echoMs = 0;          // the latest sentMs the sender had from us...
    uint16_t echoHeldMs = 0;      // ...and how long it held it before this packet
    uint32_t nextWanted = 0;      // the first step whose input the sender still lacks
    bool held = false;            // the sender is paused or away
    uint32_t hashStep = kNoHash;  // the sender's latest checkpoint
    uint64_t hash = 0;
    uint32_t firstStep = 0;  // inputs for firstStep, firstStep + 1, ...
    std::vector<StepInput> inputs;
};
struct Result {
    uint32_t step = 0;
    uint8_t winner = 0;  // 0 or 1 by side, 2 for a draw
    uint64_t hash = 0;
};
struct Quit {
    QuitReason reason = QuitReason::Quit;
};

using Message = std::variant<Hello, Start, Ping, Pong, Inputs, Result, Quit>;

std::vector<uint8_t> encode(const Message& message);
// Empty for anything malformed; values out of their range are refused, never clamped into sense
// (a hello with another version still parses, so the session can say why it stops).
std::optional<Message> decode(std::span<const uint8_t> packet);

}  // namespace hf::netplay
