/*
 * Checks how the defence mode's attackers are sent: wave sizes and speeds, arrival times, the rest
 * between waves, the clearing of the fallen and the cap on how many stand. The fixture builds a
 * hall with two spawn points and a two-wave table, and the component under test creates attackers
 * from a named template once the defence's fight flag is up. Tests then step simulated time to
 * just before and just after a due moment, and defeat attackers by zeroing their health.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/state/MatchState.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {
namespace {

class Waves : public ::testing::Test, public GameWorld {
  protected:
    DeffWaves* waves = nullptr;

    void SetUp() override {
        world.registerTemplate("Attacker", [](eng::World& w) -> eng::GameObject& {
            eng::GameObject& root = w.create("Attacker");
            root.addComponent<EnemyHealth>();
            root.addComponent<AI>();
            w.create("Limb", &root);
            return root;
        });
        world.registerTemplate(
            "Medkit", [](eng::World& w) -> eng::GameObject& { return w.create("Medkit"); });
        world.registerScene("Hall", [this](eng::World& w) {
            waves = &w.create("Waves").addComponent<DeffWaves>();
            waves->Attacker = "Attacker";
            // Wave 1 sends 2 attackers a second apart, wave 2 sends 3 half a second apart. The
            // tests' waiting times are worked out from these numbers, so a change here moves them
            // too.
            waves->Waves = {{.attackers = 2, .speed = 20, .every = 1, .rest = 2, .limit = 10},
                            {.attackers = 3, .speed = 25, .every = 0.5f, .rest = 2, .limit = 10}};
            waves->Growth = {.attackers = 2, .speed = 4, .fastest = 30};
            waves->CorpseSeconds = 1;
            waves->RestPickup = "Medkit";
            for (float x : {-5.0f, 5.0f}) {
                eng::GameObject& p = w.create("Spawn");
                p.setPosition({x, 1});
                waves->SpawnPoints.emplace_back(&p);
            }
        });
        ASSERT_TRUE(world.loadSceneNow("Hall"));
    }
    std::vector<EnemyHealth*> attackers() const { return world.findComponents<EnemyHealth>(); }
    // This merely zeroes the health; the wave notices its dead on a later frame, so run frames
    // before checking the result.
    void killAll() {
        for (EnemyHealth* e : attackers()) e->Health = 0;
    }
    // Pickups are recognised by the start of their name, and one already marked for destruction no
    // longer counts.
    int pickups() const {
        int n = 0;
        for (auto* o : world.objects())
            n += o->name().starts_with("Medkit") && !o->destroyPending();
        return n;
    }
};

// Growth counts from the table's last row: wave 3 has 3 + 2 = 5 attackers at 25 + 4 = 29, wave 4
// would push at 33 but is held at 30, and wave 9 has 3 + 7 x 2 = 17. Wave 0 gets the first row.
TEST_F(Waves, PastTheTableEachWaveGrowsUpToTheFastestPush) {
    struct Case {
        int wave, attackers;
        float speed;
    } cases[] = {{1, 2, 20}, {2, 3, 25}, {3, 5, 29}, {4, 7, 30}, {9, 17, 30}, {0, 2, 20}};
    for (const Case& c : cases) {
        AttackerWave w = waves->waveAt(c.wave);
        EXPECT_EQ(w.attackers, c.attackers) << "wave " << c.wave;
        EXPECT_FLOAT_EQ(w.speed, c.speed) << "wave " << c.wave;
    }
}

TEST_F(Waves, NothingComesBeforeTheFightOrWhileTheGameStandsStill) {
    frames(300);
    EXPECT_TRUE(attackers().empty());
    match().fightOf(CountdownKind::Defence) = true;
    // The fight is open from here on, so the stopped time alone must hold the wave back.
    world.time().timeScale = 0;
    frames(300);
    EXPECT_TRUE(attackers().empty());
    EXPECT_EQ(waves->wave(), 0);
}

TEST_F(Waves, AWaveArrivesAtItsPaceFromTheSpawnPointsInTurn) {
    match().fightOf(CountdownKind::Defence) = true;
    frames(1);
    ASSERT_EQ(attackers().size(), 1u);
    EXPECT_EQ(waves->wave(), 1);
    EXPECT_FLOAT_EQ(attackers()[0]->gameObject().position().x, -5);
    EXPECT_FLOAT_EQ(attackers()[0]->gameObject().getComponent<AI>()->speed, 20);
    // The second attacker is due one second after the first: 0.9 s falls short of it and 0.2 s
    // more passes it.
    seconds(0.9f);
    EXPECT_EQ(attackers().size(), 1u);
    seconds(0.2f);
    ASSERT_EQ(attackers().size(), 2u);
    EXPECT_FLOAT_EQ(attackers()[1]->gameObject().position().x, 5);
    seconds(3);
    EXPECT_EQ(attackers().size(), 2u) << "the wave is complete";
}

// A beaten wave leaves a pickup and, after its rest, the next one comes; the fallen are cleared.
TEST_F(Waves, ABeatenWaveRestsLeavesAPickupAndClearsItsFallen) {
    match().fightOf(CountdownKind::Defence) = true;
    // Both attackers of wave 1, due at 0 s and 1 s, have arrived by now, so killing them beats the
    // complete wave.
    seconds(1.2f);
    killAll();
    frames(2);
    EXPECT_EQ(pickups(), 1);
    // 1.2 s lies between the corpse time of 1 s and the rest of 2 s; the next second crosses the
    // end of the rest.
    seconds(1.2f);
    EXPECT_TRUE(attackers().empty()) << "the fallen are cleared after a second";
    EXPECT_EQ(waves->wave(), 1) << "still resting";
    seconds(1);
    EXPECT_EQ(waves->wave(), 2);
    seconds(1.1f);
    EXPECT_EQ(attackers().size(), 3u);
    killAll();
    seconds(0.5f);
    EXPECT_EQ(pickups(), 1) << "no second pickup while the first lies there";
}

TEST_F(Waves, AWaveNotBeatenGivesWayToTheNextAtItsLimit) {
    match().fightOf(CountdownKind::Defence) = true;
    // The limit of 10 s runs from the start of the wave, and these two steps stop on either side
    // of it.
    seconds(9.9f);
    EXPECT_EQ(waves->wave(), 1);
    seconds(0.2f);
    EXPECT_EQ(waves->wave(), 2);
    EXPECT_EQ(pickups(), 0) << "nothing earned";
    // About 1.3 s into wave 2 its attackers due at 0, 0.5 and 1 s have joined the two still
    // standing.
    seconds(1.2f);
    EXPECT_EQ(attackers().size(), 5u) << "the next wave joins the standing one";
}

TEST_F(Waves, NoMoreThanMaxAliveStandAtOnce) {
    waves->MaxAlive = 3;
    match().fightOf(CountdownKind::Defence) = true;
    seconds(10.5f);  // wave 1 (2) and most of wave 2 (3)
    EXPECT_EQ(waves->standing(), 3);
    // The fallen one still lies there after 0.6 s, within its corpse second, so standing() has to
    // leave it out of the count.
    attackers()[0]->Health = 0;
    seconds(0.6f);
    EXPECT_EQ(waves->standing(), 3) << "a fallen one makes room for the next";
}

}  // namespace
}  // namespace hf::test
