#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

// Data files (tables, settings, scripts) are small texts. Anything else found under their name is
// refused before it is read: a directory, a device such as /dev/zero (which never ends), a pipe
// (which may never deliver), or a file far larger than any table the game ships.
inline constexpr std::size_t kDataFileMaxBytes = std::size_t(16) << 20;

struct DataFileText {
    std::string text;
    std::string error;  // empty when `text` is the whole file; else why it was not read
    explicit operator bool() const { return error.empty(); }
};

// Reads the whole of `file` (through openFile: from disk, a phone's package or a data archive)
// when it is a regular file (a link to one is followed) of at most `maxBytes`. The error names
// neither the file nor the reader; the caller's log line does.
DataFileText readDataFile(const std::filesystem::path& file,
                          std::size_t maxBytes = kDataFileMaxBytes);

}  // namespace eng
