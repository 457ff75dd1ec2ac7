/*
 * Checks how a Stick deals its damage: when its contact with an enemy limb ends, and depending on
 * the open fight flag and the victim's health. The first test lets the physics swing a club into a
 * limb and out again, counting touches with a TouchLog. The second skips the physics and hands the
 * Stick an ended contact directly, so that each row varies just the fight, the victim and the
 * starting health.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/arena/weapons/Stick.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

enum class Fight { None, Level, Defence, Zombies };

// Writes all three flags on each call, so a row of the table can't inherit the fight opened by the
// row before it; None closes all three.
void startFight(Fight fight) {
    match().level.isStart = fight == Fight::Level;
    match().defence.isStart = fight == Fight::Defence;
    match().zombie.isStart = fight == Fight::Zombies;
}

// A club swung into a floating enemy limb and pulled back: nothing while it touches, 10 when it
// leaves, and no more afterwards.
TEST_F(WeaponWorld, AStickTakesItsDamageOnceWhenItLeavesAnEnemyLimb) {
    eng::GameObject *club = nullptr, *limb = nullptr;
    loadScene(kLevel, [&](eng::World& w) {
        limb = &victimLimb(w, Victim::Enemy, {1, 0});
        club = &w.create("Club");
        club->addComponent<eng::Rigidbody>(
            eng::RigidbodyDef{.gravityScale = 0, .velocity = {4, 0}});
        club->addComponent<eng::Collider>(eng::ColliderDef::box({0.6f, 0.1f}));
        club->addComponent<Stick>().dmg = 10;
        club->addComponent<TouchLog>();
    });
    startFight(Fight::Level);
    int& health = healthOf(*limb, Victim::Enemy);
    auto& touches = *club->getComponent<TouchLog>();
    auto* body = club->getComponent<eng::Rigidbody>();
    // Stops at the first ended contact, or after 60 frames if the club never gets away. The club
    // is turned back only once it touches, so the health check runs while the contact is still
    // open.
    for (int k = 0; k < 60 && touches.ended == 0; ++k) {
        frames(1);
        if (touches.begun > 0 && touches.ended == 0) {
            EXPECT_EQ(health, 100) << "still touching";
            body->setVelocity({-4, 0});
        }
    }
    ASSERT_EQ(touches.ended, 1) << "the swing never left the limb";
    EXPECT_EQ(health, 90);
    seconds(1);
    EXPECT_EQ(touches.begun, 1);
    EXPECT_EQ(health, 90);
}

// Only a started level, defence or zombie fight counts (zombie survival offers its melee weapons
// too), only an enemy limb, and only a living enemy.
TEST_F(WeaponWorld, AStickHurtsOnlyALivingEnemyInAStartedFight) {
    struct Row {
        Fight fight;
        Victim who;
        int start, after;
    };
    for (Row r :
         {Row{Fight::Level, Victim::Enemy, 100, 90}, Row{Fight::Defence, Victim::Enemy, 100, 90},
          Row{Fight::Zombies, Victim::Enemy, 100, 90}, Row{Fight::None, Victim::Enemy, 100, 100},
          Row{Fight::Level, Victim::Enemy, 0, 0}, Row{Fight::Level, Victim::Enemy, 4, -6},
          Row{Fight::Level, Victim::OnePlayer, 100, 100}}) {
        SCOPED_TRACE("fight " + std::to_string(int(r.fight)) + " victim " +
                     std::to_string(int(r.who)) + " at " + std::to_string(r.start));
        eng::GameObject *club = nullptr, *limb = nullptr;
        loadScene(kLevel, [&](eng::World& w) {
            limb = &victimLimb(w, r.who, {1, 0});
            club = &w.create("Club");
            club->addComponent<eng::Collider>(eng::ColliderDef::box({0.6f, 0.1f}));
            club->addComponent<Stick>().dmg = 10;
        });
        startFight(r.fight);
        int& health = healthOf(*limb, r.who);
        // Set after the scene is built, so the blow meets exactly this number. The result isn't
        // clamped: 4 less 10 gives -6, while an enemy already at 0 stays at 0.
        health = r.start;
        eng::Collision end = contact(*club, *limb, {});
        // The contact is handed over with no points, so the damage must not depend on where the
        // two touched.
        end.pointCount = 0;
        club->getComponent<Stick>()->onContactEnded(end);
        EXPECT_EQ(health, r.after);
    }
}

}  // namespace
}  // namespace hf::test
