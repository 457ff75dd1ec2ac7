#pragma once
// Pictures as a server would send them: the bytes of a real PNG or JPEG made here, and a PNG
// whose header claims a size it does not have.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hf::test {

inline std::string imageBytes(int width, int height, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 90, 255));
    const auto file = std::filesystem::temp_directory_path() /
                      ("hf-image-" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png"));
    if (jpeg)
        IMG_SaveJPG(s, file.string().c_str(), 90);
    else
        IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    std::stringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

inline std::string pngBytes(int width, int height) {
    return imageBytes(width, height, false);
}
inline std::string jpegBytes(int width, int height) {
    return imageBytes(width, height, true);
}

// A real PNG's first bytes with the width and height of its IHDR chunk replaced.
inline std::string pngClaiming(int width, int height) {
    std::string png = pngBytes(8, 8);
    auto put = [&png](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) png[at + size_t(k)] = char((v >> (24 - 8 * k)) & 0xFF);
    };
    put(16, uint32_t(width));
    put(20, uint32_t(height));
    return png;
}

}  // namespace hf::test
