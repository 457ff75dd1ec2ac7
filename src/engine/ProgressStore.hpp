#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The one persistent state of the game: a flat store of 32-bit integers and texts by key.
//
// - Keys are case-sensitive. Integers and texts are separate namespaces, as in the usual player
//   preference stores: setInt("X", 1) and setString("X", "a") keep both values, and each getter
//   only sees what its own setter wrote.
// - Reads are in-memory lookups (they run every frame and every physics step); writes change memory
// at
//   once and are marked pending. flush() commits every pending write in one SQLite transaction. The
//   engine flushes at the end of every frame, on pause, on quit and on SIGTERM/SIGINT; game code
//   flushes before telling anyone outside that a purchase is done.
// - The file is SQLite in WAL mode with synchronous=FULL: once flush() returned true, the values it
//   wrote survive the process being killed, and a power loss too.
// - A file that is not a database, fails its integrity check or has a schema we do not know is
// moved
//   aside next to itself (never deleted, never overwritten), one warning is logged and the store
//   starts from defaults in a fresh file.
// - At every flush, and before and after every commit, the store checks that its folder and file
//   are still the ones it opened. One deleted or replaced meanwhile (SQLite would go on writing
//   into a file no longer on disk) is logged, and everything in memory goes to a fresh store in the
//   same place.
// - A full disk is told apart from other failures; the writes wait in memory until there is room,
//   also when the disk was full at start, as long as the file could still be read then.
// - Main thread only; not thread-safe.
class ProgressStore {
  public:
    static constexpr std::string_view kFileName = "progress.db";
    // Schema version kept in PRAGMA user_version; bump it together with a migration step in open().
    static constexpr int kSchemaVersion = 1;

    // Opens or creates `file`, creating its parent directory if needed, and loads every row into
    // memory. Returns nullptr (after logging why) only when the directory cannot hold the store: it
    // cannot be created, is not a writable directory, a damaged file cannot be moved aside, the
    // file is locked by another process for longer than the wait allows, or it (or a companion)
    // is read-only, unreadable or not a regular file: such a file is kept as it is.
    static std::unique_ptr<ProgressStore> open(const std::filesystem::path& file);
    // A store with no file behind it, for tests; flush() only clears the pending marks.
    static std::unique_ptr<ProgressStore> inMemory();

    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;
    // Flushes what is still pending, so a normal shutdown never depends on the caller remembering
    // to.
    ~ProgressStore();

    int getInt(std::string_view key) const { return getInt(key, 0); }
    int getInt(std::string_view key, int defaultValue) const;
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key) const;
    void setString(std::string_view key, std::string_view value);

    // Commits every pending write in one transaction. Returns true when nothing is left pending
    // (also when there was nothing to do, which touches no file). On failure the transaction is
    // rolled back, the writes stay pending for the next flush and the failure is logged once until
    // a flush succeeds.
    bool flush();
    bool hasPending() const { return !pendingInts_.empty() || !pendingTexts_.empty(); }
    size_t pendingCount() const { return pendingInts_.size() + pendingTexts_.size(); }

    // Why the last flush left writes pending, for the player to be told; None once one succeeds.
    enum class Trouble { None, DiskFull, FolderGone, CannotWrite };
    Trouble trouble() const { return trouble_; }
    // How many times this run the store found its folder or file gone and wrote everything it
    // holds to a fresh one in the same place.
    int freshStarts() const { return freshStarts_; }
    // The file behind the store; empty for inMemory().
    const std::filesystem::path& file() const { return file_; }

  private:
    ProgressStore() = default;
    bool prepareStatements();
    bool commitOnce();
    bool commitPending();
    void closeDatabase();
    // The folder and the file are still those the store opened.
    bool stillInPlace() const;
    void rememberPlace();
    // The file is gone from under the store: close it and keep everything for a fresh one.
    void lose();
    bool reattach();
    void setTrouble(Trouble trouble, const std::string& reason);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsertInt_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::set<std::string, std::less<>> pendingInts_;
    std::set<std::string, std::less<>> pendingTexts_;
    bool failureLogged_ = false;
    Trouble trouble_ = Trouble::None;
    int freshStarts_ = 0;
    bool lost_ = false;  // detached because the folder or file went; counted once written again
    struct Identity {
        unsigned long long device = 0, inode = 0;
    };
    Identity folderId_, fileId_;

    friend class ProgressStoreOpener;
};

}  // namespace eng
