#include <gtest/gtest.h>

#include "PhysicsScene.hpp"
#include "engine/Log.hpp"

namespace eng::test {
namespace {

// A bob hanging from a kinematic post by a hinge at the post's centre.
class Hinges : public PhysicsScene {
  protected:
    GameObject* post = nullptr;
    GameObject* bob = nullptr;
    HingeJoint* hinge = nullptr;

    void build(const HingeDef& extra = {}) {
        RigidbodyDef fixed;
        fixed.type = BodyType::Kinematic;
        post = &body("post", {0, 6}, ColliderDef::box({0.2f, 0.2f}), fixed);
        bob = &body("bob", {0, 5}, ColliderDef::box({0.2f, 2}), RigidbodyDef{.mass = 1});
        HingeDef def = extra;
        def.connected = post;
        def.anchor = {0, 1};  // the bob's top, at the post
        hinge = &bob->addComponent<HingeJoint>(def);
    }
    // Turns the bob about the hinge fast enough to go over the top (its centre is 1 m below).
    void swing() {
        rb(*bob).setAngularVelocity(400);
        rb(*bob).setVelocity({400 * kDegToRad, 0});
    }
};

TEST_F(Hinges, SwitchedOffTheBodiesPartAndSwitchedOnTheyAreHeldAgain) {
    build();
    ASSERT_TRUE(hinge->isJoined());
    frames(30);
    EXPECT_LT(hinge->anchorSeparation(), 0.01f);
    // Holding 1 kg against gravity.
    EXPECT_NEAR(hinge->reactionForce().length(), 9.81f, 0.2f);

    hinge->setEnabled(false);
    EXPECT_FALSE(hinge->isJoined());
    frames(30);
    float apart = hinge->anchorSeparation();
    EXPECT_GT(apart, 1.0f) << "the bob falls away";
    EXPECT_FLOAT_EQ(hinge->reactionForce().length(), 0);

    hinge->setEnabled(true);
    ASSERT_TRUE(hinge->isJoined());
    frames(120);
    EXPECT_LT(hinge->anchorSeparation(), 0.02f) << "pulled back to the post from " << apart;
}

TEST_F(Hinges, LimitsHoldTheSwingAndCanBeSwitchedOffAtRunTime) {
    HingeDef def;
    def.useLimits = true;
    def.lowerAngle = -20;
    def.upperAngle = 20;
    build(def);
    swing();
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        widest = std::max(widest, std::abs(hinge->angle()));
    }
    EXPECT_LT(widest, 22.0f);
    EXPECT_GT(widest, 15.0f) << "the swing did reach the limit";

    hinge->setLimitsEnabled(false);
    swing();
    widest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        widest = std::max(widest, std::abs(hinge->angle()));
    }
    EXPECT_GT(widest, 60.0f);
}

TEST_F(Hinges, AMotorTurnsTheJointAtItsSpeed) {
    HingeDef def;
    def.useMotor = true;
    def.motorSpeed = 90;
    def.maxMotorTorque = 1000;
    build(def);
    steps(25);
    // The joint turns the post relative to the bob; the post is held, so the bob turns back.
    EXPECT_NEAR(hinge->angularSpeed(), 90, 1.0f);
    EXPECT_NEAR(hinge->angle(), 45, 3.0f);
    EXPECT_NEAR(bob->rotation(), -45, 3.0f);
}

TEST_F(Hinges, AHingeWithoutABodyIsRefusedWithALogLine) {
    Log::clear();
    GameObject& loose = world.create("loose");
    HingeJoint& h = loose.addComponent<HingeJoint>();
    EXPECT_FALSE(h.isJoined());
    EXPECT_TRUE(Log::contains("HingeJoint on 'loose' is not joined: this object has no Rigidbody"));
}

TEST_F(Hinges, DestroyingTheConnectedObjectLeavesTheHingeUnjoined) {
    build();
    frames(5);
    world.destroy(post);
    frames(2);
    EXPECT_FALSE(hinge->isJoined());
    EXPECT_FLOAT_EQ(hinge->anchorSeparation(), 0);
    frames(30);
    EXPECT_LT(bob->position().y, 4.0f);
    hinge->setEnabled(false);
    hinge->setEnabled(true);  // nothing to join to
    EXPECT_FALSE(hinge->isJoined());
}

}  // namespace
}  // namespace eng::test
