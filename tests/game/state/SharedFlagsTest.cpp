/*
 * Checks the table that links the flag names used by automation to fields of one process-wide
 * match state. The tests walk its rows, change the fields directly or through eng::Flags, and
 * compare them with each row's initial value. A row's role decides whether a match start clears it
 * and which of the shared questions it answers. Because the state is global, the flags are reset
 * around each test, and names are registered before they are looked up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Flags.hpp"
#include "engine/World.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/state/LaunchOptions.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

// Every name automation scripts and tests have reached the flags by; none may go or change.
const std::set<std::string> kStartFlags = {"UIPlayMode.isStart",     "InvUIMenu.isStart",
                                           "InvModeUIMenu.isStart",  "Zom2PModeUI.isStart",
                                           "DeffenceModeUI.isStart", "BonusMenu.isStart",
                                           "MPModeUI.isStart",       "FriendDuelScreen.isStart"};
// The spellings are the lookup keys themselves, CounDown2PGame and CountDounBonus included, so a
// tidier spelling here would no longer match the table.
const std::set<std::string> kFightFlags = {
    "CountDown.Fight",        "CounDown2PGame.Fight",    "CountDownDeff.Fight",
    "CountDownInvMode.Fight", "CountDownZombie2P.Fight", "CountDownInv.Fight",
    "CountDounBonus.Fight",   "MPCountDown.Fight",       "CountDownFriend.Fight"};
// These keep their values through a match start. The part before the dot does not tell the role:
// UIPlayMode.isWin is kept, while UIPlayMode.isStart is a start flag.
const std::set<std::string> kKeptFlags = {"UIPlayMode.isWin",
                                          "FriendDuelScreen.isTime",
                                          "FriendDuelScreen.isEnd",
                                          "UIPlayMode.SetWeapon",
                                          "BoostersLVL.shieldActive",
                                          "BoostersLVL.InvulnerabilityActive",
                                          "BoostersLVL.forceActive",
                                          "BoostersLVL.speedActive",
                                          "WeaponLVL.isActive",
                                          "WinLose.aiCount",
                                          "InvUIMenu.isTime",
                                          "InvModeUIMenu.SetWeapon",
                                          "InvModeUIMenu.CountAIDes",
                                          "Zom2PModeUI.isTime",
                                          "Zom2PModeUI.CountAIDes",
                                          "DeffenceModeUI.SetWeapon",
                                          "BonusMenu.isTime",
                                          "BonusMenu.isTimeEnd",
                                          "BonusMenu.SetWeapon",
                                          "BonusMenu.CoinWin",
                                          "MPModeUI.Win",
                                          "MPModeUI.nameB",
                                          "SpawnAI.isSpawn",
                                          "Spawner.PlayerCount",
                                          "DeffObj.HealthS",
                                          "P1.Health",
                                          "P2.Health",
                                          "kick.isKick",
                                          "kick.speed",
                                          "GunSound.isShoot",
                                          "NoMoney.isNoMoney",
                                          "BTNSkinRESET.IsReset",
                                          "RGBGradient.c",
                                          "SplashStartSceneScreen.loadScene",
                                          "SplashStartSceneScreen.startTimer",
                                          "SplashStartSceneScreen.startTimer2"};

// A value other than the row's initial one, written straight into the field.
void raise(const MatchFlag& flag) {
    std::visit(
        [](auto field) {
            // The accessor returns a reference into the match state; without the & the assignments
            // below would change a copy.
            auto& value = field(match());
            using T = std::remove_reference_t<decltype(value)>;
            // The branches are chosen at compile time because each assignment is valid for its own
            // type only. The values must differ from the initial ones in the table: a bool row
            // starting at true or an int row starting at 37 would look untouched after this call.
            if constexpr (std::is_same_v<T, bool>)
                value = true;
            else if constexpr (std::is_same_v<T, int>)
                value = 37;
            else if constexpr (std::is_same_v<T, std::string>)
                value = "Menu";
            else
                value = eng::Color{0.5f, 0.25f, 1, 1};
        },
        flag.field);
}

// The initial value is fetched by the field's own type, so a row must store it as exactly that
// type; an int field with a bool initial would throw std::bad_variant_access instead of comparing.
bool atInitial(const MatchFlag& flag) {
    return std::visit(
        [&](auto field) {
            auto& value = field(match());
            return value == std::get<std::remove_reference_t<decltype(value)>>(flag.initial);
        },
        flag.field);
}

class SharedFlags : public ::testing::Test {
  protected:
    // The reset before a test guards against what other code in the process left behind, the one
    // after it keeps raised flags from leaking out. Neither touches the process section of the
    // match state.
    void SetUp() override { resetSharedFlags(); }
    void TearDown() override { resetSharedFlags(); }
};

TEST_F(SharedFlags, TheTableHoldsEveryNameOnceInItsRole) {
    std::set<std::string> seen;
    for (const MatchFlag& flag : matchFlags()) {
        std::string name(flag.name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second) << "listed twice";
        const std::set<std::string>& expected = flag.role == FlagRole::Start   ? kStartFlags
                                                : flag.role == FlagRole::Fight ? kFightFlags
                                                                               : kKeptFlags;
        EXPECT_TRUE(expected.count(name)) << "unknown name or wrong role";
    }
    // Each name was found in the set of its role and none came twice, so equal totals mean that no
    // expected name is missing. This relies on the three sets having no name in common.
    EXPECT_EQ(seen.size(), kStartFlags.size() + kFightFlags.size() + kKeptFlags.size());
}

// Through the automation names: each flag takes a value, reads it back, and a reset puts the
// initial value back.
TEST_F(SharedFlags, EveryRegisteredFlagRoundTripsAndResets) {
    registerSharedFlags();
    for (const MatchFlag& flag : matchFlags()) {
        std::string name(flag.name);
        SCOPED_TRACE(name);
        ASSERT_TRUE(eng::Flags::has(name));
        // Kept as text, so that one comparison after the reset serves fields of every type.
        const std::string initial = *eng::Flags::get(name);
        EXPECT_TRUE(atInitial(flag)) << "a fresh state starts at the table's value";
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(field(match()))>;
                if constexpr (std::is_same_v<T, bool>) {
                    EXPECT_TRUE(eng::Flags::set(name, "true"));
                    EXPECT_TRUE(field(match()));
                    // A text that does not parse is refused. The check after the visit then shows
                    // that the refusal did not put the initial value back.
                    EXPECT_FALSE(eng::Flags::set(name, "maybe"));
                } else if constexpr (std::is_same_v<T, int>) {
                    EXPECT_TRUE(eng::Flags::set(name, "37"));
                    EXPECT_EQ(field(match()), 37);
                    EXPECT_FALSE(eng::Flags::set(name, "lots"));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    EXPECT_TRUE(eng::Flags::set(name, "Menu"));
                    EXPECT_EQ(field(match()), "Menu");
                } else {
                    EXPECT_FALSE(eng::Flags::set(name, "1,1,1,1")) << "shown, not set";
                    // Since the name cannot set a colour, the field is written directly, and only
                    // the reading side is tested, with three decimals for each part.
                    field(match()) = eng::Color{0.5f, 0.25f, 1, 1};
                    EXPECT_EQ(*eng::Flags::get(name), "0.500,0.250,1.000,1.000");
                }
            },
            flag.field);
        EXPECT_NE(*eng::Flags::get(name), initial);
        resetSharedFlags();
        EXPECT_EQ(*eng::Flags::get(name), initial);
        EXPECT_TRUE(atInitial(flag));
    }
    // The loop compares the table with itself; these literals also fix what the initial values are
    // and how they read as text.
    EXPECT_EQ(*eng::Flags::get("RGBGradient.c"), "0.000,0.000,0.000,0.000");
    EXPECT_EQ(*eng::Flags::get("SplashStartSceneScreen.loadScene"), "");
}

TEST_F(SharedFlags, MatchStartClearsTheStartAndFightFlagsOnlyAndRestoresTime) {
    eng::World world;
    world.time().timeScale = 0;
    // Every flag is raised first, otherwise a flag that was never cleared would look the same as a
    // cleared one.
    for (const MatchFlag& flag : matchFlags()) raise(flag);
    clearMatchStart(world);
    for (const MatchFlag& flag : matchFlags()) {
        SCOPED_TRACE(std::string(flag.name));
        // Checks both directions at once: start and fight flags must be back at their initial
        // value, and kept ones must still hold the raised one.
        EXPECT_EQ(atInitial(flag), flag.role != FlagRole::Kept)
            << "each controller clears its own state itself";
    }
    EXPECT_EQ(world.time().timeScale, 1);
}

// The three questions the scripts ask of the start and fight flags, each raised alone.
TEST_F(SharedFlags, EachStartAndFightFlagAnswersItsQuestions) {
    // The other four fight flags, such as MPCountDown.Fight and CountDounBonus.Fight, count as a
    // fight but not as one against enemies.
    const std::set<std::string> enemyFights = {"CountDown.Fight", "CounDown2PGame.Fight",
                                               "CountDownDeff.Fight", "CountDownInvMode.Fight",
                                               "CountDownZombie2P.Fight"};
    EXPECT_FALSE(anyFightOn());
    EXPECT_FALSE(anyEnemyFight());
    EXPECT_FALSE(anyControllerStarted());
    for (const MatchFlag& flag : matchFlags()) {
        if (flag.role == FlagRole::Kept) continue;
        std::string name(flag.name);
        SCOPED_TRACE(name);
        // Without a reset in each round, a flag raised earlier would go on answering for the
        // current one.
        resetSharedFlags();
        raise(flag);
        EXPECT_EQ(anyControllerStarted(), flag.role == FlagRole::Start);
        EXPECT_EQ(anyFightOn(), flag.role == FlagRole::Fight);
        EXPECT_EQ(anyEnemyFight(), enemyFights.count(name) == 1);
    }
}

// The flags' own reset is for a match restarted inside a test; the match state's reset is the
// fresh process, the process section (launch options, end-of-fight routines, ...) included.
TEST_F(SharedFlags, AMatchStateResetClearsTheProcessSectionWithTheFlags) {
    launchOptions().developer = true;
    // The routine does nothing, as only its being registered is tested.
    setFightEndRoutine(FightEndMode::Zombie, [](eng::World&) {});
    match().process.reportedTwoPlayerMode = 3;
    resetSharedFlags();
    EXPECT_TRUE(launchOptions().developer);
    EXPECT_TRUE(hasFightEndRoutine(FightEndMode::Zombie));

    // Raised again because the reset above has already put the flags back, and the check after
    // resetMatchState would otherwise prove nothing.
    for (const MatchFlag& flag : matchFlags()) raise(flag);
    resetMatchState();
    for (const MatchFlag& flag : matchFlags()) EXPECT_TRUE(atInitial(flag)) << flag.name;
    EXPECT_FALSE(launchOptions().developer);
    EXPECT_FALSE(hasFightEndRoutine(FightEndMode::Zombie));
    EXPECT_FALSE(match().process.reportedTwoPlayerMode);
}

TEST_F(SharedFlags, FightFlagsAreIndexedByTheirCountIn) {
    registerSharedFlags();
    // Written by name and read by kind, which shows that both reach the same field. The name alone
    // does not give the kind away: CountDownInvMode.Fight belongs to CountdownKind::Zombie. The
    // last check makes sure that a third kind was not set along with these two.
    EXPECT_TRUE(eng::Flags::set("CountDownInvMode.Fight", "true"));
    EXPECT_TRUE(match().fightOf(CountdownKind::Zombie));
    EXPECT_TRUE(eng::Flags::set("MPCountDown.Fight", "true"));
    EXPECT_TRUE(match().fightOf(CountdownKind::Online));
    EXPECT_FALSE(match().fightOf(CountdownKind::Campaign));
}

}  // namespace
}  // namespace hf
