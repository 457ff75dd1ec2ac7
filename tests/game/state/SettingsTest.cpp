/*
 * Checks how stored values become the settings the game reads: flags, a plain number and the
 * player's name. Each test gives a world an in-memory store, writes raw values and reads them back
 * through the helpers. The helpers must also cope with a world that has no store and with values
 * outside the expected range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

TEST(Settings, TwoPlayerModeIsOneForTwoAndAnythingElseOneWithALogLine) {
    struct Row {
        int stored;
        bool twoPlayers;
        bool logged;
    };
    // 2 and -1 both fall back to one player. They come one after the other, and each must log its
    // own line, so having warned about 2 must not silence -1.
    const Row rows[] = {{0, false, false}, {1, true, false}, {2, false, true}, {-1, false, true}};
    eng::Log::setEchoToStderr(false);
    auto store = eng::ProgressStore::inMemory();
    eng::World world;
    world.setStore(store.get());
    for (const Row& r : rows) {
        SCOPED_TRACE("2PMode " + std::to_string(r.stored));
        store->setInt(keys::k2PMode, r.stored);
        // Drops the lines logged so far, so the count below covers this row alone.
        eng::Log::takeSinceMark();
        EXPECT_EQ(twoPlayerMode(world), r.twoPlayers);
        EXPECT_EQ(twoPlayerMode(world), r.twoPlayers) << "read again";
        auto lines = eng::Log::takeSinceMark();
        long warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("\"2PMode\"") != std::string::npos;
        });
        EXPECT_EQ(warnings, r.logged ? 1 : 0) << "one line for a bad value, however often read";
    }
    eng::Log::setEchoToStderr(true);
}

// Without a store each number reads as 0. For sound and blood 0 means on, for two-player mode it
// means off, which explains the mixed results.
TEST(Settings, AWorldWithoutAStoreReadsTheDefaults) {
    eng::World world;
    EXPECT_EQ(storedInt(world, keys::kMoney), 0);
    EXPECT_FALSE(twoPlayerMode(world));
    EXPECT_TRUE(soundEffectsOn(world));
    EXPECT_TRUE(bloodOn(world));
}

TEST(Settings, SoundAndBloodAreOnOnlyAtZero) {
    auto store = eng::ProgressStore::inMemory();
    eng::World world;
    world.setStore(store.get());
    store->setInt(keys::kSFX, 1);
    store->setInt(keys::kPRT, 1);
    EXPECT_FALSE(soundEffectsOn(world));
    EXPECT_FALSE(bloodOn(world));
    store->setInt(keys::kSFX, 0);
    EXPECT_TRUE(soundEffectsOn(world));
    EXPECT_EQ(storedInt(world, keys::kPRT), 1);
}

TEST(Settings, ThePlayersNameIsShownTrimmedWithoutControlsAndAtMostSixteenLong) {
    // Length is counted in letters, not bytes: the Cyrillic row has 20 letters and keeps 16, which
    // are 32 bytes in UTF-8. Only the control characters of an escape sequence go, so its
    // printable rest "[31m" stays.
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"   ", ""},
        {"Вася", "Вася"},
        {"  Knödel  ", "Knödel"},
        {"Line\nbreak\t", "Linebreak"},
        {"\x7f\x1b[31mRed", "[31mRed"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {"ЁжикЁжикЁжикЁжикЁжик", "ЁжикЁжикЁжикЁжик"},
        {"fifteen chars  x", "fifteen chars  x"},
        {"fifteen chars   x", "fifteen chars"},  // cut at sixteen, then trimmed again
    };
    auto store = eng::ProgressStore::inMemory();
    eng::World world;
    EXPECT_EQ(storedPlayerName(world), "") << "no store";
    world.setStore(store.get());
    for (auto [stored, shown] : rows) {
        SCOPED_TRACE(stored);
        store->setString(keys::kMyName, stored);
        EXPECT_EQ(storedPlayerName(world), shown);
    }
}

}  // namespace
}  // namespace hf
