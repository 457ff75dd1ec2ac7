#include "engine/ProgressStore.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/Log.hpp"
#include "engine/PrivateFiles.hpp"
#include "engine/files/LocalFiles.hpp"

namespace eng {
namespace fs = std::filesystem;

namespace {

// Long enough to ride out another process checkpointing at start-up; a flush waits much less
// because it runs at the end of a frame and is retried on the next one anyway.
constexpr int kOpenBusyMs = 2000;
constexpr int kFlushBusyMs = 20;

// STRICT keeps a text from ever landing in the integer table; the key is the row, so no rowid.
static_assert(ProgressStore::kSchemaVersion == 1, "new schema: add its migration step in open()");
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
    " STRICT, WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS texts (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
    " STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// What became of an attempt to open the file: a damaged file is moved aside and replaced, anything
// else that failed means this place cannot hold the store right now.
enum class Verdict { Ok, Damaged, Unusable };

struct Outcome {
    Verdict verdict = Verdict::Ok;
    std::string reason;
    bool diskFull = false;  // unusable only until there is room again
};

Outcome ok() {
    return {};
}

// SQLite says "disk I/O error" when the disk is full while it sets up its shared memory; the
// system's own error tells the two apart.
bool isDiskFull(sqlite3* db, int rc) {
    const int error = db ? sqlite3_system_errno(db) : 0;
    return (rc & 0xff) == SQLITE_FULL || (error != 0 && localFiles()->meansDiskFull(error));
}

Outcome fromCode(sqlite3* db, int rc, std::string_view what) {
    if (isDiskFull(db, rc))
        return {Verdict::Unusable, std::string(what) + ": the disk is full", true};
    std::string reason = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_FORMAT:
            return {Verdict::Damaged, reason};
        default:  // busy, locked, out of memory, disk full, I/O error: not the file's fault
            return {Verdict::Unusable, reason};
    }
}

// Runs a statement expected to give one row and reads its first column as text.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int queryInt(sqlite3* db, const char* sql, long long& out) {
    std::string text;
    int rc = queryText(db, sql, text);
    if (rc == SQLITE_OK) out = std::strtoll(text.c_str(), nullptr, 10);
    return rc;
}

// The integrity check lists every broken cell; the log gets one line with the first findings.
std::string oneLine(std::string text) {
    constexpr size_t kMaxLength = 160;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

std::string utcStamp() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(now - day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02u%02uT%02d%02d%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return buf;
}

bool pathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// The companions move with the database and keep their suffix after the new name, so that opening
// the moved-aside file with any SQLite tool still sees its unfinished write-ahead log.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path pickAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + utcStamp();
    for (int n = 0;; ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        bool taken = pathTaken(candidate);
        for (const char* suffix : kCompanions) taken = taken || pathTaken(candidate + suffix);
        if (!taken) return candidate;
    }
}

std::optional<fs::path> moveAside(const fs::path& file) {
    const fs::path aside = pickAsideName(file);
    const std::shared_ptr<LocalFiles> files = localFiles();
    std::string error;
    if (pathTaken(file) && !files->renameNoReplace(file, aside, error)) {
        Log::error("progress store: cannot move damaged " + file.string() + " to " +
                   aside.string() + ": " + error);
        return std::nullopt;
    }
    // A stale log left next to a fresh database could be replayed into it, so a companion that will
    // not move is as fatal as the database itself not moving.
    for (const char* suffix : kCompanions) {
        fs::path from = file.string() + suffix;
        if (pathTaken(from) && !files->renameNoReplace(from, aside.string() + suffix, error)) {
            Log::error("progress store: cannot move " + from.string() + " next to " +
                       aside.string() + ": " + error);
            return std::nullopt;
        }
    }
    return aside;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool prepareDirectory(const fs::path& dir) {
    std::string error;
    if (!makePrivateFolder(dir, error)) {
        Log::error("progress store: cannot use directory " + dir.string() + ": " + error);
        return false;
    }
    if (std::optional<std::string> why = localFiles()->cannotWriteIn(dir)) {
        Log::error("progress store: directory " + dir.string() + " is not writable: " + *why);
        return false;
    }
    return true;
}

// An intact file this user may not read or write is refused, like a read-only one: moving it
// aside would lose progress that is only locked away, not damaged. Something that is not a file
// at all (a pipe, a device) is refused too, since SQLite would wait on it or read it for ever.
std::optional<std::string> accessProblem(const fs::path& file) {
    const std::shared_ptr<LocalFiles> files = localFiles();
    for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path p = file.string() + suffix;
        std::error_code ec;
        const fs::file_status st = fs::status(p, ec);
        if (st.type() == fs::file_type::not_found) continue;
        if (st.type() != fs::file_type::regular && st.type() != fs::file_type::directory)
            return p.string() + " is not a regular file";
        if (st.type() != fs::file_type::regular) continue;
        if (std::optional<std::string> why = files->cannotReadAndWrite(p))
            return p.string() + " cannot be read and written: " + *why;
    }
    return std::nullopt;
}

// A file SQLite is about to create is made first, 0600, because SQLite gives its companions the
// database's own mode; one an older build left readable to others is narrowed.
void makePrivate(const fs::path& file) {
    const std::shared_ptr<LocalFiles> files = localFiles();
    files->createPrivate(file);
    for (const char* suffix : kCompanions) files->keepPrivate(file.string() + suffix);
}

ProgressStore::Trouble troubleOf(const Outcome& o) {
    return o.diskFull ? ProgressStore::Trouble::DiskFull : ProgressStore::Trouble::CannotWrite;
}

}  // namespace

// Attaching a store to its file is a sequence of checks, each of which can condemn the file.
class ProgressStoreOpener {
  public:
    // With `load`, the rows become the store's values; without, the store keeps what it holds
    // (it was detached and its memory is newer than any file).
    static Outcome attach(ProgressStore& store, bool load = true) {
        sqlite3*& db = store.db_;
        const std::string path = store.file_.string();
        makePrivate(store.file_);
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fromCode(db, rc, "open");
        // A read-only file is intact but every save would fail; refusing says so instead of
        // silently dropping the player's progress at every flush.
        if (sqlite3_db_readonly(db, "main") == 1)
            return {Verdict::Unusable, "the file is read-only"};
        // Until the file is judged sound, closing must not fold its log into it: a damaged file is
        // moved aside exactly as found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, kOpenBusyMs);

        Outcome checked = checkIntegrity(db);
        if (checked.verdict != Verdict::Ok) return checked;
        Outcome schema = ensureSchema(db);
        if (schema.verdict != Verdict::Ok) return schema;
        Outcome durable = makeDurable(db);
        if (durable.verdict != Verdict::Ok) return durable;
        Outcome loaded = load ? loadRows(store) : ok();
        if (loaded.verdict != Verdict::Ok) return loaded;
        if (!store.prepareStatements()) return fromCode(db, sqlite3_errcode(db), "prepare");

        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        sqlite3_busy_timeout(db, kFlushBusyMs);
        store.rememberPlace();
        return ok();
    }

    // The disk is full, so SQLite cannot make the shared memory of its write-ahead log: read the
    // rows through a connection that keeps that memory in the process instead (exclusive locking
    // mode, set before the first read), then let the file go. The store plays on from memory and
    // attaches once there is room. False when even that read fails: starting from defaults then
    // would write them over the player's progress the moment space returns.
    static bool readOnFullDisk(ProgressStore& store) {
        sqlite3*& db = store.db_;
        int rc = sqlite3_open_v2(store.file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        long long version = -1, objects = -1;
        if (rc == SQLITE_OK) rc = queryInt(db, "PRAGMA user_version", version);
        if (rc == SQLITE_OK) rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
        bool read = rc == SQLITE_OK && checkIntegrity(db).verdict == Verdict::Ok &&
                    ((version == 0 && objects == 0) || (version == ProgressStore::kSchemaVersion &&
                                                        loadRows(store).verdict == Verdict::Ok));
        store.closeDatabase();
        return read;
    }

  private:
    static Outcome checkIntegrity(sqlite3* db) {
        std::string verdict;
        int rc = queryText(db, "PRAGMA quick_check", verdict);
        if (rc != SQLITE_OK) return fromCode(db, rc, "integrity check");
        if (verdict != "ok") return {Verdict::Damaged, "integrity check: " + oneLine(verdict)};
        return ok();
    }

    static Outcome ensureSchema(sqlite3* db) {
        long long version = 0;
        int rc = queryInt(db, "PRAGMA user_version", version);
        if (rc != SQLITE_OK) return fromCode(db, rc, "schema version");
        if (version > ProgressStore::kSchemaVersion) {
            return {Verdict::Damaged, "schema version " + std::to_string(version) +
                                          " is newer than this game knows (" +
                                          std::to_string(ProgressStore::kSchemaVersion) + ")"};
        }
        if (version == 0) {
            long long objects = 0;
            rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects);
            if (rc != SQLITE_OK) return fromCode(db, rc, "schema");
            if (objects > 0) return {Verdict::Damaged, "not a progress store (unknown tables)"};
            rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                Outcome failed = fromCode(db, rc, "create schema");
                if (!sqlite3_get_autocommit(db))
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                return failed;
            }
        }
        // Version 1 is the first schema; later versions add their migration steps here, in order.
        return ok();
    }

    static Outcome makeDurable(sqlite3* db) {
        std::string mode;
        int rc = queryText(db, "PRAGMA journal_mode = WAL", mode);
        if (rc != SQLITE_OK) return fromCode(db, rc, "journal mode");
        // Some file systems cannot share memory between processes; the rollback journal with a full
        // sync is just as safe, only slower.
        if (mode != "wal") Log::warn("progress store: write-ahead log unavailable, using " + mode);
        rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fromCode(db, rc, "synchronous");
        return ok();
    }

    // Rows the game could never have written (a number beyond 32 bits, a NULL) are skipped with one
    // warning instead of condemning the whole file.
    static Outcome loadRows(ProgressStore& store) {
        int skipped = 0;
        Outcome ints = readTable(store.db_, "SELECT key, value FROM ints", [&](sqlite3_stmt* row) {
            sqlite3_int64 v = sqlite3_column_int64(row, 1);
            if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) {
                ++skipped;
                return;
            }
            store.ints_.insert_or_assign(columnText(row, 0), int(v));
        });
        if (ints.verdict != Verdict::Ok) return ints;
        Outcome texts =
            readTable(store.db_, "SELECT key, value FROM texts", [&](sqlite3_stmt* row) {
                store.texts_.insert_or_assign(columnText(row, 0), columnText(row, 1));
            });
        if (texts.verdict != Verdict::Ok) return texts;
        if (skipped > 0) {
            Log::warn("progress store: " + store.file_.string() + ": ignored " +
                      std::to_string(skipped) + " integer rows outside the 32-bit range");
        }
        return ok();
    }

    static std::string columnText(sqlite3_stmt* row, int column) {
        const void* bytes = sqlite3_column_text(row, column);
        int size = sqlite3_column_bytes(row, column);
        return bytes ? std::string(static_cast<const char*>(bytes), size_t(size)) : std::string();
    }

    template <typename OnRow>
    static Outcome readTable(sqlite3* db, const char* sql, OnRow onRow) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) {
            // A missing table or column: somebody else's database that happens to carry our
            // version.
            Outcome failed = fromCode(db, rc, "schema");
            if ((rc & 0xff) == SQLITE_ERROR) failed.verdict = Verdict::Damaged;
            sqlite3_finalize(stmt);
            return failed;
        }
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
        Outcome result = rc == SQLITE_DONE ? ok() : fromCode(db, rc, "read");
        sqlite3_finalize(stmt);
        return result;
    }
};

std::unique_ptr<ProgressStore> ProgressStore::open(const fs::path& file) {
    if (!prepareDirectory(folderOf(file))) return nullptr;

    if (std::optional<std::string> why = accessProblem(file)) {
        Log::error("progress store: cannot use " + file.string() + ": " + *why +
                   "; the file is kept as it is");
        return nullptr;
    }
    // SQLite takes an empty file for a new store; the player whose progress was in it should
    // still be able to find out why it is gone.
    std::error_code ec;
    if (fs::is_symlink(file, ec) && !fs::exists(file, ec) && !ec)
        Log::warn("progress store: " + file.string() + " is a link to nothing (" +
                  fs::read_symlink(file, ec).string() + "); a fresh store is made there");
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec)
        Log::warn("progress store: " + file.string() +
                  " is empty (0 bytes): whatever progress it held is gone; starting from defaults");

    std::unique_ptr<ProgressStore> store(new ProgressStore());
    store->file_ = file;
    Outcome first = ProgressStoreOpener::attach(*store);
    if (first.verdict == Verdict::Ok) return store;
    store->closeDatabase();
    if (first.diskFull) {
        store->ints_.clear();
        store->texts_.clear();
        if (!ProgressStoreOpener::readOnFullDisk(*store)) {
            Log::error("progress store: cannot use " + file.string() +
                       ": the disk is full and the file cannot be read");
            return nullptr;
        }
        store->setTrouble(Trouble::DiskFull,
                          "cannot save to " + file.string() +
                              ": the disk is full; playing on with the progress kept in memory, "
                              "saved once there is room");
        return store;
    }
    if (first.verdict == Verdict::Unusable) {
        Log::error("progress store: cannot use " + file.string() + ": " + first.reason);
        return nullptr;
    }

    store->ints_.clear();
    store->texts_.clear();
    std::optional<fs::path> aside = moveAside(file);
    if (!aside) return nullptr;
    Log::warn("progress store: " + file.string() + " cannot be used (" + first.reason +
              "); moved it to " + aside->string() + " and starting from defaults");

    Outcome fresh = ProgressStoreOpener::attach(*store);
    if (fresh.verdict != Verdict::Ok) {
        store->closeDatabase();
        if (fresh.diskFull) {
            // Nothing of the damaged file is lost by waiting: it is kept aside.
            store->setTrouble(Trouble::DiskFull,
                              "cannot create a fresh " + file.string() +
                                  ": the disk is full; playing on from defaults, saved once there "
                                  "is room");
            return store;
        }
        Log::error("progress store: cannot create a fresh " + file.string() + ": " + fresh.reason);
        return nullptr;
    }
    return store;
}

std::unique_ptr<ProgressStore> ProgressStore::inMemory() {
    return std::unique_ptr<ProgressStore>(new ProgressStore());
}

ProgressStore::~ProgressStore() {
    flush();
    closeDatabase();
}

int ProgressStore::getInt(std::string_view key, int defaultValue) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

void ProgressStore::setInt(std::string_view key, int value) {
    auto it = ints_.find(key);
    // Many scripts rewrite an unchanged value every start or every frame; that is no reason to
    // sync.
    if (it != ints_.end() && it->second == value) return;
    if (it == ints_.end()) it = ints_.emplace(std::string(key), value).first;
    it->second = value;
    if (pendingInts_.find(key) == pendingInts_.end()) pendingInts_.emplace(key);
}

std::string ProgressStore::getString(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::string() : it->second;
}

void ProgressStore::setString(std::string_view key, std::string_view value) {
    auto it = texts_.find(key);
    if (it != texts_.end() && it->second == value) return;
    if (it == texts_.end()) it = texts_.emplace(std::string(key), std::string()).first;
    it->second.assign(value);
    if (pendingTexts_.find(key) == pendingTexts_.end()) pendingTexts_.emplace(key);
}

bool ProgressStore::flush() {
    if (file_.empty()) {
        pendingInts_.clear();
        pendingTexts_.clear();
        return true;
    }
    // Looked at even with nothing new to write: a purchase answered complete on a flush with
    // nothing pending must still have its coins in a file on disk.
    if (db_ && !stillInPlace()) lose();
    if (!hasPending() && db_) return true;
    // A store that lost its folder, or never could write to a full disk, tries again even with
    // nothing new to write, so the player hears as soon as saving works again.
    if (!db_ && !reattach()) return false;
    if (!commitOnce()) return false;
    if (failureLogged_) Log::info("progress store: saving to " + file_.string() + " works again");
    failureLogged_ = false;
    trouble_ = Trouble::None;
    pendingInts_.clear();
    pendingTexts_.clear();
    return true;
}

// A commit counts only when its file is still the one on disk afterwards: a folder deleted
// during it took the commit with it, and everything is written once more to a fresh file.
bool ProgressStore::commitOnce() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!commitPending()) return false;
        if (stillInPlace()) return true;
        lose();
        if (!reattach()) return false;
    }
    return false;
}

namespace {

ProgressStore::Trouble commitTrouble(sqlite3* db, int rc) {
    return isDiskFull(db, rc) ? ProgressStore::Trouble::DiskFull
                              : ProgressStore::Trouble::CannotWrite;
}

// What a folder or file is, whatever its name: replaced by another of the same name, it differs.
FileIdentity identityOf(const fs::path& p) {
    return localFiles()->identityOf(p);
}

}  // namespace

void ProgressStore::rememberPlace() {
    auto numbers = [](const FileIdentity& id) { return Identity{id.device, id.file}; };
    folderId_ = numbers(identityOf(folderOf(file_)));
    fileId_ = numbers(identityOf(file_));
}

bool ProgressStore::stillInPlace() const {
    auto same = [](const FileIdentity& now, const Identity& then) {
        if (now.state == FileIdentity::State::Gone) return false;
        if (now.state == FileIdentity::State::Unnumbered) return true;  // cannot tell: assume so
        return now.device == then.device && now.file == then.inode;
    };
    return same(identityOf(folderOf(file_)), folderId_) && same(identityOf(file_), fileId_);
}

void ProgressStore::lose() {
    closeDatabase();
    for (const auto& [key, value] : ints_) pendingInts_.insert(key);
    for (const auto& [key, value] : texts_) pendingTexts_.insert(key);
    // An event, not yet a failure: the fresh store is usually made at once.
    Log::error("progress store: the data folder " + folderOf(file_).string() + " or " +
               file_.string() +
               " was deleted or replaced while the game ran; keeping the progress in memory and "
               "saving all of it to a fresh store there");
    trouble_ = Trouble::FolderGone;
    lost_ = true;
}

bool ProgressStore::reattach() {
    std::string error;
    if (!makePrivateFolder(folderOf(file_), error)) {
        setTrouble(Trouble::FolderGone, "cannot make the data folder again: " + error);
        return false;
    }
    Outcome attached = ProgressStoreOpener::attach(*this, false);
    if (attached.verdict == Verdict::Damaged) {
        closeDatabase();
        // Whatever is there now is not ours to write over; memory holds everything.
        if (moveAside(file_)) attached = ProgressStoreOpener::attach(*this, false);
    }
    if (attached.verdict != Verdict::Ok) {
        closeDatabase();
        setTrouble(troubleOf(attached), "cannot open " + file_.string() + ": " + attached.reason);
        return false;
    }
    if (lost_) ++freshStarts_;
    lost_ = false;
    Log::info("progress store: " + file_.string() + " is open again; saving " +
              std::to_string(pendingCount()) + " values to it");
    return true;
}

// One line per streak of failures, and one more when the kind of failure changes.
void ProgressStore::setTrouble(Trouble trouble, const std::string& reason) {
    const bool changed = trouble != trouble_;
    trouble_ = trouble;
    if (reason.empty() || (failureLogged_ && !changed)) return;
    Log::error("progress store: " + reason);
    failureLogged_ = true;
}

bool ProgressStore::commitPending() {
    auto exec = [this](const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    };
    auto write = [](sqlite3_stmt* stmt, const std::string& key, auto bindValue) {
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        bindValue(stmt);
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };

    int rc = exec("BEGIN IMMEDIATE");
    for (auto it = pendingInts_.begin(); rc == SQLITE_OK && it != pendingInts_.end(); ++it) {
        const int value = ints_.find(*it)->second;
        rc = write(upsertInt_, *it, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
    }
    for (auto it = pendingTexts_.begin(); rc == SQLITE_OK && it != pendingTexts_.end(); ++it) {
        const std::string& value = texts_.find(*it)->second;
        rc = write(upsertText_, *it, [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
        });
    }
    if (rc == SQLITE_OK) rc = exec("COMMIT");
    if (rc == SQLITE_OK) return true;

    const Trouble trouble = commitTrouble(db_, rc);
    const std::string reason = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    const std::string what =
        "could not save " + std::to_string(pendingCount()) + " changes to " + file_.string();
    setTrouble(trouble, trouble == Trouble::DiskFull
                            ? what +
                                  ": the disk is full; keeping them in memory and saving them "
                                  "once there is room"
                            : what + " (" + reason + "); keeping them and retrying");
    return false;
}

bool ProgressStore::prepareStatements() {
    const char* intSql =
        "INSERT INTO ints (key, value) VALUES (?1, ?2)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    const char* textSql =
        "INSERT INTO texts (key, value) VALUES (?1, ?2)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    return sqlite3_prepare_v3(db_, intSql, -1, SQLITE_PREPARE_PERSISTENT, &upsertInt_, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v3(db_, textSql, -1, SQLITE_PREPARE_PERSISTENT, &upsertText_, nullptr) ==
               SQLITE_OK;
}

void ProgressStore::closeDatabase() {
    sqlite3_finalize(upsertInt_);
    sqlite3_finalize(upsertText_);
    upsertInt_ = upsertText_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace eng
