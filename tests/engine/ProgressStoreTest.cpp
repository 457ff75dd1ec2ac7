/*
 * Tests a key and value store that keeps the player's progress in memory and commits it to an
 * SQLite file on flush. Values go in through the store, and the tests then look at the result from
 * outside: through separate raw connections, file bytes and modes, log lines, or a child process
 * that is killed. The cases fall into ordinary saving, files that are damaged and moved aside,
 * files that are refused and left alone, and disks or folders that fail while the store is open.
 * The fixture gives each test its own folder and an empty log, on which the checks of file names
 * and messages depend.
 */
#include "engine/ProgressStore.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "engine/Log.hpp"
#include "support/SmallDisk.hpp"

namespace fs = std::filesystem;
using eng::Log;
using eng::ProgressStore;

namespace {

// A file that cannot be opened reads as an empty string, not as an error.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file once
// this returns.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// sqlite3_open creates a missing file, which lets a test make a database from nothing. A failed
// ASSERT leaves this helper alone; the calling test goes on.
void execRaw(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What another program reading the file sees, through its own connection.
std::optional<long long> readRaw(const fs::path& file, std::string_view key) {
    sqlite3* db = nullptr;
    std::optional<long long> out;
    // Opened read-only, so that looking can neither create the file nor change it. A missing file,
    // table or row ends the same way, as an empty optional.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM ints WHERE key = ?1", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            // Bound with its length, because a string_view need not end in a zero byte.
            sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) out = sqlite3_column_int64(stmt, 0);
        }
        // The statement has to go before the connection, since sqlite3_close refuses while one is
        // open. Both calls accept null, which covers the paths where opening or preparing failed.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

std::string rawPragma(const fs::path& file, const std::string& pragma) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The text belongs to the statement and ends with it; by now it has been copied into the
    // result.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// Both parts must be in the same line. Left out, the second part is empty and matches any line.
bool logHas(std::string_view a, std::string_view b = {}) {
    for (const auto& line : Log::lines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

// A fresh directory per test, removed afterwards.
class ProgressStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        std::random_device rd;
        // The process id keeps apart test programs running side by side, the counter keeps apart
        // tests within one program, and the random number avoids folders left by an earlier run
        // with the same id.
        dir_ = fs::temp_directory_path() / ("hf-store-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter++) + "-" + std::to_string(rd()));
        fs::create_directories(dir_);
        file_ = dir_ / "progress.db";
        // The history is shared by the whole process, so a message from an earlier test could
        // otherwise satisfy logHas.
        Log::clear();
    }
    void TearDown() override {
        std::error_code ec;
        // The form with an error code does not throw, so a failed cleanup does not fail the test.
        fs::remove_all(dir_, ec);
    }

    // Moved-aside databases (not their -wal/-shm companions), oldest name first.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            std::string name = e.path().filename().string();
            bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("progress.db.corrupt-") && !companion) out.push_back(e.path());
        }
        // A directory is listed in no particular order.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
    // Only the path is set here; the file does not exist until a test or the store makes it.
    fs::path file_;
};

TEST_F(ProgressStoreTest, AbsentKeysReadAsDefaults) {
    auto fileStore = ProgressStore::open(file_);
    ASSERT_NE(fileStore, nullptr);
    auto memoryStore = ProgressStore::inMemory();
    // The store with a file and the one without must answer alike, so the same checks run on both.
    for (ProgressStore* store : {fileStore.get(), memoryStore.get()}) {
        EXPECT_EQ(store->getInt("Money"), 0);
        EXPECT_EQ(store->getInt("result_gdpr", 7), 7);
        EXPECT_EQ(store->getString("InstallApp"), "");
        store->setInt("result_gdpr", 0);
        EXPECT_EQ(store->getInt("result_gdpr", 7), 0) << "a written 0 is not absent";
    }
}

// "Money" exists as an int and as a text at the same time, and changing one leaves the other
// alone. A store in memory has no file, yet its flush still succeeds and clears what was pending.
TEST_F(ProgressStoreTest, KeysAreCaseSensitiveAndIntsAndTextsAreSeparate) {
    auto store = ProgressStore::inMemory();
    store->setInt("Money", 5);
    store->setString("Money", "five");
    EXPECT_EQ(store->getInt("money"), 0);
    EXPECT_EQ(store->getInt("Money"), 5);
    EXPECT_EQ(store->getString("Money"), "five");
    store->setInt("Money", -3);
    EXPECT_EQ(store->getInt("Money"), -3);
    EXPECT_EQ(store->getString("Money"), "five");
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(store->hasPending());
}

TEST_F(ProgressStoreTest, ReopenKeepsEveryValue) {
    // Nine bytes: four two-byte letters and a zero byte in the middle. The length is given because
    // the constructor would otherwise stop at the zero, and the test wants to see that the store
    // does not stop there either.
    const std::string name("Ив\0ан", 9);
    {
        auto store = ProgressStore::open(file_);
        ASSERT_NE(store, nullptr);
        store->setInt("Money", INT_MAX);
        store->setInt("Skin3", 1);
        store->setInt("floor", INT_MIN);
        store->setInt("110", 3);
        store->setString("InstallApp", "org.example.app");
        store->setString("MyName", name);
        store->setInt("Money", 1234);  // the last write wins
        EXPECT_TRUE(store->flush());
        // Set after the flush and never flushed by hand, so finding it after reopening shows that
        // the destructor saves.
        store->setInt("atExit", 9);  // left for the destructor
    }
    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Money"), 1234);
    EXPECT_EQ(store->getInt("Skin3"), 1);
    EXPECT_EQ(store->getInt("floor"), INT_MIN);
    EXPECT_EQ(store->getInt("110"), 3);
    EXPECT_EQ(store->getInt("atExit"), 9);
    EXPECT_EQ(store->getString("InstallApp"), "org.example.app");
    EXPECT_EQ(store->getString("MyName"), name);
    EXPECT_FALSE(store->hasPending());
    EXPECT_TRUE(asideFiles().empty());
    // Read after a clean reopening: the file is in write-ahead mode and carries the current schema
    // version.
    EXPECT_EQ(rawPragma(file_, "journal_mode"), "wal");
    EXPECT_EQ(rawPragma(file_, "user_version"), std::to_string(ProgressStore::kSchemaVersion));
}

TEST_F(ProgressStoreTest, WritesReachTheFileOnlyOnFlush) {
    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    store->setInt("Money", 50);
    store->setInt("Shield", 2);
    EXPECT_TRUE(store->hasPending());
    EXPECT_EQ(store->getInt("Money"), 50);
    // The store already answers 50 from memory, while a second connection still finds no row.
    EXPECT_EQ(readRaw(file_, "Money"), std::nullopt);
    EXPECT_EQ(readRaw(file_, "Shield"), std::nullopt);

    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(store->hasPending());
    EXPECT_EQ(readRaw(file_, "Money"), 50);
    EXPECT_EQ(readRaw(file_, "Shield"), 2);

    // Compared with the value already held, so a game that sets the same number each frame causes
    // no commits.
    store->setInt("Money", 50);  // unchanged: nothing to save
    EXPECT_FALSE(store->hasPending());
}

// Another connection holds the write lock, so commits fail: none of the writes may appear, one line
// is logged for the whole failing streak, and the first flush after the lock is gone saves them
// all.
TEST_F(ProgressStoreTest, FailedFlushKeepsWritesPendingAndSavesThemAllLater) {
    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // In write-ahead mode readers are not held up, so readRaw still works further down.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_TRUE(store->flush()) << "nothing pending must not touch the locked file";
    store->setInt("Money", 1500);
    store->setString("InstallApp", "org.example.app");
    EXPECT_FALSE(store->flush());
    // Fails a second time on purpose: the streak must leave one line in the log, not one for each
    // attempt.
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(store->hasPending());
    EXPECT_EQ(store->getInt("Money"), 1500);
    long errors = std::count_if(Log::lines().begin(), Log::lines().end(), [](const auto& line) {
        return line.find("could not save") != std::string::npos;
    });
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(logHas("could not save 2 changes", file_.string()));
    EXPECT_EQ(readRaw(file_, "Money"), std::nullopt);

    ASSERT_EQ(sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(blocker);
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(store->hasPending());
    EXPECT_EQ(readRaw(file_, "Money"), 1500);
    EXPECT_TRUE(logHas("works again"));
    // Closed before the file is opened again, so that the text is read back from disk.
    store.reset();
    EXPECT_EQ(ProgressStore::open(file_)->getString("InstallApp"), "org.example.app");
}

// Each maker leaves a damaged file at the given path and returns its bytes.
struct DamagedCase {
    const char* name;
    // An empty result means there are no bytes to compare, as in the directory case.
    std::function<std::string(const fs::path&)> make;
};

const DamagedCase kDamagedCases[] = {
    {"garbage bytes",
     [](const fs::path& f) {
         writeBytes(f, std::string(3000, '\x5a') + "not a database");
         return readBytes(f);
     }},
    {"spoiled pages behind a sound header",
     [](const fs::path& f) {
         {
             // The inner scope closes the store before the bytes are read. The last connection to
             // close writes SQLite's log back into the main file, so the 2000 rows are really in
             // there to be spoiled.
             auto store = ProgressStore::open(f);
             for (int i = 0; i < 2000; ++i) store->setInt("key" + std::to_string(i), i);
         }
         std::string bytes = readBytes(f);
         // The first 4096 bytes, header included, stay intact, so the damage cannot be seen from
         // the start of the file. After that each fifth byte is replaced by a value that varies
         // with its place: 0xA5 at 4096, 0xA0 at 4101.
         for (size_t i = 4096; i < bytes.size(); i += 5) bytes[i] = char(0xA5 ^ (i & 0xff));
         writeBytes(f, bytes);
         return bytes;
     }},
    {"somebody else's database",
     [](const fs::path& f) {
         // A perfectly good SQLite file that simply has other tables, so opening it without an
         // error is not enough to accept it.
         execRaw(f, "CREATE TABLE scores (name TEXT, points INTEGER)");
         return readBytes(f);
     }},
    {"schema from a newer game",
     [](const fs::path& f) {
         execRaw(f,
                 "CREATE TABLE ints (key TEXT PRIMARY KEY, value INTEGER); PRAGMA user_version=9");
         return readBytes(f);
     }},
    {"a directory in the file's place",
     [](const fs::path& f) {
         // Not empty, so the test can tell that the directory was moved with what it holds.
         fs::create_directories(f / "inside");
         return std::string();
     }},
};

TEST_F(ProgressStoreTest, DamagedFileIsMovedAsideAndStoreStartsFromDefaults) {
    for (const DamagedCase& c : kDamagedCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, otherwise the count of moved files would include
        // those of the case before.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Log::clear();
        const std::string damaged = c.make(file_);

        auto store = ProgressStore::open(file_);
        ASSERT_NE(store, nullptr);
        // The spoiled database held 1 under this key, so a 0 shows that nothing was taken over
        // from it.
        EXPECT_EQ(store->getInt("key1"), 0);
        std::vector<fs::path> aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        if (damaged.empty()) {
            EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
        } else {
            // Compared inside EXPECT_TRUE, which keeps thousands of binary bytes out of the output
            // when it fails.
            EXPECT_TRUE(readBytes(aside[0]) == damaged) << "the damaged bytes are kept as found";
        }
        // One line has to name both the old and the new place, so that a reader of the log can
        // find the file.
        EXPECT_TRUE(logHas(file_.string(), aside[0].string()));

        store->setInt("Money", 10);
        store.reset();
        EXPECT_EQ(ProgressStore::open(file_)->getInt("Money"), 10) << "the fresh file works";
        // Still one: the fresh file was accepted on reopening and not moved aside in its turn.
        EXPECT_EQ(asideFiles().size(), 1u);
    }
}

// A log left beside a fresh database could be replayed into it, so it must leave with the damaged
// file.
TEST_F(ProgressStoreTest, CompanionFilesMoveWithTheDamagedFile) {
    writeBytes(file_, std::string(4096, 'D'));
    writeBytes(file_.string() + "-wal", std::string(100, 'W'));
    writeBytes(file_.string() + "-shm", std::string(100, 'S'));
    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    std::vector<fs::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == std::string(4096, 'D'));
    // Moved under the same new name with its suffix kept, so that SQLite would still find the log
    // beside its database.
    EXPECT_TRUE(readBytes(aside[0].string() + "-wal") == std::string(100, 'W'));
    // The shared-memory index is scratch that SQLite rebuilds on every open; it only has to move
    // along.
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    store->setInt("Money", 10);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(readRaw(file_, "Money"), 10);
}

TEST_F(ProgressStoreTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
    writeBytes(file_, std::string(2048, 'A'));
    // The store is a temporary and closed at the end of the statement, which frees the file to be
    // damaged a second time.
    ASSERT_NE(ProgressStore::open(file_), nullptr);
    writeBytes(file_, std::string(2048, 'B'));
    ASSERT_NE(ProgressStore::open(file_), nullptr);

    std::vector<fs::path> aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
    // Sorted by content, so the test does not depend on which of the two names sorts first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(2048, 'A'));
    EXPECT_EQ(contents[1], std::string(2048, 'B'));
}

// Values the game could never have written are skipped, the rest of the file is kept.
TEST_F(ProgressStoreTest, RowsBeyondThirtyTwoBitsAreSkippedWithAWarning) {
    // Opened once and closed again just to have the tables made; the rows are then put in behind
    // the store's back.
    ASSERT_NE(ProgressStore::open(file_), nullptr);
    execRaw(file_,
            "INSERT INTO ints VALUES ('Money', 5000000000), ('Skin', 4);"
            "INSERT INTO texts VALUES ('MyName', 'Ann');");
    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    // 5000000000 is beyond INT_MAX (2147483647). Cut down to 32 bits it would read as 705032704,
    // so the default 0 shows that the row was skipped and not shortened.
    EXPECT_EQ(store->getInt("Money"), 0);
    EXPECT_EQ(store->getInt("Skin"), 4);
    EXPECT_EQ(store->getString("MyName"), "Ann");
    EXPECT_TRUE(logHas("ignored 1 integer rows", file_.string()));
    // One bad row does not count as damage, so the file stays in place.
    EXPECT_TRUE(asideFiles().empty());
}

// An intact store this user may not read or write is locked away, not damaged: it is refused
// like a read-only one and left exactly as it is, never moved aside and replaced by defaults.
// As root every file is readable, so the opening runs in a child that drops to an ordinary user.
TEST_F(ProgressStoreTest, AFileThisUserMayNotReadAndWriteIsRefusedAndKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> lock;
    };
    const Case cases[] = {
        {"read-only", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); }},
        {"unreadable", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }},
        {"a pipe",
         [](const fs::path& f) {
             // Opening a pipe for reading waits until somebody opens it for writing, which is why
             // the child below sets itself an alarm.
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // With the folder open to everyone, a refusal can only be due to the file, and moving it
        // aside would have been possible.
        fs::permissions(dir_, fs::perms::all);  // anyone may create and rename files here
        {
            auto store = ProgressStore::open(file_);
            ASSERT_NE(store, nullptr);
            store->setInt("Money", 5);
        }
        c.lock(file_);
        // Read before the child starts. If this user cannot read the file either, the text is
        // empty and the comparison at the end is left out.
        const std::string before = fs::is_regular_file(file_) ? readBytes(file_) : "";
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(20);  // a store that waits on the pipe for ever fails the case
            // The group is dropped first, because after setuid the process no longer has the right
            // to change it. Status 3 tells a failed drop apart from a failed check.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            Log::setEchoToStderr(false);
            // Expectations failing in a child would not reach the parent's results, so both
            // findings are packed into the exit status. _exit also keeps the child from running
            // the parent's cleanup on the shared folder.
            bool refused = ProgressStore::open(file_) == nullptr;
            bool said = logHas("cannot use " + file_.string());
            ::_exit(refused && said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Not having exited normally is how the alarm shows up: the store was still waiting on the
        // pipe when the signal came.
        ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the store was opened, or the refusal not logged";
        EXPECT_TRUE(asideFiles().empty()) << "nothing is moved aside";
        if (!before.empty()) {
            // Makes the file readable again for the comparison, as the "unreadable" case took that
            // right from its owner too.
            fs::permissions(file_, fs::perms::owner_read);
            EXPECT_TRUE(readBytes(file_) == before) << "the file is left as it was";
        }
    }
}

TEST_F(ProgressStoreTest, UnusableDirectoryGivesNoStore) {
    writeBytes(dir_ / "plain-file", "x");
    // The path leads through a plain file, so the folders cannot be made whatever the user's
    // rights. The store is refused with a reason in the log, and the file in the way keeps its
    // content.
    EXPECT_EQ(ProgressStore::open(dir_ / "plain-file" / "hingefight" / "progress.db"), nullptr);
    EXPECT_TRUE(logHas("cannot use directory", (dir_ / "plain-file").string()));
    EXPECT_EQ(readBytes(dir_ / "plain-file"), "x");
}

// A child process plays "frames" that end with a flush, writes once more without flushing and is
// then killed outright; every flushed value must be in the file and the unflushed one must not.
TEST_F(ProgressStoreTest, KilledProcessLosesNothingThatWasFlushed) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = ProgressStore::open(file_);
        if (!store) ::_exit(3);
        for (int frame = 1; frame <= 20; ++frame) {
            store->setInt("Money", frame * 50);
            store->setInt("frame" + std::to_string(frame), frame);
            // Written in the last frame alone, so the final commit is checked for a text as well
            // as for ints.
            if (frame == 20) store->setString("InstallApp", "org.example.app");
            if (!store->flush()) ::_exit(4);
        }
        store->setInt("unflushed", 1);
        // Overwrites a flushed value in memory. After the kill the file must hold 20 * 50 = 1000
        // and not -1.
        store->setInt("Money", -1);
        // One byte tells the parent that the flushes are done and the unflushed writes made, so
        // the kill cannot come too early.
        char ready = 'r';
        if (::write(pipeFds[1], &ready, 1) != 1) ::_exit(5);
        // Waits here to be killed. Leaving the block would run the store's destructor, which saves
        // what is pending and would spoil the test.
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // The parent has closed its own writing end, so a child that dies early makes this read return
    // 0 and not wait for ever.
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1) << "the child died before it was ready";
    ::close(pipeFds[0]);
    // SIGKILL cannot be caught, so the child gets no chance to save anything more.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("Money"), 1000);
    for (int frame = 1; frame <= 20; ++frame) {
        EXPECT_EQ(store->getInt("frame" + std::to_string(frame)), frame) << frame;
    }
    EXPECT_EQ(store->getString("InstallApp"), "org.example.app");
    // The fallback -7 tells an absent key from one stored as 0.
    EXPECT_EQ(store->getInt("unflushed", -7), -7);
    EXPECT_TRUE(asideFiles().empty());
}

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    // A failed stat gives 0xFFFF, which has bits outside 07777 and so equals no real mode.
    return ::stat(p.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xFFFF;
}

// Whatever the umask, the folders the store makes and the files in them are the player's alone;
// a file an older build left readable to others is narrowed when the store opens it.
TEST_F(ProgressStoreTest, TheFolderAndItsFilesAreThePlayersAlone) {
    // With a mask of 0 nothing is taken away from the modes asked for, so narrow rights must come
    // from the store itself. The mask belongs to the whole process and is put back at the end.
    const mode_t umask = ::umask(0);
    const fs::path nested = dir_ / "made" / "hingefight" / "progress.db";
    {
        auto store = ProgressStore::open(nested);
        ASSERT_NE(store, nullptr);
        store->setInt("Money", 1);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(modeOf(dir_ / "made"), 0700u);
        EXPECT_EQ(modeOf(nested.parent_path()), 0700u);
        // Checked while the store is open, because a clean close removes the two companion files.
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(nested.string() + suffix), 0600u) << suffix;
    }
    ::chmod(nested.c_str(), 0644);
    EXPECT_NE(ProgressStore::open(nested), nullptr);
    EXPECT_EQ(modeOf(nested), 0600u) << "narrowed";
    ::umask(umask);
}

// The player (or a cleaner) deletes the data folder, or the file alone, while the game runs:
// SQLite would go on writing into a file no longer on disk. The store notices before its next
// commit, says so, and writes everything it holds to a fresh file in the same place.
TEST_F(ProgressStoreTest, AFolderOrFileDeletedWhileTheGameRunsIsWrittenAgainInFull) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> remove;
    };
    const Case cases[] = {
        {"the folder", [](const fs::path& f) { fs::remove_all(f.parent_path()); }},
        {"the file",
         [](const fs::path& f) {
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(f.string() + suffix);
         }},
        {"the file, replaced by an old copy",
         [](const fs::path& f) {
             fs::remove(f.string() + "-wal");
             fs::remove(f.string() + "-shm");
             fs::remove(f);
             // Builds a sound file with the tables the store expects but an outdated value.
             // Nothing in it looks damaged, so the store has to notice that it is no longer the
             // file it opened, and write 100 over the 3.
             execRaw(f,
                     "PRAGMA user_version = 1; CREATE TABLE ints (key TEXT PRIMARY KEY NOT "
                     "NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID; CREATE TABLE texts "
                     "(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) STRICT, WITHOUT "
                     "ROWID; INSERT INTO ints VALUES ('Money', 3)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works in a folder of its own, so deleting one does not touch the others.
        const fs::path file = dir_ / c.name / "progress.db";
        auto store = ProgressStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("Money", 100);
        store->setString("InstallApp", "org.example.app");
        ASSERT_TRUE(store->flush());
        c.remove(file);
        // Nothing is pending here, and the flush still has to look at the file. If it returned
        // early, the loss would go unnoticed until the next change.
        EXPECT_TRUE(store->flush()) << "noticed with nothing new to save, too";
        EXPECT_EQ(readRaw(file, "Money"), 100);
        store->setInt("Money", 150);
        EXPECT_TRUE(store->flush()) << "saved, to the fresh file";
        EXPECT_EQ(store->trouble(), ProgressStore::Trouble::None);
        // One fresh start for one deletion; the second flush goes on with the file made by the
        // first.
        EXPECT_EQ(store->freshStarts(), 1);
        EXPECT_TRUE(logHas("was deleted or replaced while the game ran"));
        EXPECT_EQ(readRaw(file, "Money"), 150);
        store.reset();
        auto reopened = ProgressStore::open(file);
        ASSERT_NE(reopened, nullptr);
        // Last set before the deletion and not touched since, so finding it shows that the fresh
        // file received everything held in memory and not just the latest change.
        EXPECT_EQ(reopened->getString("InstallApp"), "org.example.app") << "written again too";
        EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    }
}

// A folder that cannot be made again (its parent is a file now) keeps everything pending, says
// why, and saves it all once the place is usable again.
TEST_F(ProgressStoreTest, AFolderThatCannotBeMadeAgainKeepsTheProgressInMemory) {
    const fs::path file = dir_ / "gone" / "progress.db";
    auto store = ProgressStore::open(file);
    ASSERT_NE(store, nullptr);
    store->setInt("Money", 5);
    ASSERT_TRUE(store->flush());
    fs::remove_all(dir_ / "gone");
    // A plain file now has the folder's name, so the folder cannot be made while it is there.
    writeBytes(dir_ / "gone", "a file where the folder was");
    store->setInt("Money", 6);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->trouble(), ProgressStore::Trouble::FolderGone);
    EXPECT_TRUE(store->hasPending());
    EXPECT_TRUE(logHas("cannot make the data folder again"));
    fs::remove(dir_ / "gone");
    // No value is set in between: what the two failed flushes kept pending is saved as soon as the
    // name is free.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(readRaw(file, "Money"), 6);
    EXPECT_TRUE(logHas("works again"));
}

TEST_F(ProgressStoreTest, AnEmptyFileOrALinkToNothingIsSaidToHaveLostItsProgress) {
    // The link's target does not exist. The store still opens, but the log has to name both the
    // link and the place it points to.
    fs::create_symlink(dir_ / "moved-away.db", dir_ / "linked.db");
    EXPECT_NE(ProgressStore::open(dir_ / "linked.db"), nullptr);
    EXPECT_TRUE(logHas("linked.db is a link to nothing", "moved-away.db"));
    // SQLite takes a file of 0 bytes for a new database, so without a message the lost progress
    // would look like a first start.
    writeBytes(file_, "");
    auto store = ProgressStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(logHas("is empty (0 bytes)", file_.string()));
    // Clears away the "is empty" line from above, which would make the last check fail.
    Log::clear();
    store.reset();
    fs::remove(dir_ / "fresh.db");
    EXPECT_NE(ProgressStore::open(dir_ / "fresh.db"), nullptr);
    EXPECT_FALSE(logHas("is empty")) << "a file that was not there is no loss";
}

// A full disk, during play and at start: the store says so, keeps the progress in memory and
// saves it as soon as there is room. At start the file is still read, through a connection that
// needs no shared-memory file.
TEST(ProgressStoreFullDisk, WritesWaitInMemoryUntilThereIsRoom) {
    hf::test::SmallDisk disk("hf-store-full");
    // Where the small disk cannot be mounted the test is skipped, with the reason given.
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    Log::clear();
    const fs::path file = disk.root() / "data" / "progress.db";
    {
        auto store = ProgressStore::open(file);
        ASSERT_NE(store, nullptr);
        store->setInt("Money", 100);
        ASSERT_TRUE(store->flush());
        disk.fill();
        // 200 new keys and the changed "Money" make the 201 changes named in the log line.
        for (int k = 0; k < 200; ++k) store->setInt("key" + std::to_string(k), k);
        store->setInt("Money", 500);
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->trouble(), ProgressStore::Trouble::DiskFull);
        EXPECT_TRUE(logHas("could not save 201 changes", "the disk is full"));
        disk.makeRoom();
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(store->trouble(), ProgressStore::Trouble::None);
        EXPECT_TRUE(logHas("works again"));
    }
    // The store has been closed, and the value is read through a connection of its own.
    EXPECT_EQ(readRaw(file, "Money"), 500);
    // As after the game's own clean exit: no shared-memory file left for the next start to reuse.
    fs::remove(file.string() + "-shm");
    fs::remove(file.string() + "-wal");

    // Filled before the store is opened, so this time the lack of room is met at the start and not
    // during a commit.
    disk.fill();
    Log::clear();
    auto store = ProgressStore::open(file);
    ASSERT_NE(store, nullptr) << "a full disk is no reason to refuse the player's progress";
    EXPECT_EQ(store->trouble(), ProgressStore::Trouble::DiskFull);
    EXPECT_TRUE(logHas("the disk is full"));
    // The player's log should give the full disk as the reason, not SQLite's general wording for
    // it.
    EXPECT_FALSE(logHas("disk I/O error"));
    EXPECT_EQ(store->getInt("Money"), 500);
    // The last of the 200 keys that had to wait during the first shortage.
    EXPECT_EQ(store->getInt("key199"), 199);
    store->setInt("Money", 600);
    // A store opened on a full disk still takes new values; they wait in memory until the flush
    // after makeRoom succeeds.
    EXPECT_FALSE(store->flush());
    disk.makeRoom();
    EXPECT_TRUE(store->flush());
    store.reset();
    EXPECT_EQ(readRaw(file, "Money"), 600);
}

}  // namespace
