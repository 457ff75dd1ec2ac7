#pragma once
// Reading back the PNG files the game writes, to look at them as pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace hf::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A picture as rows of RGBA pixels, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA

    Rgba at(int x, int y) const {
        uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
        return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    size_t colours() const { return std::set<uint32_t>(pixels.begin(), pixels.end()).size(); }
};

// Empty when the file is missing or is no picture.
inline std::optional<Picture> readPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Picture out{rgba->w, rgba->h, {}};
    out.pixels.reserve(size_t(rgba->w) * size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            out.pixels.push_back(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                                 p[3]);
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace hf::test
