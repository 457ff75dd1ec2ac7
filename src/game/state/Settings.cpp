/*
 * Turns raw entries of the world's store into values the game can use without checking them again.
 * The integer settings all go through storedInt, where a world without a store reads as 0, so each
 * reader gives 0 a usable meaning. Values out of range fall back to a default, and the name is
 * filtered, trimmed and then shortened.
 */
#include "game/state/Settings.hpp"

#include <optional>
#include <string>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

int storedInt(const eng::World& world, std::string_view key) {
    return world.store() ? world.store()->getInt(key) : 0;
}

bool twoPlayerMode(const eng::World& world) {
    // Read every frame by several scripts: one line whenever a bad value shows up is enough.
    std::optional<int>& reported = match().process.reportedTwoPlayerMode;
    const int stored = storedInt(world, keys::k2PMode);
    if (stored == 0 || stored == 1) {
        reported.reset();
        return stored == 1;
    }
    // An empty optional differs from every int, so the first bad value is logged. Stored values 5,
    // 5, 7 log twice, and 5, 1, 5 also twice, because the 1 resets the memory.
    if (reported != stored) {
        eng::Log::warn("Stored \"2PMode\" is " + std::to_string(stored) +
                       ", neither 0 nor 1; the campaign is played by one");
        reported = stored;
    }
    return false;
}

bool soundEffectsOn(const eng::World& world) {
    return storedInt(world, keys::kSFX) == 0;
}

bool bloodOn(const eng::World& world) {
    return storedInt(world, keys::kPRT) == 0;
}

int wornSkin(const eng::World& world, std::string_view reader) {
    int skin = storedInt(world, keys::kSkin);
    if (skin >= 0 && skin < keys::kSkinCount) return skin;
    eng::Log::warn(std::string(reader) + ": stored skin " + std::to_string(skin) +
                   " does not exist; skin 0 is worn");
    return 0;
}

std::string storedPlayerName(const eng::World& world) {
    std::string stored = world.store() ? world.store()->getString(keys::kMyName) : std::string();
    std::string printable;
    for (char c : stored) {
        auto byte = static_cast<unsigned char>(c);
        // The unsigned byte matters: the bytes of a multi-byte UTF-8 character are 0x80 or more,
        // and as signed chars they would be negative and dropped.
        if (byte >= 0x20 && byte != 0x7F) printable += c;
    }
    size_t first = printable.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    printable = printable.substr(first, printable.find_last_not_of(' ') - first + 1);
    // A character starts at every byte that is not a UTF-8 continuation byte.
    size_t characters = 0;
    for (size_t k = 0; k < printable.size(); ++k)
        if ((static_cast<unsigned char>(printable[k]) & 0xC0) != 0x80 &&
            ++characters > kPlayerNameLength) {
            // Here k is the first byte of the 17th character, so the cut never splits one. It may
            // expose a space at the end, hence the second trim.
            printable.resize(k);
            size_t last = printable.find_last_not_of(' ');
            printable.resize(last + 1);
            break;
        }
    return printable;
}

}  // namespace hf
