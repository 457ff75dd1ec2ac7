#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace plat::ads {

// One made-up advertised product: its picture, its name and a line of copy.
struct AdArt {
    eng::TexturePtr picture;  // 16:9
    std::string product;
    std::string slogan;     // in English
    std::string sloganKey;  // names the slogan for a game's own translations
    eng::Color accent;      // for the ad's button
};

// The picture for `seed`; the same seed always paints the same ad.
AdArt paintAdArt(uint64_t seed);

}  // namespace plat::ads
