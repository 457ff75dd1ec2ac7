#include "platform/files/DiskFiles.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include "support/DataFileCases.hpp"
#include "support/TempDir.hpp"

namespace plat::files {
namespace {

namespace fs = std::filesystem;

class DiskFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { useDiskFiles(); }
    void TearDown() override { eng::setFileOpener(nullptr); }
    hf::test::TempDir temp{"hf-diskfiles-"};
    const fs::path& dir = temp.path;
};

// The desktop's opener judges the file it opened, and says the same as the engine's.
TEST_F(DiskFilesTest, ReadsOnlyRegularFilesOfAtMostTheCap) {
    hf::test::expectOnlyRegularFilesOfAtMostTheCap(dir);
}

// A font stays open for the whole game; a browser the game starts must not inherit it.
TEST_F(DiskFilesTest, AnOpenFileIsClosedOnExec) {
    std::ofstream(dir / "font.ttf") << "glyphs";
    eng::OpenedFile f = eng::openFile(dir / "font.ttf");
    ASSERT_TRUE(f) << f.error;
    ASSERT_EQ(f.stream->type, unsigned(SDL_RWOPS_STDFILE));
    const int fd = ::fileno(f.stream->hidden.stdio.fp);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    char buf[6];
    EXPECT_EQ(SDL_RWread(f.stream.get(), buf, 1, sizeof buf), 6u);
}

}  // namespace
}  // namespace plat::files
