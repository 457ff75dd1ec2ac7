#include "game/state/StoreRepair.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

// A damaged or hand-edited store can hold what the game never writes; a debt would be spent
// from at once. Such values are mended to 0 with a line each, and nothing else is touched.
TEST(StoreRepair, NegativeBalancesAndCountsBecomeZeroAndTheRestIsKept) {
    eng::Log::setEchoToStderr(false);
    auto store = eng::ProgressStore::inMemory();
    store->setInt(keys::kMoney, -5);
    store->setInt(keys::kShield, INT_MIN);
    store->setInt(keys::kDead, -1);
    store->setInt(keys::kForce, 3);
    store->setInt(keys::kSkin, -2);  // an index: its readers fall back on their own
    store->setInt(keys::kInvScore, -7);
    eng::Log::takeSinceMark();
    repairStoredValues(*store);
    EXPECT_EQ(store->getInt(keys::kMoney), 0);
    EXPECT_EQ(store->getInt(keys::kShield), 0);
    EXPECT_EQ(store->getInt(keys::kDead), 0);
    EXPECT_EQ(store->getInt(keys::kForce), 3);
    EXPECT_EQ(store->getInt(keys::kSkin), -2);
    EXPECT_EQ(store->getInt(keys::kInvScore), -7);
    auto lines = eng::Log::takeSinceMark();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"Money\" was -5"), std::string::npos) << lines[0];
    repairStoredValues(*store);
    EXPECT_TRUE(eng::Log::takeSinceMark().empty()) << "a sound store is left alone, silently";
    eng::Log::setEchoToStderr(true);
}

}  // namespace
}  // namespace hf
