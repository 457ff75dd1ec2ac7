/*
 * Checks the boosters a player can spend in a level: what each one switches on or changes, how
 * long it lasts and when its unit is used up. The owned units are counters in the store, while the
 * active effects are flags in the match state, so most tests compare both after calling a setter
 * on BoostersLVL. Each test loads a level with the booster script and runs one frame first,
 * because the script looks up the fighters and their shield pictures then. A booster that cannot
 * do its work must leave its counter alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LevelFixture.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

class Boosters : public LevelWorld {
  protected:
    // The options come by value, so a test can ask for enemies or a group and still gets the
    // booster script switched on.
    void loadWithBoosters(LevelOptions o = {}) {
        o.boosters = true;
        load(o);
        frames(1);  // the booster script finds the fighter and hides its shield picture
    }
};

struct SetterCase {
    const char* name;
    void (BoostersLVL::*setter)();
    std::string_view key;
    // A function and not a stored value, because the flag has to be read again after each call of
    // the setter.
    std::function<bool()> on;  // the effect the setter switches on
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// messages instead of the raw bytes.
void PrintTo(const SetterCase& c, std::ostream* os) {
    *os << c.name;
}

class BoosterSetter : public Boosters, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(BoosterSetter, SpendsOneUnitAndSwitchesOnOnlyWhenOneIsOwned) {
    const SetterCase& c = GetParam();
    loadWithBoosters();
    // std::invoke rather than ->*: GCC's sanitizer reports a null access on the member pointer
    // call.
    std::invoke(c.setter, boosters);
    EXPECT_FALSE(c.on()) << "none owned";
    EXPECT_EQ(store->getInt(c.key), 0);
    // Written after the load, so the setter has to read the counter at the moment it is called and
    // not a copy taken at start.
    store->setInt(c.key, 2);
    std::invoke(c.setter, boosters);
    EXPECT_TRUE(c.on());
    EXPECT_EQ(store->getInt(c.key), 1);
    loadWithBoosters();  // the next scene with boosters starts with every flag off
    EXPECT_FALSE(match().boosters.shieldActive || match().boosters.InvulnerabilityActive ||
                 match().boosters.forceActive || match().boosters.speedActive);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, BoosterSetter,
    ::testing::Values(
        SetterCase{"Shield", &BoostersLVL::SetShield, keys::kShield,
                   [] { return match().boosters.shieldActive; }},
        SetterCase{"Force", &BoostersLVL::SetForce, keys::kForce,
                   [] { return match().boosters.forceActive; }},
        SetterCase{"Speed", &BoostersLVL::SetSpeed, keys::kSpeed,
                   [] { return match().boosters.speedActive; }},
        SetterCase{"Invulnerability", &BoostersLVL::SetInvulnerability, keys::kInvulnerability,
                   [] { return match().boosters.InvulnerabilityActive; }},
        SetterCase{"PowerIsForceAndSpeed", &BoostersLVL::SetPower, keys::kPower,
                   [] { return match().boosters.forceActive && match().boosters.speedActive; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boosters, TheShieldShowsForFiveSecondsOfPlayAndTheTimerStandsWhilePaused) {
    store->setInt(keys::kShield, 1);
    loadWithBoosters();
    EXPECT_FALSE(shield->activeSelf()) << "hidden once found";
    boosters->SetShield();
    EXPECT_TRUE(shield->activeSelf());
    seconds(2);
    // Two of the five seconds are used up. The ten paused seconds must not count, so 2.9 more
    // bring the timer to 4.9 with the shield still up, and the last 0.2 take it to 5.1.
    world.time().timeScale = 0;
    seconds(10);
    EXPECT_TRUE(match().boosters.shieldActive);
    world.time().timeScale = 1;
    seconds(2.9f);
    EXPECT_TRUE(match().boosters.shieldActive);
    EXPECT_TRUE(shield->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(match().boosters.shieldActive);
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(Boosters, InvulnerabilityLastsThirtySeconds) {
    store->setInt(keys::kInvulnerability, 1);
    loadWithBoosters();
    boosters->SetInvulnerability();
    seconds(29.9f);
    EXPECT_TRUE(match().boosters.InvulnerabilityActive);
    seconds(0.2f);
    EXPECT_FALSE(match().boosters.InvulnerabilityActive);
}

struct HealCase {
    int before, after, countAfter;
};

class HealthBooster : public Boosters, public ::testing::WithParamInterface<HealCase> {};

TEST_P(HealthBooster, HealsFiftyAndKeepsTheBoosterWhenCappedAtFull) {
    store->setInt(keys::kHealth, 2);
    loadWithBoosters();
    player->iHealth = GetParam().before;
    boosters->SetHealth();
    EXPECT_EQ(player->iHealth, GetParam().after);
    EXPECT_EQ(store->getInt(keys::kHealth), GetParam().countAfter);
}

// From 40 and 50 the full fifty fits, and the count drops from 2 to 1. From 60 the sum would be
// 110, so health stops at 100 and the count stays 2, as it does for a fighter already at full
// health.
INSTANTIATE_TEST_SUITE_P(Caps, HealthBooster,
                         ::testing::Values(HealCase{40, 90, 1}, HealCase{50, 100, 1},
                                           HealCase{60, 100, 2}, HealCase{100, 100, 2}));

TEST_F(Boosters, TheDeadBoosterTakesFiftyFromTheWatchedEnemyOrKeepsTheUnit) {
    store->setInt(keys::kDead, 2);
    loadWithBoosters();
    enemies[0]->Health = 80;
    boosters->SetDead();
    EXPECT_EQ(enemies[0]->Health, 80) << "nothing is watched before the fight";
    EXPECT_EQ(store->getInt(keys::kDead), 2);
    // Starting the fight is what gives the booster an enemy to strike. The same call as before now
    // takes 80 to 30 and uses a unit.
    level->CloseToStart2();
    boosters->SetDead();
    EXPECT_EQ(enemies[0]->Health, 30);
    EXPECT_EQ(store->getInt(keys::kDead), 1);
}

TEST_F(Boosters, InAGroupTheDeadBoosterStrikesTheFirstLivingEnemy) {
    store->setInt(keys::kDead, 1);
    loadWithBoosters({.enemies = 2, .group = true});
    level->CloseToStart2();  // the switched-off camera watcher still holds the group
    enemies[0]->Health = 0;
    // The group needs frames to notice that its first enemy is dead and move on to the next one,
    // so the strike waits for them.
    frames(3);
    boosters->SetDead();
    EXPECT_EQ(enemies[1]->Health, 50);
    EXPECT_EQ(store->getInt(keys::kDead), 0);
}

TEST_F(Boosters, TwoPlayersFindBothShieldPicturesAndShowBoth) {
    store->setInt(keys::k2PMode, 1);
    store->setInt(keys::kShield, 1);
    match().p1Health = match().p2Health = 100;
    // Drops the lines logged so far, so that the ones read after the load can only come from it.
    eng::Log::takeSinceMark();
    loadWithBoosters();
    ASSERT_TRUE(boosters->shield && boosters->shield2);
    // Two non-null references would also result from finding the same picture twice, hence the
    // comparison.
    EXPECT_NE(boosters->shield.get(), boosters->shield2.get());
    EXPECT_EQ(boosters->Player->name(), "P1Head");
    EXPECT_EQ(boosters->Player2->name(), "P2Head");
    auto lines = eng::Log::takeSinceMark();
    for (const char* line : {"F1", "F2", "F3", "F4"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // The store holds a single unit, and it has to cover both players' shields.
    boosters->SetShield();
    EXPECT_TRUE(boosters->shield->activeSelf());
    EXPECT_TRUE(boosters->shield2->activeSelf());
    seconds(5.1f);
    EXPECT_FALSE(boosters->shield->activeSelf());
    EXPECT_FALSE(boosters->shield2->activeSelf());
}

}  // namespace
}  // namespace hf::test
