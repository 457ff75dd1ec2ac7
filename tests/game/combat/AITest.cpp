/*
 * Runs the enemy's AI in a small physics world and checks whom it chases, when it may move, how it
 * pauses near its target and how it reacts when it or its target is gone. The fixture's build
 * makes the scene; most tests then raise a count-in flag, step frames and read the head's velocity
 * to see whether a push arrived. The two-player key must be stored before build, because the
 * target is already chosen once the scene has loaded.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/modes/defence/CountDownDeff.hpp"
#include "game/modes/zombies/CountDownInvMode.hpp"
#include "game/modes/zombies/CountDownZombie2P.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

// An enemy whose head floats (no gravity) at x = 0, and targets far to its right: the player's
// head at x = 8, the two duel heads and the defended object.
class EnemySteering : public CombatWorld {
  protected:
    // Filled in by build and valid only for the scene it made last; the world owns the objects.
    eng::GameObject *enemy = nullptr, *head = nullptr;
    AI* ai = nullptr;

    // All four targets share targetX but differ in height. Only PlayerHead is level with the
    // enemy's head, at y = 1, so a chase after it is purely horizontal.
    void build(std::string_view scene, float targetX = 8) {
        loadScene(scene, [this, targetX](eng::World& w) {
            auto target = [&](const char* name, std::string_view tag, float y) {
                eng::GameObject& o = w.create(name);
                o.setTag(std::string(tag));
                o.setPosition({targetX, y});
            };
            target("PlayerHead", tags::kPlayer, 1);
            target(names::kP1Head.data(), tags::kPlayerBody, 2);
            target(names::kP2Head.data(), tags::kPlayerBody, 3);
            target("Crystal", tags::kDefObj, 4);
            enemy = &w.create("Enemy");
            enemy->addComponent<EnemyHealth>();
            head = &w.create("Head", enemy);
            head->setPosition({0, 1});
            head->addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
            head->addComponent<eng::Collider>(eng::ColliderDef::circle(0.3f));
            ai = &enemy->addComponent<AI>();
            ai->_head = head;
            ai->speed = 5;
        });
    }
    float headSpeed() const { return head->getComponent<eng::Rigidbody>()->velocity().length(); }
};

struct TargetCase {
    const char* name;
    std::string_view scene;
    int twoPlayerKey;
    std::vector<std::string> targets;  // acceptable target names
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TargetCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface rather than TestWithParam because EnemySteering already derives from
// testing::Test, and a second Test base would be ambiguous.
class TargetChoice : public EnemySteering, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetChoice, BySceneAndMode) {
    const TargetCase& c = GetParam();
    store->setInt(keys::k2PMode, c.twoPlayerKey);
    build(c.scene);
    ASSERT_TRUE(ai->player);
    EXPECT_NE(std::find(c.targets.begin(), c.targets.end(), ai->player->name()), c.targets.end())
        << ai->player->name();
    // Either head is acceptable here, so the drawn side is checked against the head really taken.
    // Defence is left out since its target is the Crystal even with the key at 1.
    if (c.twoPlayerKey == 1 && c.scene != scenes::kDefence) {
        EXPECT_EQ(ai->player->name(), ai->j == 1 ? "P2Head" : "P1Head");
    }
}

INSTANTIATE_TEST_SUITE_P(
    AI, TargetChoice,
    ::testing::Values(TargetCase{"OnePlayerChasesThePlayer", "LVL_4", 0, {"PlayerHead"}},
                      TargetCase{"ZombiesChaseThePlayer", scenes::kZombie, 0, {"PlayerHead"}},
                      TargetCase{
                          "DefenceChasesTheDefendedObject", scenes::kDefence, 0, {"Crystal"}},
                      TargetCase{"DefenceIgnoresTheTwoPlayerKey", scenes::kDefence, 1, {"Crystal"}},
                      TargetCase{"TwoPlayersChaseEitherHead", "LVL_4", 1, {"P1Head", "P2Head"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemySteering, TwoPlayerEnemiesSpreadOverBothFighters) {
    store->setInt(keys::k2PMode, 1);
    build("LVL_4");
    int second = 0;
    for (int k = 0; k < 40; ++k) {
        ai->player = {};
        frames(1);  // an empty target is chosen anew, drawing a side again
        ASSERT_TRUE(ai->player);
        second += ai->j;
    }
    // Wide bounds, 6 to 34 out of 40, reject a draw that nearly always lands on one side without
    // demanding an even split.
    EXPECT_GT(second, 5);
    EXPECT_LT(second, 35);
}

TEST_F(EnemySteering, StandsStillUntilTheCountInEnds) {
    build("LVL_4");
    match().fightOf(CountdownKind::Campaign2P) = true;  // not this mode's count-in
    match().fightOf(CountdownKind::Zombie2P) = true;
    frames(60);
    EXPECT_EQ(headSpeed(), 0);
    match().fightOf(CountdownKind::Campaign) = true;
    frames(10);
    EXPECT_GT(head->getComponent<eng::Rigidbody>()->velocity().x, 0.1f) << "towards the player";
    EXPECT_NEAR(head->getComponent<eng::Rigidbody>()->velocity().y, 0, 0.01f);
}

TEST_F(EnemySteering, TwoPlayerCountInsMoveEnemiesOnlyWhenPlayedByTwo) {
    store->setInt(keys::k2PMode, 1);
    build("LVL_4");
    // The one-player count-in stays down, so the movement can come only from this flag.
    match().fightOf(CountdownKind::Campaign2P) = true;
    frames(10);
    EXPECT_GT(headSpeed(), 0.1f);
}

TEST_F(EnemySteering, EachOneOfTheModeCountInsOpensTheChase) {
    for (bool* flag :
         {&match().fightOf(CountdownKind::Campaign), &match().fightOf(CountdownKind::Zombie),
          &match().fightOf(CountdownKind::Defence)}) {
        // Clears the flag of the previous round, so each one is tested alone. The pointers in the
        // list were taken earlier, so the reset has to clear the state in place.
        resetSharedFlags();
        build("LVL_4");
        *flag = true;
        frames(5);
        EXPECT_GT(headSpeed(), 0.01f);
    }
}

TEST_F(EnemySteering, PausesTwoSecondsAfterClosingInAndResumesOnlyWhenFar) {
    build("LVL_4", 2);  // the player's head is 2 away: close enough to pause at once
    match().fightOf(CountdownKind::Campaign) = true;
    frames(1);
    EXPECT_TRUE(ai->isKick);
    frames(3);  // the push of the first frame acts in the next physics step
    // With gravity off and the old push spent, any speed measured later must come from a new
    // force.
    head->getComponent<eng::Rigidbody>()->setVelocity({});
    frames(150);  // 2.5 s: pauses end while still close, and start again at once
    EXPECT_TRUE(ai->isKick);
    EXPECT_LT(headSpeed(), 1e-4f) << "no force while close";

    world.find("PlayerHead")->setPosition({8, 1});  // the target got away
    ai->i = 0;
    // At 60 frames a second, 119 frames are about 1.98 s and the next 3 reach 2.03 s, so the pause
    // has to end inside that narrow window, although the target is far away throughout.
    frames(119);  // just under 2 s of the new pause
    EXPECT_TRUE(ai->isKick);
    EXPECT_LT(headSpeed(), 1e-4f);
    frames(3);
    EXPECT_FALSE(ai->isKick);
    frames(2);
    EXPECT_GT(headSpeed(), 0.01f) << "chasing again";
}

TEST_F(EnemySteering, ADeadEnemyStopsPushingOnTheNextFrame) {
    build("LVL_4");
    match().fightOf(CountdownKind::Campaign) = true;
    frames(5);
    enemy->getComponent<EnemyHealth>()->Health = 0;
    frames(1);  // may still carry the push of the last living frame into this step
    eng::Vec2 v = head->getComponent<eng::Rigidbody>()->velocity();
    frames(20);
    // Compares with the earlier velocity instead of zero, because a head without gravity goes on
    // drifting after the pushes stop.
    EXPECT_NEAR((head->getComponent<eng::Rigidbody>()->velocity() - v).length(), 0, 1e-4f);
}

TEST_F(EnemySteering, ChoosesANewTargetWhenItsTargetIsDestroyed) {
    build("LVL_4");
    world.destroy(world.find("PlayerHead"));
    frames(1);
    // The duel heads and the Crystal still exist, yet none is taken as a substitute in a
    // one-player level. The newcomer matches by its tag, not its name.
    EXPECT_FALSE(ai->player);
    eng::GameObject& fresh = world.create("NewPlayerHead");
    fresh.setTag(std::string(tags::kPlayer));
    frames(1);
    EXPECT_EQ(ai->player.get(), &fresh);
}

}  // namespace
}  // namespace hf::test
