#pragma once
#include <array>
#include <filesystem>
#include <string_view>

#include "game/state/StoreKeys.hpp"

namespace hf {

// What everything in the hub's shop costs, in whole coins, kept in data/shop.json so that the
// economy is tuned in one place. Skins are by skin number (skin 0 is free); weapons and boosters
// in the order of keys::kWeaponSlots and keys::kBoosterKeys. Every price has a built-in default:
// a missing or broken file, or a bad entry in it, is logged with its place and that part of the
// table keeps its defaults.
struct ShopPrices {
    static constexpr int kVersion = 1;
    static constexpr std::string_view kFileName = "shop.json";
    static constexpr int kMostCoins = 100000000;

    std::array<int, keys::kSkinCount> skins = {0,    1000, 1500, 2000, 2500, 3000, 3500,  4000,
                                               4500, 5000, 6000, 7000, 8000, 9000, 10000, 12000};
    std::array<int, keys::kWeaponSlots.size()> weapons = {1500,  3000,  4500,  6000, 8000,
                                                          10000, 12500, 15000, 20000};
    std::array<int, keys::kBoosterKeys.size()> boosters = {200, 250, 300, 300, 400, 250, 500};

    // The price of the weapon or booster stored under `key`; -1 for any other key.
    int weapon(std::string_view key) const;
    int booster(std::string_view key) const;

    static ShopPrices load(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static ShopPrices parse(std::string_view text, std::string_view source);
};

// data/shop.json, read once per process.
const ShopPrices& shopPrices();

}  // namespace hf
