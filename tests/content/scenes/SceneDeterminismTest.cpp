#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>
#include <memory>
#include <string>

#include "content/Content.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/SharedFlags.hpp"
#include "support/GameWorld.hpp"

namespace content {
namespace {

// FNV-1a over exact bits and bytes.
struct Hash {
    uint64_t value = 1469598103934665603ull;
    void mix(uint64_t v) { value = (value ^ v) * 1099511628211ull; }
    void mix(float v) { mix(uint64_t(std::bit_cast<uint32_t>(v))); }
    void mix(const std::string& s) {
        for (unsigned char c : s) mix(uint64_t(c));
    }
};

struct Outcome {
    uint64_t hash = 0;
    int enemiesDown = 0;
    bool fightOpen = false;
};

// Level 2 as the program plays it with --bot: its panels clicked through, the bot against the
// successive enemies drawn at random, the hazards and pickups running, for `frames` frames. The
// hash takes every live object (name, place, turn, whether it is shown), every fighter's health
// and the whole match state.
Outcome playLevelTwo(uint64_t seed, int frames) {
    auto game = std::make_unique<hf::test::GameWorld>(hf::test::WorldSetup{.seed = seed});
    eng::World& world = game->world;
    registerAll(world);
    eng::GameObject& bot = world.create("Bot");
    bot.setSurviveLoads(true);
    bot.addComponent<hf::FightBot>();
    EXPECT_TRUE(world.loadSceneNow("LVL_2"));
    game->frames(2);
    EXPECT_TRUE(game->click("CloseToStart1Button"));
    EXPECT_TRUE(game->click("CloseToStart2Button"));
    game->frames(frames);

    Outcome out;
    Hash h;
    for (const eng::GameObject* o : world.objects()) {
        if (o->destroyPending()) continue;
        h.mix(o->name());
        h.mix(uint64_t(o->activeSelf()));
        h.mix(o->position().x);
        h.mix(o->position().y);
        h.mix(o->rotation());
    }
    for (const hf::EnemyHealth* e : world.findComponents<hf::EnemyHealth>()) {
        h.mix(uint64_t(uint32_t(e->Health)));
        out.enemiesDown += e->Health < 1;
    }
    for (const hf::PlayerHealth* p : world.findComponents<hf::PlayerHealth>())
        h.mix(uint64_t(uint32_t(p->iHealth)));
    for (const hf::MatchFlag& flag : hf::matchFlags())
        std::visit(
            [&](auto field) {
                const auto& v = field(hf::match());
                using T = std::remove_cvref_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    h.mix(v);
                else if constexpr (std::is_same_v<T, eng::Color>)
                    h.mix(v.r), h.mix(v.g), h.mix(v.b), h.mix(v.a);
                else
                    h.mix(uint64_t(v));
            },
            flag.field);
    out.fightOpen = hf::match().fightOf(hf::CountdownKind::Campaign);
    out.hash = h.value;
    return out;
}

// Eight seconds: the four of the count-in and four of fighting.
constexpr int kFrames = 480;

TEST(SceneDeterminism, AWholeFightSceneEndsTheSameForTheSameSeed) {
    Outcome first = playLevelTwo(5, kFrames);
    Outcome second = playLevelTwo(5, kFrames);
    ASSERT_TRUE(first.fightOpen) << "the fight must have begun, or nothing was tested";
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.enemiesDown, second.enemiesDown);
    // Pinned: a compiler, a flag or a library that changes how the fight plays fails here. When
    // a change to the game is meant to alter it (the fight, the level, the shared flags hashed
    // above), take the value the failure prints (in hex) as the new pin in the same commit.
    EXPECT_EQ(first.hash, 0xc91fe8e2fb2e302aull) << std::hex << "0x" << first.hash;

    // The hash can tell: one frame fewer, or other random draws, end elsewhere.
    EXPECT_NE(playLevelTwo(5, kFrames - 1).hash, first.hash);
    EXPECT_NE(playLevelTwo(6, kFrames).hash, first.hash);
}

}  // namespace
}  // namespace content
