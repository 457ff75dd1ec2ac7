/*
 * Checks where the program looks for its data folder: the candidate paths, the override that wins
 * over them, and the running program's own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/DataRoot.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(DataRoot, LooksBesideTheProgramThenInItsSharedFolder) {
    std::vector<fs::path> expected{"/opt/game/bin/data", "/opt/game/share/mygame/data"};
    EXPECT_EQ(DataRoot::candidates("/opt/game/bin", "mygame"), expected);
    // An empty name drops the shared folder, and an empty program folder leaves a plain relative
    // path.
    EXPECT_EQ(DataRoot::candidates("/opt/game/bin", ""), std::vector<fs::path>{expected[0]});
    EXPECT_EQ(DataRoot::candidates("", "mygame"), std::vector<fs::path>{"data"});
}

TEST(DataRoot, AFolderSetWinsUntilItIsCleared) {
    // Read before the override, so that clearing it can be shown to bring the same folder back.
    const fs::path found = DataRoot::get();
    DataRoot::set("/somewhere/else");
    EXPECT_EQ(DataRoot::get(), fs::path("/somewhere/else"));
    DataRoot::set({});
    EXPECT_EQ(DataRoot::get(), found);
}

// The test program lives in the build folder, beside the link to the data folder.
TEST(DataRoot, TheRunningProgramsFolderIsKnown) {
    const fs::path folder = DataRoot::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder / "data")) << folder;
    EXPECT_EQ(DataRoot::candidates(folder, "x").front(), folder / "data");
}

}  // namespace
}  // namespace eng
