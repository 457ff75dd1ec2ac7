#include "platform/posix/PosixFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/posix/Descriptors.hpp"

namespace plat::posix {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> unless(bool allowed) {
    if (allowed) return std::nullopt;
    return std::string(std::strerror(errno));
}

}  // namespace

bool PosixFiles::makeOnePrivateFolder(const fs::path& dir, std::error_code& error) {
    // Made 0700 whatever the umask allows, never wider even for a moment.
    if (::mkdir(dir.c_str(), kPrivateFolderMode) != 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    ::chmod(dir.c_str(), kPrivateFolderMode);  // a umask can only take bits away
    return true;
}

std::FILE* PosixFiles::appendPrivate(const fs::path& file) {
    int fd = openPrivateFile(file, O_WRONLY | O_APPEND | O_CREAT);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    if (fd >= 0 && !f) ::close(fd);
    return f;
}

void PosixFiles::createPrivate(const fs::path& file) {
    int fd = openPrivateFile(file, O_RDWR | O_CREAT);
    if (fd >= 0) ::close(fd);
}

void PosixFiles::keepPrivate(const fs::path& file) {
    // Neither follows a link nor waits on a pipe: only a regular file of ours is narrowed.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    narrowToOwner(fd);
    ::close(fd);
}

bool PosixFiles::writeWhole(const fs::path& file, std::string_view bytes, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    bool ok = fd >= 0 && writeAll(fd, bytes);
    int failure = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) error = std::strerror(failure);
    return ok;
}

bool PosixFiles::renameNoReplace(const fs::path& from, const fs::path& to, std::string& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without RENAME_NOREPLACE: look first, as any system must.
    if (errno == EINVAL || errno == ENOSYS) return LocalFiles::renameNoReplace(from, to, error);
    error = std::strerror(errno);
    return false;
}

std::optional<std::string> PosixFiles::cannotWriteIn(const fs::path& dir) {
    return unless(::access(dir.c_str(), W_OK | X_OK) == 0);
}

std::optional<std::string> PosixFiles::cannotReadAndWrite(const fs::path& file) {
    return unless(::access(file.c_str(), R_OK | W_OK) == 0);
}

eng::FileIdentity PosixFiles::identityOf(const fs::path& path) {
    eng::FileIdentity out;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Only a name that is gone says so; a folder this user may no longer search is still
        // the one the open file lives in.
        if (errno != ENOENT && errno != ENOTDIR) out.state = eng::FileIdentity::State::Unnumbered;
        return out;
    }
    out.state = eng::FileIdentity::State::Numbered;
    out.device = st.st_dev;
    out.file = st.st_ino;
    return out;
}

bool PosixFiles::meansDiskFull(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT;
}

}  // namespace plat::posix
