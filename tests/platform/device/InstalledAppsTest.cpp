/*
 * Checks how an app id is looked up as a desktop entry, and which folders are searched. The
 * fixture builds a small home and system tree under a temporary root. The lookup test passes its
 * folders in, while the other lets the environment choose them.
 */
#include "platform/device/InstalledApps.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace plat::device {
namespace {

namespace fs = std::filesystem;

class InstalledAppsTest : public ::testing::Test {
  protected:
    fs::path root = fs::temp_directory_path() / ("hf-apps-" + std::to_string(::getpid()));
    void SetUp() override {
        // Clears what an aborted run with the same process id may have left.
        fs::remove_all(root);
        for (const char* d : {"home/applications", "system/applications"})
            fs::create_directories(root / d);
    }
    void TearDown() override { fs::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // lookup.
    void entry(const fs::path& file) { std::ofstream(file) << "[Desktop Entry]\nName=X\n"; }
};

TEST_F(InstalledAppsTest, AnAppIsInstalledWhenItsDesktopEntryIsInAnyApplicationFolder) {
    entry(root / "system/applications/io.example.Snail.desktop");
    entry(root / "secret.desktop");  // outside the folders, reachable only by a path
    XdgInstalledApps apps({root / "home/applications", root / "system/applications"});
    EXPECT_TRUE(apps.isInstalled("io.example.Snail"));
    EXPECT_FALSE(apps.isInstalled("io.example.Other"));
    EXPECT_FALSE(apps.isInstalled("io.example.Snail.desktop"));
    // From home/applications, "../../secret" with the suffix added would reach the secret.desktop
    // written above, so that id has to be refused for its form.
    for (const char* hostile : {"../secret", "../../secret", "a/b", "", ".hidden", "x;rm -rf ~"})
        EXPECT_FALSE(apps.isInstalled(hostile)) << hostile;
}

TEST_F(InstalledAppsTest, TheFoldersFollowTheXdgVariablesAndTheirDefaults) {
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    const char* oldDirs = std::getenv("XDG_DATA_DIRS");
    // Copied because setenv may invalidate what getenv returned; afterwards the old pointers only
    // tell whether a variable was set.
    std::string keepHome = oldHome ? oldHome : "", keepDirs = oldDirs ? oldDirs : "";
    ::setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", ("relative/ignored:" + (root / "system").string()).c_str(), 1);
    // Built while both variables are set; the relative entry is dropped from its folders.
    XdgInstalledApps set;
    ::unsetenv("XDG_DATA_DIRS");
    // XDG_DATA_HOME is still set here, so only the system folders fall back to their defaults.
    XdgInstalledApps defaults;
    oldHome ? ::setenv("XDG_DATA_HOME", keepHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldDirs ? ::setenv("XDG_DATA_DIRS", keepDirs.c_str(), 1) : ::unsetenv("XDG_DATA_DIRS");

    EXPECT_EQ(set.folders(),
              (std::vector<fs::path>{root / "home/applications", root / "system/applications"}));
    EXPECT_EQ(defaults.folders(),
              (std::vector<fs::path>{root / "home/applications", "/usr/local/share/applications",
                                     "/usr/share/applications"}));
}

}  // namespace
}  // namespace plat::device
