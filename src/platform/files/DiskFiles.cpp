/*
 * Opens disk files as SDL streams for the engine and refuses whatever is not a regular file. The
 * descriptor is opened first, judged with fstat, then wrapped in a FILE and last in an SDL stream.
 * Ownership moves up one layer at each step, so a failure closes just the outermost layer made so
 * far.
 */
#include "platform/files/DiskFiles.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat::files {
namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

eng::OpenedFile failed(std::string error) {
    eng::OpenedFile out;
    out.error = std::move(error);
    return out;
}

}  // namespace

eng::OpenedFile openDiskFile(const std::filesystem::path& file) {
    // Non-blocking, so that opening a pipe returns at once instead of waiting for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // Only a missing name goes on to SDL; other errors, such as a denied permission, are reported
    // as they are.
    if (fd < 0) return errno == ENOENT ? eng::openWithSdl(file) : failed(std::strerror(errno));
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        // The error text is taken before close(), which may change errno.
        std::string error =
            statted ? eng::notAFileError(kindOf(st.st_mode)) : std::string(std::strerror(errno));
        ::close(fd);
        return failed(std::move(error));
    }
    std::FILE* fp = ::fdopen(fd, "rb");
    if (!fp) {
        std::string error = std::strerror(errno);
        ::close(fd);
        return failed(std::move(error));
    }
    eng::OpenedFile out;
    // SDL_TRUE makes the stream close fp, and the descriptor with it.
    out.stream.reset(SDL_RWFromFP(fp, SDL_TRUE));
    if (!out.stream) {
        std::fclose(fp);
        return failed(SDL_GetError());
    }
    return out;
}

void useDiskFiles() {
    eng::setFileOpener(openDiskFile);
}

}  // namespace plat::files
