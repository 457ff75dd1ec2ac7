#include "platform/files/UserDataFolder.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace plat::files {
namespace {

namespace fs = std::filesystem;

// Restores an environment variable when the test ends.
class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    void set(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

fs::path accountHome() {
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? fs::path(pw->pw_dir) : fs::path();
}

// A player's progress from any earlier version must be found: wherever SDL is asked, it must
// answer the folder the XDG rule always gave, and where it would answer another, it is not asked
// (and so creates nothing beside the folder the game was started in).
TEST(UserDataFolder, IsWhereEarlierVersionsKeptProgress) {
    const fs::path tmp = fs::temp_directory_path() / ("hf-userdata-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "start");
    const fs::path home = tmp / "home", xdg = tmp / "xdg";
    const fs::path cwd = fs::current_path();
    fs::current_path(tmp / "start");
    EnvGuard xdgVar("XDG_DATA_HOME"), homeVar("HOME");
    struct Case {
        const char* what;
        std::optional<std::string> xdg, home;  // nullopt: unset
        fs::path expected;
    };
    const fs::path underHome = home / ".local/share/hingefight";
    const Case cases[] = {
        {"absolute XDG_DATA_HOME", xdg.string(), home.string(), xdg / "hingefight"},
        {"no XDG_DATA_HOME", std::nullopt, home.string(), underHome},
        {"relative XDG_DATA_HOME", "relative/dir", home.string(), underHome},
        {"empty XDG_DATA_HOME", "", home.string(), underHome},
        {"no HOME", std::nullopt, std::nullopt, accountHome() / ".local/share/hingefight"},
        {"empty HOME", std::nullopt, "", accountHome() / ".local/share/hingefight"},
    };
    for (const Case& c : cases) {
        xdgVar.set(c.xdg ? c.xdg->c_str() : nullptr);
        homeVar.set(c.home ? c.home->c_str() : nullptr);
        EXPECT_EQ(xdgDataFolder("hingefight"), c.expected) << c.what;
        EXPECT_EQ(userDataFolder("hingefight"), c.expected) << c.what;
    }
    EXPECT_TRUE(fs::is_directory(xdg / "hingefight")) << "SDL was asked and made the folder";
    EXPECT_TRUE(fs::is_empty(tmp / "start")) << "nothing is made where the game was started";
    fs::current_path(cwd);
    fs::remove_all(tmp);
}

}  // namespace
}  // namespace plat::files
