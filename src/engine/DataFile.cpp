#include "engine/DataFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMB = std::size_t(1) << 20;
    return bytes % kMB == 0 ? std::to_string(bytes / kMB) + " MB"
                            : std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

DataFileText readDataFile(const std::filesystem::path& file, std::size_t maxBytes) {
    DataFileText out;
    // Non-blocking, so that opening a pipe returns at once instead of waiting for a writer; the
    // type is then checked on what was opened, not on a name that may have changed meanwhile.
    Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (d.fd < 0) {
        out.error = std::strerror(errno);
        return out;
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) {
        out.error = std::strerror(errno);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.error = "it is " + kindOf(st.st_mode) + ", not a data file";
        return out;
    }
    auto tooLarge = [&] {
        out.text.clear();
        out.error = "it is larger than the " + sizeText(maxBytes) + " a data file may have";
        return out;
    };
    if (std::size_t(st.st_size) > maxBytes) return tooLarge();
    out.text.reserve(std::size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(d.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.text.clear();
            out.error = std::strerror(errno);
            return out;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.text.size() + std::size_t(n) > maxBytes) return tooLarge();
        out.text.append(buf, std::size_t(n));
    }
    return out;
}

}  // namespace eng
