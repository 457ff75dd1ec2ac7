#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {

// What stands under a name: nothing, something the system cannot number, or the file (or
// folder) with these numbers. Another one put under the same name has other numbers.
struct FileIdentity {
    enum class State { Gone, Unnumbered, Numbered };
    State state = State::Gone;
    unsigned long long device = 0, file = 0;
};

// What the engine asks of the device's own file system when it writes: the player's folder and
// the files in it (progress, log) for this user alone, a file written whole or said to have
// failed, a damaged file moved aside without replacing anything, and the progress store's checks
// that its folder is still the one it opened.
//
// These answers use standard C++ only, so they work on every system; each says what it gives up.
// A platform that can do better (the desktop's POSIX calls) installs its own at start, as the
// file opener is installed (FileStream.hpp).
class LocalFiles {
  public:
    virtual ~LocalFiles() = default;

    // Creates `dir` and each missing folder above it, for this user alone. False, with the
    // reason, when `dir` is no folder in the end. A folder made here has the system's default
    // mode for a moment before it is narrowed.
    bool makePrivateFolder(const std::filesystem::path& dir, std::string& error);

    // Opens `file` to append to, creating it for this user alone and narrowing one that others
    // may read; null when it cannot. Gives up: a program the game starts inherits it open.
    virtual std::FILE* appendPrivate(const std::filesystem::path& file);

    // Creates `file` when it is missing, for this user alone, and narrows one that others may
    // read, leaving what it holds as it is.
    virtual void createPrivate(const std::filesystem::path& file);

    // Narrows a regular file that others may read to this user alone; anything else, a link
    // included, is left as it is. Gives up: a link put under the name just then is followed.
    virtual void keepPrivate(const std::filesystem::path& file);

    // Writes `bytes` as the whole of `file`; false, with the reason, when any of it did not reach
    // the file (a full disk shows only when the file is closed, which is checked too).
    virtual bool writeWhole(const std::filesystem::path& file, std::string_view bytes,
                            std::string& error);

    // Renames `from` to `to` unless something is there already; false with the reason. Gives
    // up: something made at `to` between the look and the rename is replaced.
    virtual bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                                 std::string& error);

    // Why this user cannot make files in `dir`, or cannot both read and write the regular file
    // `file`; nothing when it can. Gives up: only the owner's permission bits are read, as if
    // this user owned it (so an administrator is refused what the system would allow).
    virtual std::optional<std::string> cannotWriteIn(const std::filesystem::path& dir);
    virtual std::optional<std::string> cannotReadAndWrite(const std::filesystem::path& file);

    // What stands under `path`, following links. Gives up: nothing is numbered, so a file or
    // folder deleted is told, one replaced by another of the same name is not.
    virtual FileIdentity identityOf(const std::filesystem::path& path);

    // Whether a system error number (errno, or what SQLite reports as its system error) means
    // the disk is full. Gives up: a user's quota running out is not told from other failures.
    virtual bool meansDiskFull(int systemError);

  protected:
    // Makes the one folder `dir` for this user alone: false with no error when it is there
    // already (of whatever kind), false with the error when it cannot be made.
    virtual bool makeOnePrivateFolder(const std::filesystem::path& dir, std::error_code& error);
};

// Installs how the engine writes local files and returns the one installed before (null when it
// was the engine's own); null goes back to the engine's own.
std::shared_ptr<LocalFiles> setLocalFiles(std::shared_ptr<LocalFiles> files);
// The installed one, else the engine's own; kept alive for the caller while it uses it.
std::shared_ptr<LocalFiles> localFiles();

}  // namespace eng
