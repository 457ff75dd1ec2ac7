/*
 * Builds the store keys that depend on a number or transaction id, and looks up booster and weapon
 * keys by position. Numbered keys go through decimal() and the lookups through at(), so negative
 * numbers and bad indexes are each handled in one place.
 */
#include "game/state/StoreKeys.hpp"

#include "engine/Log.hpp"

namespace hf::keys {
namespace {

// A negative number is only logged: its minus sign stays in the text, which keeps the key apart
// from valid ones.
std::string decimal(int n, std::string_view what) {
    if (n < 0)
        eng::Log::warn("store keys: negative " + std::string(what) + " " + std::to_string(n));
    return std::to_string(n);
}

template <std::size_t N>
std::optional<std::string_view> at(const std::array<std::string_view, N>& list, int index) {
    if (index < 0 || std::size_t(index) >= N) return std::nullopt;
    return list[std::size_t(index)];
}

}  // namespace

std::string skinOwnedKey(int skin) {
    return std::string(kSkin) + decimal(skin, "skin number");
}

std::string levelPassedKey(int level) {
    return decimal(level, "level number");
}

// Set 1, level 1 gives "11", just above the highest level-passed key "10", so the two kinds stay
// apart within their ranges.
std::string starKey(int set, int level) {
    return decimal(set, "set number") + decimal(level, "level number");
}

std::string purchaseCreditedKey(std::string_view transactionId) {
    return "Paid." + std::string(transactionId);
}

std::optional<std::string_view> boosterKeyForSlot(int slot) {
    return at(kBoosterSlots, slot);
}

std::optional<std::string_view> weaponKeyForSlot(int slot) {
    return at(kWeaponSlots, slot);
}

// Number 1 reads slot 0 and 9 reads slot 8; 0 becomes -1 and finds nothing.
std::optional<std::string_view> weaponKeyForNumber(int number) {
    return at(kWeaponSlots, number - 1);
}

}  // namespace hf::keys
