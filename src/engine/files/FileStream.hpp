#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_RWops;

namespace eng {

// Every file the game reads is opened here and read through SDL_RWops: on a desktop a file on
// disk, on a phone an asset inside the installed package (SDL reaches those through the same
// call), and either may be an entry of a mounted data archive. Readers never see which.
struct RWopsCloser {
    void operator()(SDL_RWops* rw) const;
};
using FileStream = std::unique_ptr<SDL_RWops, RWopsCloser>;

struct OpenedFile {
    FileStream stream;
    std::string error;  // why there is no stream; names neither the file nor the reader
    explicit operator bool() const { return stream != nullptr; }
};

// Opens `file` for reading: the entry of a mounted archive when `file` lies inside one (see
// mountDataArchive), else the file itself through the installed opener. Only a regular file (or
// a link to one) is ever opened.
OpenedFile openFile(const std::filesystem::path& file);

// How a file outside any archive is opened. The engine's own (openWithSdl) asks the file system
// what stands under the name first, so that a directory, a device or a pipe is refused before it
// is opened, then opens it with SDL. A platform with a way that checks the opened file itself,
// not a name that may change in between, installs its own; null goes back to the engine's.
using FileOpener = std::function<OpenedFile(const std::filesystem::path&)>;
void setFileOpener(FileOpener opener);
OpenedFile openWithSdl(const std::filesystem::path& file);

// The error an opener gives for something that is not a regular file: "it is a pipe, not a data
// file". `kind` is "a directory", "a device", "a pipe", "a socket" or anything else not a file.
std::string notAFileError(const std::string& kind);

}  // namespace eng
