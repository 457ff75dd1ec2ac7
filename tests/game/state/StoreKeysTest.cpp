/*
 * Pins the text of the progress store's keys and the results of two operations that read and write
 * through them. The key tests work on plain strings and compare what the builders return with
 * literals, with the fixed lists and with each other. The operation tests each start from an
 * in-memory store, so no stored value passes between them. The log is shared, so the test that
 * reads it clears it first.
 */
#include "game/state/StoreKeys.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/StoreOps.hpp"

namespace keys = hf::keys;

namespace {

TEST(StoreKeys, RunTimeKeysAreDecimalWithoutSeparators) {
    struct Case {
        std::string built;
        std::string expected;
    };
    // Set and level are joined with nothing between them: set 5, level 10 gives "510". Set 1,
    // level 1 gives "11", which stays distinct from the level keys only while levels stop at 10.
    const Case cases[] = {
        {keys::skinOwnedKey(0), "Skin0"},   {keys::skinOwnedKey(3), "Skin3"},
        {keys::skinOwnedKey(15), "Skin15"}, {keys::levelPassedKey(7), "7"},
        {keys::levelPassedKey(10), "10"},   {keys::starKey(1, 1), "11"},
        {keys::starKey(1, 10), "110"},      {keys::starKey(5, 10), "510"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Fixed keys and every key built from valid numbers must all differ, or two meanings would share a
// value.
TEST(StoreKeys, NoTwoKeysCollide) {
    // The set drops repeats while the counter does not, so equal sizes mean that no two keys were
    // alike.
    std::set<std::string> all;
    size_t count = 0;
    auto add = [&](std::string_view key) {
        EXPECT_FALSE(key.empty());
        all.emplace(key);
        ++count;
    };
    for (std::string_view key : keys::kFixedKeys) add(key);
    for (std::string_view key : keys::kDeviceKeys) add(key);
    for (int skin = 0; skin < keys::kSkinCount; ++skin) add(keys::skinOwnedKey(skin));
    for (int level = 1; level <= keys::kLevelsPerSet; ++level) {
        add(keys::levelPassedKey(level));
        for (int set = 1; set <= keys::kSetCount; ++set) add(keys::starKey(set, level));
    }
    EXPECT_EQ(all.size(), count);
    // Five sets of ten levels make the 50 star keys. A new fixed key, skin or level changes the
    // total and has to be entered here too.
    EXPECT_EQ(count, 49u + keys::kDeviceKeys.size() + 16u + 10u + 50u);
}

// Slots count from 0 and numbers from 1, so slot 8 and number 9 are both "Egg". One step past
// either end gives no key.
TEST(StoreKeys, SlotsFollowTheButtonOrder) {
    EXPECT_EQ(keys::boosterKeyForSlot(0), "Shield");
    EXPECT_EQ(keys::boosterKeyForSlot(4), "Invulnerability");
    EXPECT_EQ(keys::boosterKeyForSlot(5), std::nullopt);
    EXPECT_EQ(keys::boosterKeyForSlot(-1), std::nullopt);
    EXPECT_EQ(keys::weaponKeyForSlot(0), "Stick");
    EXPECT_EQ(keys::weaponKeyForSlot(8), "Egg");
    EXPECT_EQ(keys::weaponKeyForSlot(9), std::nullopt);
    EXPECT_EQ(keys::weaponKeyForNumber(1), "Stick");
    EXPECT_EQ(keys::weaponKeyForNumber(3), "Kirka");
    EXPECT_EQ(keys::weaponKeyForNumber(9), "Egg");
    EXPECT_EQ(keys::weaponKeyForNumber(0), std::nullopt);
    EXPECT_EQ(keys::weaponKeyForNumber(10), std::nullopt);
}

TEST(StoreKeys, NegativeNumberIsLoggedAndGivesAKeyOfItsOwn) {
    eng::Log::clear();
    const std::string key = keys::skinOwnedKey(-1);
    EXPECT_TRUE(eng::Log::contains("negative skin number -1"));
    for (int skin = 0; skin < keys::kSkinCount; ++skin) EXPECT_NE(key, keys::skinOwnedKey(skin));
}

TEST(StoreOps, AdsCountRunsZeroToThreeThenBackToZero) {
    auto store = eng::ProgressStore::inMemory();
    const int expected[] = {1, 2, 3, 0, 1};  // starting from an absent key
    // One store serves all the steps, so each call continues from the value the last one saved.
    for (int next : expected) {
        EXPECT_EQ(hf::advanceAdsCount(*store), next);
        EXPECT_EQ(store->getInt(keys::kAdsCount), next);
    }
}

TEST(StoreOps, MoneyAdditionSaturates) {
    struct Case {
        int balance;
        int delta;
        int expected;
    };
    // Only results outside the range of int are clamped: 100 - 150 stays at -50, and INT_MAX +
    // INT_MIN fits as -1.
    const Case cases[] = {
        {0, 50, 50},
        {100, -150, -50},
        {999999999, 1000000, 1000999999},
        {INT_MAX - 10, 1000000, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 5, -100, INT_MIN},
        {INT_MAX, INT_MIN, -1},
    };
    for (const Case& c : cases) {
        auto store = eng::ProgressStore::inMemory();
        store->setInt(keys::kMoney, c.balance);
        EXPECT_EQ(hf::addMoney(*store, c.delta), c.expected) << c.balance << " + " << c.delta;
        EXPECT_EQ(store->getInt(keys::kMoney), c.expected);
    }
}

}  // namespace
