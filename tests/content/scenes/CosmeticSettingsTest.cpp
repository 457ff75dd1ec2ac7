#include <gtest/gtest.h>

#include <memory>

#include "content/Content.hpp"
#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/combat/FightBot.hpp"
#include "game/state/MatchHash.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace content {
namespace {

struct Played {
    std::string hash;
    uint64_t cosmeticDraws = 0;
    bool fightOpen = false;
};

// Level 2 with the bot, its panels clicked through, six seconds into the fight, with blood and
// sound effects on or off ("PRT" and "SFX" are 1 for off).
Played playLevelTwo(bool effects) {
    auto game = std::make_unique<hf::test::GameWorld>(hf::test::WorldSetup{.seed = 3});
    eng::World& world = game->world;
    game->store->setInt(hf::keys::kPRT, effects ? 0 : 1);
    game->store->setInt(hf::keys::kSFX, effects ? 0 : 1);
    registerAll(world);
    eng::GameObject& bot = world.create("Bot");
    bot.setSurviveLoads(true);
    bot.addComponent<hf::FightBot>();
    EXPECT_TRUE(world.loadSceneNow("LVL_2"));
    game->frames(2);
    EXPECT_TRUE(game->click("CloseToStart1Button"));
    EXPECT_TRUE(game->click("CloseToStart2Button"));
    game->seconds(10);
    return {hf::matchStateHash(world).hex(), eng::CosmeticRandom::stream().draws(),
            hf::match().fightOf(hf::CountdownKind::Campaign)};
}

// Blood, kick sounds and groans draw from a source of their own, so two players with other
// settings still play the same match: what an online duel needs to stay in step.
TEST(CosmeticSettings, BloodAndSoundsOffPlayTheSameMatch) {
    Played on = playLevelTwo(true), off = playLevelTwo(false);
    ASSERT_TRUE(on.fightOpen);
    EXPECT_GT(on.cosmeticDraws, off.cosmeticDraws) << "the hits spilt blood and made sounds";
    EXPECT_EQ(on.hash, off.hash);
}

}  // namespace
}  // namespace content
