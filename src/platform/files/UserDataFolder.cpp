#include "platform/files/UserDataFolder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#if defined(__unix__) && !defined(__ANDROID__)
#include <pwd.h>
#include <unistd.h>
#define HF_XDG_DESKTOP 1
#endif

namespace plat::files {
namespace {

namespace fs = std::filesystem;

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool absolute(const char* path) {
    return path && fs::path(path).is_absolute();
}

fs::path sdlPrefPath(const std::string& app) {
    // No organisation folder: on Linux it would sit between the data folder and the game's.
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("", app.c_str()), SDL_free);
    if (!pref) return {};
    fs::path folder(pref.get());
    return folder.has_filename() ? folder : folder.parent_path();  // without the trailing '/'
}

fs::path accountHome() {
#ifdef HF_XDG_DESKTOP
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
#endif
    return {};
}

}  // namespace

fs::path xdgDataFolder(const std::string& app) {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = env("XDG_DATA_HOME"); absolute(xdg)) return fs::path(xdg) / app;
    const char* home = env("HOME");
    fs::path base = home ? fs::path(home) : accountHome();
    if (base.empty()) return {};
    return base / ".local" / "share" / app;
}

fs::path userDataFolder(const std::string& app) {
#ifdef HF_XDG_DESKTOP
    const bool sdlAgrees =
        absolute(env("XDG_DATA_HOME")) || (!std::getenv("XDG_DATA_HOME") && env("HOME"));
    if (!sdlAgrees) return xdgDataFolder(app);
    fs::path pref = sdlPrefPath(app);
    // SDL creates the folder as it answers; when it cannot, the store's own attempt says why.
    return pref.empty() ? xdgDataFolder(app) : pref;
#else
    return sdlPrefPath(app);
#endif
}

}  // namespace plat::files
