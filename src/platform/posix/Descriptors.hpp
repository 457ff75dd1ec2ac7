#pragma once
#include <filesystem>
#include <string_view>

// The player's own files as POSIX descriptors, for the desktop's writers that need more than the
// engine's LocalFiles gives (a sync before a rename, one write per appended line).
namespace plat::posix {

inline constexpr unsigned kPrivateFolderMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;

// Opens `file` close-on-exec, so that no program the game starts (a browser opening a page)
// inherits it; with O_CREAT a new file is 0600. A file this user owns that others may read (one
// an older build made 0644) is narrowed to 0600. -1 with errno on failure.
int openPrivateFile(const std::filesystem::path& file, int flags);

// Narrows the open file to 0600 when it is a regular file of this user that others may read.
void narrowToOwner(int fd);

// Writes every byte, through interrupted and short writes; false with errno on failure.
bool writeAll(int fd, std::string_view bytes);

}  // namespace plat::posix
