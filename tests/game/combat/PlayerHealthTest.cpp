/*
 * Brings a two-limbed fighter's health to zero or below and checks that its hinges let go and that
 * the routine for the scene's mode runs exactly once. SetUp installs counting routines for the
 * Campaign, Zombie and Defence modes; a test then calls build, which loads a scene and fills in
 * the pointers to the fighter and its limbs, so those are null until then. Other tests take the
 * routine away, compare the duel scripts offline and online, and check which mode a scene name
 * leads to.
 */
#include <gtest/gtest.h>

#include <map>

#include "CombatFixture.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"

namespace hf::test {
namespace {

// A fighter of two hinged limbs, with the duel scripts on its root as the shared templates have.
class PlayerDeath : public CombatWorld {
  protected:
    eng::GameObject *fighter = nullptr, *arm = nullptr, *leg = nullptr;
    PlayerHealth* health = nullptr;
    std::map<FightEndMode, int> calls;

    void SetUp() override {
        CombatWorld::SetUp();
        // Each routine stops the clock, as the controllers' routines do.
        for (FightEndMode mode :
             {FightEndMode::Campaign, FightEndMode::Zombie, FightEndMode::Defence})
            setFightEndRoutine(mode, [this, mode](eng::World& w) {
                ++calls[mode];
                w.time().timeScale = 0;
            });
    }
    void TearDown() override {
        // The routines capture this fixture, so they are cleared before it is destroyed.
        for (FightEndMode mode :
             {FightEndMode::Campaign, FightEndMode::Zombie, FightEndMode::Defence})
            setFightEndRoutine(mode, nullptr);
        CombatWorld::TearDown();
    }
    void build(std::string_view scene) {
        loadScene(scene, [this](eng::World& w) {
            fighter = &w.create("Fighter");
            fighter->addComponent<P1>();
            fighter->addComponent<P2>();
            health = &fighter->addComponent<PlayerHealth>();
            eng::GameObject& body = w.create("body_up", fighter);
            body.addComponent<eng::Rigidbody>();
            auto part = [&](const char* name) {
                eng::GameObject& o = w.create(name, fighter);
                o.addComponent<eng::Rigidbody>();
                eng::HingeDef hinge;
                // Both limbs hang on the body, not on each other, and only they go into Parts2.
                hinge.connected = &body;
                o.addComponent<eng::HingeJoint>(hinge);
                health->Parts2.push_back(&o);
                return &o;
            };
            arm = part("Hend_u_l");
            leg = part("Leg_u_l");
        });
    }
    // Asks whether the hinge is enabled, not whether it exists. The result of getComponent is
    // dereferenced unchecked, so pass only an object that was given a hinge, such as arm or leg.
    bool joined(eng::GameObject* o) const { return o->getComponent<eng::HingeJoint>()->enabled(); }
};

struct DeathCase {
    const char* name;
    std::string_view scene;
    int health;
    FightEndMode mode;
};

// GoogleTest finds this by its name and uses it to show the parameter in its messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerDeathByMode : public PlayerDeath, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(PlayerDeathByMode, FallsApartAndHandsOverToTheModeOnce) {
    const DeathCase& c = GetParam();
    build(c.scene);
    // A few frames at the starting health show that nothing comes loose and no routine runs while
    // the fighter lives.
    frames(5);
    EXPECT_TRUE(joined(arm));
    EXPECT_TRUE(calls.empty());

    health->iHealth = c.health;
    frames(30);
    EXPECT_FALSE(joined(arm));
    EXPECT_FALSE(joined(leg));
    EXPECT_EQ(calls[c.mode], 1) << "the routine stopped the clock, so no further steps ran";
    // Indexing the map above adds a zero entry for a mode that never ran. If the Zombie routine
    // ran in a Campaign case, the count would read 0 and the size 2, so both checks would fail.
    EXPECT_EQ(calls.size(), 1u) << "no other mode's routine";
}

INSTANTIATE_TEST_SUITE_P(
    PlayerHealth, PlayerDeathByMode,
    ::testing::Values(DeathCase{"CampaignAtZero", "LVL_12", 0, FightEndMode::Campaign},
                      DeathCase{"CampaignBelowZero", "LVL_12", -7, FightEndMode::Campaign},
                      DeathCase{"ZombieSurvival", scenes::kZombie, 0, FightEndMode::Zombie},
                      DeathCase{"Defence", scenes::kDefence, -2, FightEndMode::Defence},
                      DeathCase{"BonusGame", scenes::kGoldMine, 0, FightEndMode::Campaign}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDeath, WithoutARoutineTheFighterStillFallsApartAndItIsLoggedOnce) {
    setFightEndRoutine(FightEndMode::Campaign, nullptr);
    build("LVL_1");
    health->iHealth = 0;
    auto routineLines = [] {
        int n = 0;
        for (const auto& line : eng::Log::lines())
            if (line.find("no end-of-fight routine") != std::string::npos) ++n;
        return n;
    };
    // The log may already hold such lines, so only the increase is counted.
    int before = routineLines();
    // No routine stops the clock here, so the dead fighter goes on through all these frames; a
    // message logged on each of them would show as more than one line.
    frames(20);
    EXPECT_FALSE(joined(arm));
    int lines = routineLines() - before;
    EXPECT_EQ(lines, 1);
}

TEST_F(PlayerDeath, TheDuelScriptsStandDownExceptOnline) {
    build("LVL_1");
    EXPECT_FALSE(fighter->getComponent<P1>()->enabled());
    EXPECT_FALSE(fighter->getComponent<P2>()->enabled());
    // The second build points fighter at the new scene's object, so the checks below read the
    // online fighter.
    build(scenes::kMultiplayer);
    EXPECT_TRUE(fighter->getComponent<P1>()->enabled());
    EXPECT_TRUE(fighter->getComponent<P2>()->enabled());
}

TEST(FightEnd, SceneDecidesTheMode) {
    auto modeOf = [](std::string_view scene) { return rulesOfScene(scene, false).fightEnd; };
    EXPECT_EQ(modeOf(scenes::kZombie), FightEndMode::Zombie);
    EXPECT_EQ(modeOf(scenes::kDefence), FightEndMode::Defence);
    EXPECT_EQ(modeOf("LVL_37"), FightEndMode::Campaign);
    EXPECT_EQ(modeOf(scenes::kGoldMine), FightEndMode::Campaign);
}

}  // namespace
}  // namespace hf::test
