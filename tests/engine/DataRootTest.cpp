/*
 * Checks where the data folder is looked for, that a folder set by hand takes precedence, and that
 * the running program's own path can be found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/DataRoot.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(DataRoot, LooksBesideTheProgramThenInItsSharedFolder) {
    // The second place goes up from bin and uses the program's file name: bin/mygame leads to
    // share/mygame/data.
    std::vector<fs::path> expected{"/opt/game/bin/data", "/opt/game/share/mygame/data"};
    EXPECT_EQ(DataRoot::candidates("/opt/game/bin/mygame"), expected);
    EXPECT_EQ(DataRoot::candidates(""), std::vector<fs::path>{"data"});
}

TEST(DataRoot, AFolderSetWinsUntilItIsCleared) {
    const fs::path found = DataRoot::get();
    DataRoot::set("/somewhere/else");
    EXPECT_EQ(DataRoot::get(), fs::path("/somewhere/else"));
    // An empty path clears the setting, which later tests would otherwise inherit.
    DataRoot::set({});
    EXPECT_EQ(DataRoot::get(), found);
}

TEST(DataRoot, TheRunningProgramIsKnown) {
    const fs::path self = DataRoot::programFile();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::exists(self));
    EXPECT_EQ(DataRoot::candidates(self).front(), self.parent_path() / "data");
}

}  // namespace
}  // namespace eng
