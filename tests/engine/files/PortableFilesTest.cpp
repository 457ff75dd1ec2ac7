// The engine with nothing installed over its seams, as on a system without the desktop's POSIX
// answers: the progress store, the log and the screenshots still do their work, through standard
// C++ alone.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/WorkerThreads.hpp"
#include "engine/files/LocalFiles.hpp"
#include "support/MutedLog.hpp"

namespace {

namespace fs = std::filesystem;
using eng::ProgressStore;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

class PortableFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        desktops_ = eng::setLocalFiles(nullptr);
        umask_ = ::umask(022);  // what most desktops set: new files readable by all
        dir_ = fs::temp_directory_path() / ("hf-portable-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        eng::Log::clear();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
        ::umask(umask_);
        eng::setLocalFiles(desktops_);
    }

    hf::test::MutedLog muted_;
    std::shared_ptr<eng::LocalFiles> desktops_;
    mode_t umask_ = 0;
    fs::path dir_;
};

// The folders made for it, the file and its companions end up the player's alone, the values
// survive a reopen, and a damaged file is moved aside whole rather than overwritten.
TEST_F(PortableFiles, TheProgressStoreKeepsItsValuesPrivatelyAndMovesADamagedFileAside) {
    const fs::path file = dir_ / "made" / "hingefight" / "progress.db";
    {
        auto store = ProgressStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("Money", 250);
        store->setString("Skin", "Ninja");
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(modeOf(dir_ / "made"), 0700u);
        EXPECT_EQ(modeOf(file.parent_path()), 0700u);
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(file.string() + suffix), 0600u) << suffix;
    }
    auto reopened = ProgressStore::open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("Money"), 250);
    EXPECT_EQ(reopened->getString("Skin"), "Ninja");
    reopened.reset();

    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    const std::string damaged(3000, 'Z');
    std::ofstream(file, std::ios::binary) << damaged;
    auto fresh = ProgressStore::open(file);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getInt("Money"), 0);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("progress.db.corrupt-") && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            ++aside;
            EXPECT_EQ(readBytes(e.path()), damaged);
        }
    }
    EXPECT_EQ(aside, 1);
}

// Without file numbers a replaced folder cannot be told, but a deleted one is: everything in
// memory goes to a fresh file in the same place.
TEST_F(PortableFiles, ADataFolderDeletedWhileTheGameRunsIsWrittenAgain) {
    const fs::path file = dir_ / "data" / "progress.db";
    auto store = ProgressStore::open(file);
    ASSERT_NE(store, nullptr);
    store->setInt("Money", 100);
    ASSERT_TRUE(store->flush());
    fs::remove_all(file.parent_path());
    store->setInt("Level", 3);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->freshStarts(), 1);
    store.reset();
    auto reopened = ProgressStore::open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("Money"), 100) << "written again in full, not only the change";
    EXPECT_EQ(reopened->getInt("Level"), 3);
}

// A file this user may not write is refused and kept as it is, never taken for damaged.
TEST_F(PortableFiles, AReadOnlyStoreIsRefusedAndKept) {
    const fs::path file = dir_ / "progress.db";
    {
        auto store = ProgressStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("Money", 7);
    }
    const std::string before = readBytes(file);
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_EQ(ProgressStore::open(file), nullptr);
    EXPECT_TRUE(eng::Log::contains("cannot be read and written"));
    EXPECT_EQ(readBytes(file), before);

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    EXPECT_EQ(ProgressStore::open(dir_ / "other.db"), nullptr);
    EXPECT_TRUE(eng::Log::contains("is not writable"));
}

TEST_F(PortableFiles, TheLogFileIsAppendedToAndPrivate) {
    const fs::path file = dir_ / "hingefight.log";
    std::ofstream(file) << "[info] an earlier run\n";
    ASSERT_TRUE(eng::Log::openFile(file));
    eng::Log::info("this run");
    eng::Log::closeFile();
    EXPECT_EQ(readBytes(file), "[info] an earlier run\n[info] this run\n");
    EXPECT_EQ(modeOf(file), 0600u) << "narrowed";
}

// A picture that did not reach the disk is a failure with its reason, also when only the close
// finds out (a full disk).
TEST_F(PortableFiles, AWholeFileIsWrittenOrItsFailureSaid) {
    struct Case {
        fs::path file;
        const char* reason;  // null: written
    };
    const Case cases[] = {{dir_ / "shot.png", nullptr},
                          {"/dev/full", "No space left on device"},
                          {dir_ / "no" / "folder" / "shot.png", "No such file or directory"}};
    const std::string bytes(100000, 'p');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string error;
        const bool written = eng::localFiles()->writeWhole(c.file, bytes, error);
        EXPECT_EQ(written, c.reason == nullptr) << error;
        if (c.reason) {
            EXPECT_EQ(error, c.reason);
        } else {
            EXPECT_EQ(readBytes(c.file), bytes);
        }
    }
}

TEST_F(PortableFiles, ARenameNeverReplacesWhatIsThere) {
    std::ofstream(dir_ / "from") << "moved";
    std::ofstream(dir_ / "taken") << "kept";
    std::string error;
    EXPECT_FALSE(eng::localFiles()->renameNoReplace(dir_ / "from", dir_ / "taken", error));
    EXPECT_EQ(error, "File exists");
    EXPECT_EQ(readBytes(dir_ / "taken"), "kept");
    EXPECT_TRUE(eng::localFiles()->renameNoReplace(dir_ / "from", dir_ / "free", error)) << error;
    EXPECT_EQ(readBytes(dir_ / "free"), "moved");
    EXPECT_FALSE(fs::exists(dir_ / "from"));
}

// SDL's low priority: the worker's niceness rises, the game's own thread keeps its own.
TEST(PortableWorkerThreads, TheWorkerYieldsToTheGame) {
    auto desktops = eng::setWorkerThreads(nullptr);
    errno = 0;
    const int game = ::getpriority(PRIO_PROCESS, 0);
    int before = 0, after = 0;
    std::thread worker([&] {
        before = ::getpriority(PRIO_PROCESS, ::gettid());
        eng::workerThreads()->yieldToTheGame();
        eng::workerThreads()->giveBackFreedMemory();
        after = ::getpriority(PRIO_PROCESS, ::gettid());
    });
    worker.join();
    eng::setWorkerThreads(desktops);
    EXPECT_EQ(after, 19) << "from " << before;
    EXPECT_EQ(::getpriority(PRIO_PROCESS, 0), game);
}

}  // namespace
