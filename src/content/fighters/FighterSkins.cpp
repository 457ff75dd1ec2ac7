/*
 * Holds the fixed table of fighter looks and hands out one entry by number. The row's position in
 * the table is the skin number, so moving or inserting a row changes which look existing numbers
 * give. Each row fills FighterSkin by position, in the order its fields are declared; the last
 * eight values are all colours, so two swapped ones still compile and merely paint the wrong
 * parts. The table is built at compile time and never changes, so lookups need no setup and share
 * no mutable state.
 */
#include "content/fighters/FighterSkins.hpp"

#include <array>
#include <string>

#include "engine/Log.hpp"

namespace content {
namespace {

using eng::Color;
// Must stay constexpr, because the constexpr table below calls it for every colour it holds.
constexpr Color c(uint32_t hex) {
    return Color::rgb(hex);
}

// clang-format off
constexpr std::array<FighterSkin, kFighterSkinCount> kSkins = {{
    // name          head                   torso                mouth          skin          hair          accent        shirt         trim          pants         shoes         glove
    {"Blank",      HeadStyle::Plain,      TorsoStyle::Plain,   Mouth::Smile,  c(0xF2F2F2), c(0xBDBDBD), c(0xD6D6D6), c(0xF7F7F7), c(0xCFCFCF), c(0xEDEDED), c(0xDADADA), c(0xF2F2F2)},
    {"Brawler",    HeadStyle::Spiky,      TorsoStyle::Emblem,  Mouth::Grit,   c(0xF1C27D), c(0xFF7A1A), c(0xFF7A1A), c(0xE53935), c(0xFFFFFF), c(0x2F5DA8), c(0xFAFAFA), c(0xE53935)},
    {"Knight",     HeadStyle::Knight,     TorsoStyle::Armor,   Mouth::Hidden, c(0xE8B98F), c(0xD32F2F), c(0xB0BCCB), c(0xA9B4C2), c(0x6C7A89), c(0x4A4F57), c(0x7D8A99), c(0xA9B4C2)},
    {"Ninja",      HeadStyle::Ninja,      TorsoStyle::Sash,    Mouth::Hidden, c(0xD9A066), c(0xC62828), c(0x2E3340), c(0x2E3340), c(0xC62828), c(0x2E3340), c(0x1F232C), c(0x2E3340)},
    {"Slugger",    HeadStyle::Cap,        TorsoStyle::Jersey,  Mouth::Smile,  c(0xC68642), c(0x3B2A1E), c(0x1565C0), c(0xFAFAFA), c(0x1565C0), c(0xCFD8DC), c(0x1565C0), c(0xC68642)},
    {"Lumberjack", HeadStyle::Lumberjack, TorsoStyle::Plaid,   Mouth::Open,   c(0xF0C8A0), c(0x7B4A2A), c(0xC62828), c(0xD32F2F), c(0x3E2723), c(0x34558B), c(0x6D4C41), c(0xF0C8A0)},
    {"Pirate",     HeadStyle::Pirate,     TorsoStyle::Stripes, Mouth::Grit,   c(0xE0AC69), c(0x2E1F14), c(0xD32F2F), c(0xF5F5F5), c(0x263E73), c(0x7B5236), c(0x3E2723), c(0xE0AC69)},
    {"King",       HeadStyle::King,       TorsoStyle::Robe,    Mouth::Smile,  c(0xF3D2B3), c(0x8D5524), c(0xFFC107), c(0x8E24AA), c(0xFFD54F), c(0x4A148C), c(0xFFB300), c(0xFAFAFA)},
    {"Punk",       HeadStyle::Mohawk,     TorsoStyle::Jacket,   Mouth::Open,   c(0xF6D5C3), c(0x76FF03), c(0x76FF03), c(0x37373F), c(0xFF4081), c(0x455A64), c(0x8D6E63), c(0xF6D5C3)},
    {"Disco",      HeadStyle::Afro,       TorsoStyle::Collar,  Mouth::Smile,  c(0x8D5524), c(0x2B1B12), c(0x2B1B12), c(0xFF9800), c(0xFFEB3B), c(0x8E24AA), c(0xFAFAFA), c(0x8D5524)},
    {"Viking",     HeadStyle::Viking,     TorsoStyle::Vest,    Mouth::Grit,   c(0xF2C9A0), c(0xFBC02D), c(0x90A4AE), c(0x8D6E63), c(0x2E7D32), c(0x2E7D32), c(0x5D4037), c(0xF2C9A0)},
    {"Robot",      HeadStyle::Robot,      TorsoStyle::Panel,   Mouth::Hidden, c(0xB0BEC5), c(0x00E5FF), c(0xFF5252), c(0x90A4AE), c(0x00E5FF), c(0x78909C), c(0x546E7A), c(0xB0BEC5)},
    {"Luchador",   HeadStyle::Luchador,   TorsoStyle::Bare,    Mouth::Open,   c(0xD9955F), c(0xFFEB3B), c(0xE91E63), c(0xD9955F), c(0xFFEB3B), c(0xE91E63), c(0xFFEB3B), c(0xFAFAFA)},
    {"Gentleman",  HeadStyle::Gentleman,  TorsoStyle::Suit,    Mouth::Flat,   c(0xF1D1B5), c(0x4E342E), c(0x263238), c(0x37474F), c(0xFAFAFA), c(0x37474F), c(0x212121), c(0xFAFAFA)},
    {"Cowboy",     HeadStyle::Cowboy,     TorsoStyle::Vest,    Mouth::Smile,  c(0xE0A878), c(0x6D4C41), c(0xA1744F), c(0x8D6E63), c(0x1E88E5), c(0x42629A), c(0x795548), c(0xE0A878)},
    {"Wizard",     HeadStyle::Wizard,     TorsoStyle::Robe,    Mouth::Hidden, c(0xF0D0B0), c(0xF5F5F5), c(0x3949AB), c(0x3949AB), c(0xFFD54F), c(0x283593), c(0x5E35B1), c(0xF0D0B0)},
}};
// clang-format on

}  // namespace

// Returns a reference into the static table, not a copy, so callers may keep it for the whole run
// and the same number yields the same object.
const FighterSkin& fighterSkin(int skin) {
    // Tested while the number is still signed: -1 cast to size_t would become a huge index, and
    // the array's operator[] is not required to check bounds. 15 passes and gives "Wizard"; 16
    // equals the count and is turned away.
    if (skin < 0 || skin >= kFighterSkinCount) {
        eng::Log::warn("Fighter: no skin " + std::to_string(skin) + ", using skin 0");
        // Row 0, "Blank", has to exist for this fallback, so the table can't be empty.
        return kSkins[0];
    }
    return kSkins[size_t(skin)];
}

}  // namespace content
