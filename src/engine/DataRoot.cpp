/*
 * Finds the data folder on first use and keeps it in a function-local static that set() can fill
 * or clear. get() searches only while nothing is kept, trying the candidates built from the
 * program's folder and the installed name.
 */
#include "engine/DataRoot.hpp"

#include <SDL.h>

#include <memory>
#include <optional>
#include <system_error>

#include "engine/Log.hpp"

namespace eng {
namespace {

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::string& installedName() {
    static std::string name;
    return name;
}

std::filesystem::path search() {
    const std::vector<std::filesystem::path> tried =
        DataRoot::candidates(DataRoot::programFolder(), installedName());
    std::error_code ec;
    for (const auto& folder : tried)
        if (std::filesystem::is_directory(folder, ec)) return folder;
    std::string list;
    for (const auto& folder : tried) list += (list.empty() ? "" : ", ") + folder.string();
    Log::warn("No data folder found (looked in " + list + "); pass --data-root");
    // There is at least one candidate, so front() is valid. get() keeps this fallback too, so the
    // warning is not repeated until set() clears it.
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
    if (!chosen()) chosen() = search();
    return *chosen();
}

std::vector<std::filesystem::path> DataRoot::candidates(const std::filesystem::path& folder,
                                                        const std::string& name) {
    if (folder.empty()) return {"data"};
    std::vector<std::filesystem::path> out{folder / "data"};
    if (!name.empty()) out.push_back((folder / ".." / "share" / name / "data").lexically_normal());
    return out;
}

std::filesystem::path DataRoot::programFolder() {
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return {};
    std::filesystem::path folder(base.get());
    return folder.has_filename() ? folder : folder.parent_path();  // without the trailing '/'
}

// Call this before the first get(): a folder already kept is not searched for again.
void DataRoot::setInstalledName(std::string name) {
    installedName() = std::move(name);
}

}  // namespace eng
