/*
 * Opens a path for reading as an SDL stream. Mounted archives are asked first, and their answer is
 * final even when it is an error. Any other path goes to the installed opener, or to the SDL one
 * when none is installed. The opener is process-wide state behind a mutex.
 */
#include "engine/files/FileStream.hpp"

#include <SDL.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/files/DataArchive.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

struct OpenerSlot {
    std::mutex mutex;
    FileOpener opener;
};

OpenerSlot& slot() {
    static OpenerSlot s;
    return s;
}

std::string kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a directory";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

std::string missingError() {
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
}

}  // namespace

void RWopsCloser::operator()(SDL_RWops* rw) const {
    if (rw) SDL_RWclose(rw);
}

std::string notAFileError(const std::string& kind) {
    return "it is " + kind + ", not a data file";
}

OpenedFile openWithSdl(const fs::path& file) {
    OpenedFile out;
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    // A name the file system does not know may still be an asset inside a phone's package,
    // which only SDL can open.
    const bool onDisk = st.type() != fs::file_type::not_found;
    if (onDisk && ec) {
        out.error = ec.message();
        return out;
    }
    // The status follows links, so a link is judged by what it points to.
    if (onDisk && st.type() != fs::file_type::regular) {
        out.error = notAFileError(kindOf(st.type()));
        return out;
    }
    // Cleared so that a value left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    out.stream.reset(SDL_RWFromFile(file.string().c_str(), "rb"));
    if (!out.stream) {
        const int reason = errno;
        out.error = !onDisk       ? missingError()
                    : reason != 0 ? std::generic_category().message(reason)
                                  : std::string(SDL_GetError());
    }
    return out;
}

void setFileOpener(FileOpener opener) {
    std::lock_guard lock(slot().mutex);
    slot().opener = std::move(opener);
}

OpenedFile openFile(const fs::path& file) {
    if (std::optional<OpenedFile> entry = openMountedEntry(file)) return std::move(*entry);
    FileOpener opener;
    {
        std::lock_guard lock(slot().mutex);
        // Copied under the lock and called outside it, so a slow opener holds up no other thread
        // and may itself call openFile or setFileOpener without a deadlock.
        opener = slot().opener;
    }
    return opener ? opener(file) : openWithSdl(file);
}

}  // namespace eng
