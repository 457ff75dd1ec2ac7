/*
 * Drives rigid bodies through pushes, torque, teleports, parenting and changes of body type, and
 * compares the outcome with motion worked out by hand. The scene fixture supplies a floor whose
 * top is at y = 0; tests add objects above it, then advance with steps() for fixed steps or
 * frames() for whole frames with their hooks. A fixed step is 0.02 s: 50 steps at 1 m/s must cover
 * 1 m. Object and body poses are read separately, so several tests write one and check the other
 * after a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.hpp"

namespace eng::test {
namespace {

class Bodies : public PhysicsScene {
  protected:
    // With gravity off, velocity changes come from the test's own pushes, and a mass of 2 shows
    // whether force is divided by mass.
    Rigidbody* floating(Vec2 at = {0, 5}) {
        RigidbodyDef def;
        def.gravityScale = 0;
        def.mass = 2;
        return &rb(body("float", at, ColliderDef::box({1, 1}), def));
    }
};

// Pushes once from a frame hook, after that frame's fixed steps.
struct FramePush : Component {
    Vec2 force;
    bool done = false;
    explicit FramePush(Vec2 f) : force(f) {}
    void onFrame() override {
        if (done) return;
        gameObject().getComponent<Rigidbody>()->addForce(force);
        done = true;
    }
};

TEST_F(Bodies, ForcesAddUpUntilTheNextStepAndApplyOnce) {
    Rigidbody* body = floating();
    ASSERT_FLOAT_EQ(body->mass(), 2);
    body->addForce({10, 0});
    body->addForce({10, 0});
    steps(1);
    // The two pushes sum to 20, so dv = 20 / 2 * 0.02 = 0.2 m/s.
    const float dv = 20.0f / 2 * Time::kFixedDeltaTime;
    EXPECT_NEAR(body->velocity().x, dv, 1e-5);
    steps(5);
    EXPECT_NEAR(body->velocity().x, dv, 1e-5) << "a force applies on one step only";

    // While time stands still no step runs; the push waits for the first one after.
    world.time().timeScale = 0;
    body->addForce({-10, 0});
    frames(5);
    EXPECT_NEAR(body->velocity().x, dv, 1e-5);
    world.time().timeScale = 1;
    // The waiting push takes 10 / 2 * 0.02 = 0.1 off once and leaves 0.1; applied on all three
    // steps it would end at -0.1.
    steps(3);
    EXPECT_NEAR(body->velocity().x, dv / 2, 1e-5);
}

TEST_F(Bodies, AForceAddedInAFrameHookAppliesOnTheNextStep) {
    Rigidbody* body = floating();
    auto& push = body->gameObject().addComponent<FramePush>(Vec2{0, 4});
    while (!push.done) frames(1);  // the hook runs after the frame's steps
    // Still 0, because the push came after this frame's steps; the next step adds 4 / 2 * 0.02 =
    // 0.04.
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    steps(1);
    EXPECT_NEAR(body->velocity().y, 4.0f / 2 * Time::kFixedDeltaTime, 1e-5);
    steps(3);
    EXPECT_NEAR(body->velocity().y, 4.0f / 2 * Time::kFixedDeltaTime, 1e-5);
}

TEST_F(Bodies, OffCentreForceAndTorqueTurnTheBody) {
    Rigidbody* pushed = floating({-3, 5});
    Rigidbody* twisted = floating({3, 5});
    // The arm of 0.5 times the force of 10 is a torque of 5, the same as the other box gets
    // directly, but this push also lifts its body.
    pushed->addForceAtPosition({0, 10}, pushed->position() + Vec2{0.5f, 0});
    twisted->addTorque(5);
    steps(1);
    EXPECT_GT(pushed->angularVelocity(), 0) << "pushed up on its right side: counter-clockwise";
    EXPECT_GT(pushed->velocity().y, 0);
    EXPECT_GT(twisted->angularVelocity(), 0);
    EXPECT_FLOAT_EQ(twisted->velocity().y, 0);
}

TEST_F(Bodies, KinematicBodiesIgnoreGravityAndCanSwitchAtRunTime) {
    RigidbodyDef def;
    def.type = BodyType::Kinematic;
    GameObject& k = body("kinematic", {0, 5}, ColliderDef::box({1, 1}), def);
    steps(25);
    EXPECT_FLOAT_EQ(k.position().y, 5);
    rb(k).setVelocity({1, 0});
    steps(50);
    EXPECT_NEAR(k.position().x, 1, 1e-4);
    EXPECT_FLOAT_EQ(k.position().y, 5);

    rb(k).setKinematic(false);
    // Drops the sideways 1 m/s; 10 steps of earth gravity then give about -1.96 m/s, past the -1.5
    // limit.
    rb(k).setVelocity({});
    steps(10);
    EXPECT_LT(rb(k).velocity().y, -1.5f);
    rb(k).setKinematic(true);
    // Read after the switch, so the check covers the steps that follow and not whether the switch
    // itself alters the velocity.
    float v = rb(k).velocity().y;
    steps(10);
    EXPECT_FLOAT_EQ(rb(k).velocity().y, v) << "no longer accelerated by gravity";
}

TEST_F(Bodies, AnObjectMovedByAScriptTeleportsItsBody) {
    GameObject& b = ball("ball", {0, 0.5f});
    frames(30);
    b.setPosition({5, 3});
    b.setRotation(90);
    steps(1);
    EXPECT_NEAR(rb(b).position().x, 5, 1e-4);
    EXPECT_GT(rb(b).position().y, 2.9f);
    EXPECT_NEAR(rb(b).rotation(), 90, 1e-3);
    frames(90);
    EXPECT_NEAR(b.position().x, 5, 1e-3);
    EXPECT_NEAR(b.position().y, 0.5f, 0.02f) << "and it falls from there";
}

TEST_F(Bodies, MovingTheParentTeleportsChildBodiesAndIdleBodiesAreLeftAlone) {
    GameObject& rig = world.create("rig");
    GameObject& limb = world.create("limb", &rig);
    limb.setLocalPosition({1, 0.5f});
    limb.addComponent<Rigidbody>();
    limb.addComponent<Collider>(ColliderDef::box({0.5f, 1}));
    frames(60);
    Vec2 rest = limb.position();
    EXPECT_NEAR(rest.y, 0.5f, 0.02f);
    EXPECT_NEAR(rest.x, 1, 1e-3) << "resting under a parent must not drift";

    // The limb keeps its local offset and lands at (-4 + 1, 2 + 0.5) = (-3, 2.5), less one step of
    // falling.
    rig.setPosition({-4, 2});
    steps(1);
    EXPECT_NEAR(rb(limb).position().x, -3, 1e-3);
    EXPECT_GT(rb(limb).position().y, 2.4f);
}

TEST_F(Bodies, ABodyUnderAnotherBodysObjectFallsOnItsOwn) {
    // The child's body exists before its parent's, so the parent's pose must still be written
    // first; otherwise each step shifts the child by the parent's move as well.
    GameObject& parent = world.create("parent");
    parent.setPosition({-2, 20});
    GameObject& child = world.create("child", &parent);
    child.setLocalPosition({4, 0});
    child.addComponent<Rigidbody>();
    child.addComponent<Collider>(ColliderDef::circle(0.25f));
    parent.addComponent<Rigidbody>();
    parent.addComponent<Collider>(ColliderDef::circle(0.25f));
    // 0.6 s of falling from y = 20 ends far above the floor, so no contact can disturb the
    // comparison of the two.
    steps(30);
    EXPECT_NEAR(child.position().y, parent.position().y, 1e-3);
    EXPECT_NEAR(child.position().x, 2, 1e-3);
    EXPECT_NEAR(rb(child).velocity().y, rb(parent).velocity().y, 1e-3);
    EXPECT_NEAR(child.position().y, rb(child).position().y, 1e-3);
}

TEST_F(Bodies, ChildCollidersAndScaleShapeTheParentsBody) {
    GameObject& o = world.create("scaled");
    o.setPosition({0, 3});
    o.setLocalScale({2, 2});
    Rigidbody& body = o.addComponent<Rigidbody>();
    o.addComponent<Collider>(ColliderDef::box({1, 1}));
    GameObject& foot = world.create("foot", &o);
    // The parent's scale doubles this offset to 2 and the foot's box to 1, so its underside is 2 +
    // 0.5 = 2.5 below the centre, the height at which the object comes to rest.
    foot.setLocalPosition({0, -1});
    Collider& footShape = foot.addComponent<Collider>(ColliderDef::box({0.5f, 0.5f}));
    EXPECT_EQ(footShape.attachedRigidbody(), &body);
    EXPECT_EQ(physics().bodyCount(), 2);  // floor and this body
    frames(120);
    // Body half height 1 (scaled), foot reaches 1 + 0.5 below the centre.
    EXPECT_NEAR(o.position().y, 2.5f, 0.03f);
    EXPECT_NEAR(o.position().x, 0, 1e-3);
}

TEST_F(Bodies, ARigidbodyAddedLaterTakesOverTheStaticCollider) {
    GameObject& crate = world.create("crate");
    crate.setPosition({0, 3});
    Collider& shape = crate.addComponent<Collider>(ColliderDef::box({1, 1}));
    frames(10);
    EXPECT_FLOAT_EQ(crate.position().y, 3) << "without a Rigidbody it is static";
    EXPECT_EQ(shape.attachedRigidbody(), nullptr);

    Rigidbody& body = crate.addComponent<Rigidbody>(RigidbodyDef{.mass = 3});
    EXPECT_EQ(shape.attachedRigidbody(), &body);
    EXPECT_FLOAT_EQ(body.mass(), 3);
    // The count is still floor and crate: the static collider must not leave a second body behind.
    EXPECT_EQ(physics().bodyCount(), 2);
    frames(90);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, StaticCollidersFollowTheirObject) {
    GameObject& b = ball("ball", {6, 1}, 0.25f);
    frames(60);
    EXPECT_NEAR(b.position().y, 0.25f, 0.02f);
    // The ball is at rest by now, so it must also be awake to fall; a sleeping Box2D body would
    // hang at y = 0.25.
    floor->setPosition({100, -0.5f});  // the floor leaves; the ball should fall past y = 0
    frames(60);
    EXPECT_LT(b.position().y, -2.0f);
}

}  // namespace
}  // namespace eng::test
