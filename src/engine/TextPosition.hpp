#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace eng {

// Line and column (both from 1) of the `byte`-th byte (from 1) of a UTF-8 text, as an editor
// counts them: a column is a character, not a byte. For the place of an error in a data file.
inline std::pair<size_t, size_t> textPosition(std::string_view text, size_t byte) {
    size_t upto = std::min(std::max<size_t>(byte, 1), text.size() + 1) - 1;
    size_t line = 1, column = 1;
    for (size_t k = 0; k < upto; ++k) {
        if (text[k] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace eng
