/*
 * Loads the shop's prices from JSON over built-in defaults and looks them up by key. load() passes
 * the file's text to parse(), which checks the version and then has readSkins() and readNamed()
 * fill one part each. A rejected part does not stop the others from being read, while an
 * unreadable file, broken JSON or a wrong version gives the defaults throughout.
 */
#include "game/frontend/ShopPrices.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"

namespace hf {
namespace {

using json = nlohmann::json;

// The index found in the key list is also the index into the price array, so both must keep the
// same order; -1 means an unknown key.
template <size_t N>
int indexOf(const std::array<std::string_view, N>& names, std::string_view key) {
    for (size_t k = 0; k < N; ++k)
        if (names[k] == key) return int(k);
    return -1;
}

void complain(std::string_view source, const std::string& where, const std::string& what) {
    eng::Log::warn("shop prices: " + std::string(source) + ": " + where + ": " + what +
                   "; that part keeps its built-in prices");
}

// Empty for a value that is not an integer in 0..kMostCoins, which makes the caller reject its
// whole part.
std::optional<int> price(const json& value) {
    auto coins = eng::jsonInteger(value, 0, ShopPrices::kMostCoins);
    return coins ? std::optional<int>(int(*coins)) : std::nullopt;
}

// The part is taken whole or not at all, so a half-read list never mixes two economies.
void readSkins(const json& doc, ShopPrices& out, std::string_view source) {
    if (!doc.contains("skins")) return;
    const json& list = doc["skins"];
    // The length is checked first, so that list[k] below stays in range.
    if (!list.is_array() || list.size() != out.skins.size())
        return complain(source, "skins", "expected a list of 16 prices");
    decltype(out.skins) skins{};
    for (size_t k = 0; k < skins.size(); ++k) {
        auto coins = price(list[k]);
        if (!coins)
            return complain(source, "skins[" + std::to_string(k) + "]",
                            "expected " + eng::integerWanted(0, ShopPrices::kMostCoins));
        skins[k] = *coins;
    }
    // The range check lets any price through here, so the free first skin needs its own test.
    if (skins[0] != 0) return complain(source, "skins[0]", "the first skin is free");
    out.skins = skins;
}

template <size_t N>
void readNamed(const json& doc, const char* part, const std::array<std::string_view, N>& names,
               std::array<int, N>& out, std::string_view source) {
    if (!doc.contains(part)) return;
    const json& table = doc[part];
    if (!table.is_object()) return complain(source, part, "expected an object of prices by key");
    // Starts from the defaults, so a key the file leaves out keeps its built-in price, whereas the
    // skins list must be complete. Working on a copy means an early return changes nothing in
    // `out`.
    std::array<int, N> prices = out;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const std::string where = std::string(part) + "." + it.key();
        int k = indexOf(names, it.key());
        if (k < 0) return complain(source, where, "no such key in the shop");
        auto coins = price(it.value());
        if (!coins)
            return complain(source, where,
                            "expected " + eng::integerWanted(0, ShopPrices::kMostCoins));
        prices[size_t(k)] = *coins;
    }
    out = prices;
}

}  // namespace

int ShopPrices::weapon(std::string_view key) const {
    int k = indexOf(keys::kWeaponSlots, key);
    return k < 0 ? -1 : weapons[size_t(k)];
}

int ShopPrices::booster(std::string_view key) const {
    int k = indexOf(keys::kBoosterKeys, key);
    return k < 0 ? -1 : boosters[size_t(k)];
}

ShopPrices ShopPrices::parse(std::string_view text, std::string_view source) {
    ShopPrices out;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::warn("shop prices: " + std::string(source) + ": " + parsed.error +
                       "; using the built-in prices");
        return out;
    }
    const json& doc = parsed.doc;
    // Both bounds are kVersion, so only that exact number passes; a newer file is refused as well
    // as an older one.
    if (!doc.is_object() || !doc.contains("version") ||
        eng::jsonInteger(doc["version"], kVersion, kVersion) == std::nullopt) {
        eng::Log::warn("shop prices: " + std::string(source) +
                       ": expected an object with \"version\": " + std::to_string(kVersion) +
                       "; using the built-in prices");
        return out;
    }
    readSkins(doc, out, source);
    readNamed(doc, "weapons", keys::kWeaponSlots, out.weapons, source);
    readNamed(doc, "boosters", keys::kBoosterKeys, out.boosters, source);
    return out;
}

ShopPrices ShopPrices::load(const std::filesystem::path& file) {
    eng::DataFileText read = eng::readDataFile(file);
    if (!read) {
        eng::Log::warn("shop prices: " + file.string() + ": " + read.error +
                       "; using the built-in prices");
        return {};
    }
    return parse(read.text, file.string());
}

const ShopPrices& shopPrices() {
    // Loaded by the first call and kept, so an edit to the file shows only after a restart.
    static const ShopPrices prices = ShopPrices::load(eng::DataRoot::get() / ShopPrices::kFileName);
    return prices;
}

}  // namespace hf
