#include "engine/DataFile.hpp"

#include <SDL.h>

#include "engine/files/FileStream.hpp"

namespace eng {
namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMB = std::size_t(1) << 20;
    return bytes % kMB == 0 ? std::to_string(bytes / kMB) + " MB"
                            : std::to_string(bytes) + " bytes";
}

}  // namespace

DataFileText readDataFile(const std::filesystem::path& file, std::size_t maxBytes) {
    DataFileText out;
    OpenedFile opened = openFile(file);
    if (!opened) {
        out.error = opened.error;
        return out;
    }
    SDL_RWops* in = opened.stream.get();
    auto tooLarge = [&] {
        out.text.clear();
        out.error = "it is larger than the " + sizeText(maxBytes) + " a data file may have";
        return out;
    };
    const Sint64 size = SDL_RWsize(in);
    if (size > 0 && std::size_t(size) > maxBytes) return tooLarge();
    if (size > 0) out.text.reserve(std::size_t(size));
    char buf[65536];
    for (;;) {
        const size_t n = SDL_RWread(in, buf, 1, sizeof buf);
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.text.size() + n > maxBytes) return tooLarge();
        out.text.append(buf, n);
    }
    // SDL reports a failed read as the end of the file; a text shorter than the file's size is
    // one that was cut off, not a table with fewer rows.
    if (size >= 0 && out.text.size() < std::size_t(size)) {
        out.text.clear();
        out.error = std::string("it could not be read whole: ") + SDL_GetError();
    }
    return out;
}

}  // namespace eng
