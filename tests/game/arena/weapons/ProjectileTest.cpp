/*
 * Fires arrows and egg shots in a loaded scene and follows them until they stick, break, fly on or
 * are removed. Each test loads its scene first, then shoots and steps frames, often one at a time
 * so that the step of the first touch or of the removal can be caught. Shots that may be removed
 * are held by an ObjectRef, which tests false once its object is gone. Several tests switch
 * gravity off so that only the flight itself decides the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponFixture.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/arena/ArenaBounds.hpp"

namespace hf::test {
namespace {

using content::weapons::kArrow;
using content::weapons::kEggShot;

// Shot for real at a floating enemy limb: one hit, then the arrow rides in the limb wherever the
// limb goes, and is removed five seconds after it landed.
TEST_F(WeaponWorld, AnArrowTakesEightOnceThenHangsInTheEnemyLimbForFiveSeconds) {
    eng::GameObject* limb = nullptr;
    loadScene(kLevel, [&](eng::World& w) { limb = &victimLimb(w, Victim::Enemy, {1.5f, 0}); });
    int& health = healthOf(*limb, Victim::Enemy);
    eng::ObjectRef arrow = &shoot(kArrow, {0, 0});
    Projectile& shot = flight(*arrow);
    // Here isActive means that the shot has landed, not that it is flying, so the loop runs until
    // the hit or for 60 frames at most.
    for (int k = 0; k < 60 && !shot.isActive; ++k) frames(1);
    ASSERT_TRUE(shot.isActive) << "the arrow never landed";
    EXPECT_EQ(health, 100 - 8);
    EXPECT_EQ(arrow->parent(), limb);
    // With its collider off and its body out of the simulation, the arrow can neither hit again
    // nor be moved by physics, so its place comes from its parent limb.
    EXPECT_FALSE(shot.cp->enabled());
    EXPECT_FALSE(shot.rb->simulated());

    // The landing place is kept in the limb's own coordinates. Turned back into world coordinates
    // after the limb has moved and spun, it tells where an arrow fixed to the limb must be.
    const eng::Vec2 inLimb = limb->inverseTransformPoint(arrow->position());
    const eng::Vec2 start = arrow->position();
    auto* body = limb->getComponent<eng::Rigidbody>();
    // Two units a second for one second, with a quarter turn on top, moves the arrow far enough to
    // tell a carried arrow from one left hanging in the air.
    body->setVelocity({0, 2});
    body->setAngularVelocity(90);
    seconds(1);
    const eng::Vec2 expected = limb->transformPoint(inLimb);
    EXPECT_NEAR(arrow->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(arrow->position().y, expected.y, 1e-3f);
    EXPECT_GT((arrow->position() - start).length(), 1.5f) << "the limb carried it";
    EXPECT_EQ(health, 100 - 8) << "a stuck arrow hits no more";

    // The second spent riding counts too: 1 + 3.9 = 4.9 s, and 0.2 more makes 5.1 s, one reading
    // on each side of the five second limit.
    seconds(3.9f);
    EXPECT_TRUE(arrow) << "4.9 s after landing";
    seconds(0.2f);
    EXPECT_FALSE(arrow) << "5.1 s after landing";
}

// PlayerHead is built like PlayerBody and differs only in the tag its limb carries.
enum class Target { LivingEnemy, DeadEnemy, PlayerBody, PlayerHead, Wall };
// Stuck means landed and made a child of the target, Gone means removed at the touch, and FliesOn
// means still in flight 0.3 s later.
enum class Outcome { Stuck, Gone, FliesOn };

// Each shot fired at each kind of thing it can meet. The damage and the end of the flight come in
// the very step of the first touch; a shot that flies on is still flying a while later.
TEST_F(WeaponWorld, WhatAShotDoesDependsOnWhatItTouches) {
    struct Row {
        std::string_view shot;
        Target target;
        int damage;
        Outcome outcome;
    };
    const Row rows[] = {
        {kArrow, Target::LivingEnemy, 8, Outcome::Stuck},
        {kArrow, Target::DeadEnemy, 0, Outcome::FliesOn},
        {kArrow, Target::PlayerBody, 0, Outcome::FliesOn},
        {kArrow, Target::PlayerHead, 0, Outcome::FliesOn},
        {kArrow, Target::Wall, 0, Outcome::Stuck},
        {kEggShot, Target::LivingEnemy, 15, Outcome::Gone},
        {kEggShot, Target::DeadEnemy, 0, Outcome::FliesOn},
        {kEggShot, Target::PlayerBody, 0, Outcome::FliesOn},
        {kEggShot, Target::PlayerHead, 0, Outcome::FliesOn},
        {kEggShot, Target::Wall, 0, Outcome::Gone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.shot) + " at target " + std::to_string(int(r.target)));
        eng::GameObject* target = nullptr;
        // A wall gets a victim kind here as well, but it is never used, since a wall has no limb
        // and no health.
        const Victim who = r.target == Target::LivingEnemy || r.target == Target::DeadEnemy
                               ? Victim::Enemy
                               : Victim::OnePlayer;
        loadScene(kLevel, [&](eng::World& w) {
            target =
                r.target == Target::Wall ? &wall(w, {1.5f, 0}) : &victimLimb(w, who, {1.5f, 0});
            if (r.target == Target::PlayerHead) target->setTag(std::string(tags::kPlayer));
            target->addComponent<TouchLog>();
        });
        // Null stands for a target without health, and each later use of the pointer is kept from
        // running for a wall.
        int* health = r.target == Target::Wall ? nullptr : &healthOf(*target, who);
        if (r.target == Target::DeadEnemy) {
            *health = 0;
            frames(3);  // the enemy falls apart and keeps its limbs' tags
            ASSERT_LE(*health, 0);
        }
        // Read after the frames in which the enemy falls apart, so the damage is measured from
        // whatever health is left then, which need not be exactly 0.
        const int before = health ? *health : 0;
        auto& touches = *target->getComponent<TouchLog>();
        eng::ObjectRef shot = &shoot(r.shot, {0, 0});
        // Stops in the frame of the first touch, so the health and the outcome are read before
        // anything later can change them.
        for (int k = 0; k < 60 && touches.begun == 0; ++k) frames(1);
        ASSERT_GT(touches.begun, 0) << "the shot never got there";
        if (health) {
            EXPECT_EQ(*health, before - r.damage);
        }
        switch (r.outcome) {
            case Outcome::Gone:
                EXPECT_FALSE(shot) << "broken in the step it touched";
                break;
            case Outcome::Stuck:
                ASSERT_TRUE(shot);
                EXPECT_TRUE(flight(*shot).isActive);
                EXPECT_EQ(shot->parent(), target);
                break;
            case Outcome::FliesOn:
                seconds(0.3f);
                EXPECT_TRUE(inFlight(shot));
                break;
        }
        // Asked a second time because a shot that flies on has had another 0.3 s in which it could
        // have hurt the target.
        if (health) {
            EXPECT_EQ(*health, before - r.damage) << "only the first touch counts";
        }
    }
}

// Without the limit a shot that touches nothing would be simulated for as long as the scene runs.
TEST_F(WeaponWorld, AShotThatTouchesNothingIsRemovedAfterTenSecondsOfFlight) {
    for (std::string_view name : {kArrow, kEggShot}) {
        SCOPED_TRACE(std::string(name));
        loadScene(kLevel, [](eng::World&) {});
        // Without gravity the shot keeps a straight course, so its distance along x shows how long
        // it has been flying.
        world.physics().setGravity({0, 0});
        eng::ObjectRef shot = &shoot(name, {0, 0});
        seconds(9.9f);
        EXPECT_TRUE(inFlight(shot));
        EXPECT_GT(shot->position().x, 50) << "it flew all that time";
        seconds(0.2f);
        EXPECT_FALSE(shot);
    }
}

TEST_F(WeaponWorld, AShotIsRemovedInTheFrameItLeavesTheArena) {
    for (std::string_view name : {kArrow, kEggShot}) {
        SCOPED_TRACE(std::string(name));
        ArenaBounds* bounds = nullptr;
        loadScene(kLevel, [&](eng::World& w) {
            bounds = &w.create("Arena").addComponent<ArenaBounds>();
            // The shot starts in the middle of a square ten units wide, so it has five units to
            // fly before it leaves.
            bounds->min = {-5, -5};
            bounds->max = {5, 5};
        });
        world.physics().setGravity({0, 0});
        eng::ObjectRef shot = &shoot(name, {0, 0});
        int k = 0;
        for (; k < 120 && shot; ++k) {
            frames(1);
            // The shot may have been removed during the frame just stepped, so the reference is
            // tested again before its position is read. No frame may end with the shot still there
            // and outside.
            if (shot) {
                ASSERT_TRUE(bounds->contains(shot->position()))
                    << "still there outside the arena after frame " << k;
            }
        }
        EXPECT_FALSE(shot);
        // A shot removed at once would pass the checks above, so it must have lasted more than ten
        // frames.
        EXPECT_GT(k, 10) << "it flew inside the arena first";
    }
}

// In flight a shot points where it goes, so a lobbed arrow noses down as it falls.
TEST_F(WeaponWorld, AShotInFlightFacesAlongItsVelocity) {
    loadScene(kLevel, [](eng::World&) {});
    eng::GameObject& arrow = shoot(kArrow, {0, 0}, 45);
    // Gravity is left on in this test and has already bent the path a little by now, hence the
    // wide margin of 5 degrees.
    seconds(0.1f);
    eng::Vec2 v0 = flight(arrow).rb->velocity();
    EXPECT_NEAR(std::atan2(v0.y, v0.x) * eng::kRadToDeg, 45, 5) << "it left along its heading";
    seconds(2);
    eng::Vec2 v = flight(arrow).rb->velocity();
    // The arrow was shot upwards at 45 degrees, so only a falling one shows that its rotation has
    // followed the velocity. Equal speeds right and down, for example, would ask for -45 degrees.
    ASSERT_LT(v.y, 0) << "falling by now";
    EXPECT_NEAR(arrow.rotation(), std::atan2(v.y, v.x) * eng::kRadToDeg, 0.5f);
}

}  // namespace
}  // namespace hf::test
