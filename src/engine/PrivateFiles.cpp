#include "engine/PrivateFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace fs = std::filesystem;

namespace {

void narrow(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        ::fchmod(fd, kPrivateFileMode);
}

}  // namespace

bool makePrivateFolder(const fs::path& dir, std::string& error) {
    // From the top down, so that every folder this makes is 0700 whatever the umask allows.
    fs::path made;
    for (const fs::path& part : dir) {
        made /= part;
        if (::mkdir(made.c_str(), kPrivateFolderMode) == 0) {
            ::chmod(made.c_str(), kPrivateFolderMode);  // a umask can only take bits away
        } else if (errno != EEXIST) {
            error = (made == dir ? "" : made.string() + ": ") + std::strerror(errno);
            break;
        }
    }
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (error.empty()) error = "not a directory";
    return false;
}

int openPrivateFile(const fs::path& file, int flags) {
    int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY, kPrivateFileMode);
    if (fd >= 0) narrow(fd);
    return fd;
}

void keepPrivate(const fs::path& file) {
    // Neither follows a link nor waits on a pipe: only a regular file of ours is narrowed.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    narrow(fd);
    ::close(fd);
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace eng
