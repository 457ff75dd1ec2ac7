/*
 * Answers whether a desktop application is installed by looking for its entry file in a list of
 * folders. A default-built query works that list out from the environment once, so later changes
 * to the variables do not reach it. Each question checks the identifier before touching the disk.
 */
#include "platform/device/InstalledApps.hpp"

#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Services.hpp"

namespace plat::device {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::vector<std::filesystem::path> xdgApplicationFolders() {
    std::vector<std::filesystem::path> out;
    std::filesystem::path home = fromEnvironment("XDG_DATA_HOME");
    if (home.empty() || home.is_relative()) {
        std::filesystem::path user = fromEnvironment("HOME");
        home = user.empty() ? std::filesystem::path() : user / ".local/share";
    }
    if (!home.empty()) out.push_back(home / "applications");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    // The <= gives an empty last entry its turn too, and min turns a missing ':' into the end of
    // the list. For "/a:/b" start goes 0, 3, 6, and 6 is past the size of 5.
    for (size_t start = 0; start <= list.size();) {
        size_t end = std::min(list.find(':', start), list.size());
        std::filesystem::path dir = list.substr(start, end - start);
        // Relative entries in those variables are to be ignored.
        if (dir.is_absolute()) out.push_back(dir / "applications");
        start = end + 1;
    }
    return out;
}

}  // namespace

XdgInstalledApps::XdgInstalledApps() : folders_(xdgApplicationFolders()) {}

bool isAppId(std::string_view id) {
    if (id.empty() || id.size() > 255 || id.front() == '.' || id.find("..") != id.npos)
        return false;
    // Read as unsigned char because isalnum is undefined for negative values.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

bool XdgInstalledApps::isInstalled(std::string_view appId) const {
    if (!isAppId(appId)) return false;
    const std::string file = std::string(appId) + ".desktop";
    for (const auto& folder : folders_) {
        // With an error_code a missing or unreadable folder does not throw; it counts as no match
        // and the search goes on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / file, ec)) return true;
    }
    return false;
}

void setInstalledApps(std::shared_ptr<const InstalledApps> apps) {
    services().installedApps.install(std::move(apps));
}

const InstalledApps& installedApps() {
    return services().installedApps.orDefault<XdgInstalledApps>();
}

}  // namespace plat::device
