#pragma once
#include <filesystem>
#include <string>

#include "engine/files/LocalFiles.hpp"

// The player's own files: the data folder and what the game keeps in it (progress, log,
// analytics, the store's ledger) are for this user alone. How is the installed LocalFiles' to say.
namespace eng {

// Creates `dir` and each missing folder above it for this user alone, as the XDG base directory
// rules ask. A folder that exists already is left as it is. False, with the reason, when `dir`
// is no folder in the end.
inline bool makePrivateFolder(const std::filesystem::path& dir, std::string& error) {
    return localFiles()->makePrivateFolder(dir, error);
}

}  // namespace eng
