/*
 * Opens files with a private mode and writes to descriptors in full, riding out interrupted and
 * partial writes.
 */
#include "platform/posix/Descriptors.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plat::posix {

void narrowToOwner(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        ::fchmod(fd, kPrivateFileMode);
}

int openPrivateFile(const std::filesystem::path& file, int flags) {
    int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY, kPrivateFileMode);
    // The mode given to open counts only for a file it creates, so an existing one is narrowed
    // here.
    if (fd >= 0) narrowToOwner(fd);
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of nothing sets no errno, so callers get one to report.
            if (n == 0) errno = EIO;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace plat::posix
