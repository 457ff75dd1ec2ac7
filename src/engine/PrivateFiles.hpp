#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The player's own files: the data folder and what the game keeps in it (progress, log, analytics,
// the store's ledger) are for this user alone, and no program the game starts (a browser opening a
// page) inherits one of them open.
namespace eng {

inline constexpr unsigned kPrivateFolderMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;

// Creates `dir` and each missing folder above it with mode 0700, as the XDG base directory rules
// ask. A folder that exists already is left as it is. False, with the reason, when `dir` is no
// folder in the end.
bool makePrivateFolder(const std::filesystem::path& dir, std::string& error);

// Opens `file` close-on-exec; with O_CREAT a new file is 0600. A file this user owns that others
// may read (one an older build made 0644) is narrowed to 0600. -1 with errno on failure.
int openPrivateFile(const std::filesystem::path& file, int flags);

// Narrows an existing file this user owns to 0600, for files another library opens and creates
// with the mode of one that exists (SQLite's companions take the database's).
void keepPrivate(const std::filesystem::path& file);

// Writes every byte, through interrupted and short writes; false with errno on failure.
bool writeAll(int fd, std::string_view bytes);

}  // namespace eng
