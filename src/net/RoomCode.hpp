#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// A room on the relay is named by six characters a friend can read out and type: capitals and
// digits without the look-alikes 0/O and 1/I. Thirty-two symbols, so one random byte's low five
// bits pick one without bias, and 32^6 (about a billion) codes leave a guesser little chance.
inline constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr size_t kRoomCodeLength = 6;

using RoomCode = std::array<char, kRoomCodeLength>;

// The code typed by a player or read off the wire, in capitals; empty unless it is exactly six
// symbols of the alphabet (small letters count as capitals, nothing else is accepted).
std::optional<RoomCode> parseRoomCode(std::string_view text);

// A code from six random bytes; the caller brings the randomness (the relay: the system's CSPRNG).
RoomCode roomCodeFromBytes(const std::array<uint8_t, kRoomCodeLength>& random);

inline std::string toString(const RoomCode& code) {
    return std::string(code.data(), code.size());
}

}  // namespace net
