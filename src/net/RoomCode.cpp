/*
 * Makes room codes from typed text or random bytes, with symbols from kRoomCodeAlphabet only.
 */
#include "net/RoomCode.hpp"

namespace net {

std::optional<RoomCode> parseRoomCode(std::string_view text) {
    if (text.size() != kRoomCodeLength) return std::nullopt;
    RoomCode code{};
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        // Folded before the lookup, because the alphabet holds no small letters.
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (kRoomCodeAlphabet.find(c) == std::string_view::npos) return std::nullopt;
        code[k] = c;
    }
    return code;
}

RoomCode roomCodeFromBytes(const std::array<uint8_t, kRoomCodeLength>& random) {
    static_assert(kRoomCodeAlphabet.size() == 32, "the low five bits pick a symbol");
    RoomCode code{};
    // The mask keeps the index in 0..31: byte 41 gives 9, the symbol K.
    for (size_t k = 0; k < code.size(); ++k) code[k] = kRoomCodeAlphabet[random[k] & 31];
    return code;
}

}  // namespace net
