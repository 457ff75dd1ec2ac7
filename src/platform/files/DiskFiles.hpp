#pragma once
#include <filesystem>

#include "engine/files/FileStream.hpp"

namespace plat::files {

// Opens a file on disk for the engine's readers, judging what was opened rather than the name
// (which may be swapped for a pipe in between): a directory, a device or a pipe is refused
// without being read or waited on. The descriptor is closed on exec, so a browser the game
// starts never inherits an open font or table. A name not on disk goes to SDL, which may find it
// among a phone package's assets.
eng::OpenedFile openDiskFile(const std::filesystem::path& file);

// Makes openDiskFile the engine's opener for files outside an archive.
void useDiskFiles();

}  // namespace plat::files
