/*
 * Finds the folder of data files once and keeps it in a single static slot shared by set() and
 * get(). A get() that meets an empty slot searches the candidates derived from the running
 * executable; later calls return the kept path without touching the disk.
 */
#include "engine/DataRoot.hpp"

#include <optional>
#include <system_error>

#include "engine/Log.hpp"

namespace eng {
namespace {

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path search() {
    const std::vector<std::filesystem::path> tried = DataRoot::candidates(DataRoot::programFile());
    std::error_code ec;
    for (const auto& folder : tried)
        if (std::filesystem::is_directory(folder, ec)) return folder;
    std::string list;
    for (const auto& folder : tried) list += (list.empty() ? "" : ", ") + folder.string();
    Log::warn("No data folder found (looked in " + list + "); pass --data-root");
    return tried.front();
}

}  // namespace

void DataRoot::set(std::filesystem::path folder) {
    if (folder.empty())
        chosen().reset();
    else
        chosen() = std::move(folder);
}

std::filesystem::path DataRoot::get() {
    // The fallback is kept too, so a folder created later goes unnoticed until set() receives an
    // empty path.
    if (!chosen()) chosen() = search();
    return *chosen();
}

std::vector<std::filesystem::path> DataRoot::candidates(const std::filesystem::path& program) {
    if (program.empty()) return {"data"};
    const std::filesystem::path dir = program.parent_path();
    // For /opt/bin/game this gives /opt/bin/data, then /opt/share/game/data once the ".." is
    // folded away.
    return {dir / "data", (dir / ".." / "share" / program.filename() / "data").lexically_normal()};
}

std::filesystem::path DataRoot::programFile() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace eng
