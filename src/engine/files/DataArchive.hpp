#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/FileStream.hpp"

namespace eng {

// A data folder packed into one file, so that a phone's package carries the game's tables and
// fonts as one asset. The format is the POSIX tar archive ("ustar", `tar --format=ustar`): every
// system can write and list one, and it reads with a page of code (a 512-byte header before
// each file's bytes, padded to 512). It is not compressed, so that an entry is read in place
// (a font glyph by glyph) with nothing to inflate; the phone's package stores it as it is.
class DataArchive : public std::enable_shared_from_this<DataArchive> {
  public:
    struct Entry {
        int64_t offset = 0;  // of the file's first byte in the archive
        int64_t size = 0;
    };

    // Reads the table of contents of the archive at `file` (opened through openFile). Only
    // regular files and folders may be in it; a damaged or unsupported archive is refused
    // whole, with the reason in `error`.
    static std::shared_ptr<DataArchive> open(const std::filesystem::path& file, std::string& error);

    // A stream over the entry named `name` ("fonts/DejaVuSans.ttf"), or the error.
    OpenedFile openEntry(std::string_view name) const;
    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }

  private:
    friend struct ArchiveEntryReader;
    // Reads `size` bytes at `offset` of the archive; several entries may be open at once.
    size_t readAt(int64_t offset, void* into, size_t size) const;

    mutable std::mutex mutex_;
    FileStream stream_;
    std::map<std::string, Entry, std::less<>> entries_;
};

// Mounts the archive at `archive` on its own path: from then on openFile("<archive>/a/b.json")
// reads its entry "a/b.json". Paths are compared as spelt (made lexically normal), so a reader
// builds them from the same root it was given. The error is empty when the archive was mounted.
std::string mountDataArchive(const std::filesystem::path& archive);
void unmountDataArchives();
// The entry `file` names when it lies in a mounted archive; nullopt when it lies in none.
std::optional<OpenedFile> openMountedEntry(const std::filesystem::path& file);

}  // namespace eng
