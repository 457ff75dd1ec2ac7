/*
 * Checks which contact and trigger reports reach an object's components, and that they stay right
 * when objects or colliders change while touching. ContactLog components collect reports into
 * begun, ended and triggers lists, and the tests read these after running frames. Both sides of a
 * pair are usually checked, since each gets its own report with itself as collider and the partner
 * as other. Counts matter as much as contents: a pair that keeps touching must add no further
 * entry.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.hpp"

namespace eng::test {
namespace {

using Contacts = PhysicsScene;

TEST_F(Contacts, BegunAndEndedReachBothSidesWithPointNormalAndVelocity) {
    GameObject& b = ball("ball", {0, 2});
    auto& log = b.addComponent<ContactLog>();
    frames(90);

    // The sizes are asserted, not just expected, because the lines below index entry 0.
    ASSERT_EQ(log.begun.size(), 1u);
    ASSERT_EQ(floorLog->begun.size(), 1u);
    const Collision& mine = log.begun[0];
    const Collision& theirs = floorLog->begun[0];
    EXPECT_EQ(mine.other.get(), floor);
    EXPECT_EQ(theirs.other.get(), &b);
    EXPECT_EQ(mine.collider, &collider(b));
    EXPECT_EQ(mine.otherCollider, &collider(*floor));
    EXPECT_EQ(theirs.collider, &collider(*floor));
    ASSERT_GE(mine.contactPoints().size(), 1u);
    EXPECT_NEAR(mine.points[0].x, 0, 1e-3);
    EXPECT_NEAR(mine.points[0].y, 0, 0.05);
    // Normals point from the other side towards the receiver.
    EXPECT_NEAR(mine.normal.y, 1, 1e-4);
    EXPECT_NEAR(theirs.normal.y, -1, 1e-4);
    // The ball hit the floor at about sqrt(2 g 1.5) m/s.
    EXPECT_LT(mine.relativeVelocity.y, -4.5f);
    EXPECT_NEAR(theirs.relativeVelocity.y, -mine.relativeVelocity.y, 1e-5);
    EXPECT_TRUE(log.ended.empty());

    // Thrown up hard enough to leave the floor and still be in the air when the logs are read, so
    // begun stays at 1.
    rb(b).setVelocity({0, 6});
    frames(20);
    ASSERT_EQ(log.ended.size(), 1u);
    ASSERT_EQ(floorLog->ended.size(), 1u);
    EXPECT_EQ(log.ended[0].other.get(), floor);
    EXPECT_EQ(floorLog->ended[0].other.get(), &b);
    EXPECT_EQ(log.begun.size(), 1u);
}

TEST_F(Contacts, TriggerReportsEntryOnceWhileACapsuleFallsThroughIt) {
    GameObject& zone = world.create("zone");
    // The zone spans y = 4 to 6, and the capsule's lower end starts at 8 - 0.6 = 7.4, so it enters
    // from outside instead of starting in overlap.
    zone.setPosition({0, 5});
    ColliderDef trigger = ColliderDef::box({3, 2});
    trigger.trigger = true;
    zone.addComponent<Collider>(trigger);
    auto& zoneLog = zone.addComponent<ContactLog>();
    // A capsule is three Box2D fixtures; the pair still enters once.
    GameObject& c = body("capsule", {0, 8}, ColliderDef::capsule({0.5f, 1.2f}));
    auto& log = c.addComponent<ContactLog>();
    ASSERT_EQ(collider(c).shapeCount(), 3);

    frames(150);
    EXPECT_LT(c.position().y, 1.0f) << "a trigger must not hold the body";
    ASSERT_EQ(zoneLog.triggers.size(), 1u);
    ASSERT_EQ(log.triggers.size(), 1u);
    EXPECT_EQ(zoneLog.triggers[0].other.get(), &c);
    EXPECT_EQ(zoneLog.triggers[0].otherCollider, &collider(c));
    EXPECT_EQ(log.triggers[0].collider, &collider(c));
    // The overlap must appear in the triggers list alone, not as a solid contact as well.
    EXPECT_TRUE(zoneLog.begun.empty());
    EXPECT_TRUE(log.ended.empty() || log.ended.size() == log.begun.size());
    EXPECT_EQ(log.begun.size(), 1u) << "only the floor is solid";
}

// Destroys whatever it touches and drops a new ball from inside the hook.
struct Smasher : Component {
    int spawned = 0;
    void onContactBegun(const Collision& c) override {
        // The name test lets contacts with the floor pass, so one victim leads to one spawn.
        if (c.other->name() != "victim") return;
        world().destroy(c.other);
        GameObject& o = world().create("spawned");
        // Three units to the side, clear of the smasher, so the new ball drops straight to the
        // floor and rests at its radius, 0.25.
        o.setPosition({3, 2});
        o.addComponent<Rigidbody>();
        o.addComponent<Collider>(ColliderDef::circle(0.25f));
        ++spawned;
    }
};

TEST_F(Contacts, DestroyingAndCreatingFromAContactHookIsSafe) {
    GameObject& smasher = ball("smasher", {0, 0.5f});
    auto& hook = smasher.addComponent<Smasher>();
    // Held as an ObjectRef because it turns false once the object is gone; a plain pointer would
    // dangle and could not be tested.
    ObjectRef victim = &ball("victim", {0, 2.5f});
    frames(90);

    EXPECT_FALSE(victim) << "the victim is gone at the end of its frame";
    EXPECT_EQ(hook.spawned, 1);
    GameObject* spawned = world.find("spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_NEAR(spawned->position().y, 0.25f, 0.02f) << "the body made in the hook simulates";
    frames(30);                           // the victim's end report is delivered with its side gone
    EXPECT_EQ(physics().bodyCount(), 3);  // floor, smasher, spawned
}

TEST_F(Contacts, SwitchingAColliderOffWhileTouchingEndsTheContact) {
    GameObject& b = ball("ball", {0, 0.5f});
    auto& log = b.addComponent<ContactLog>();
    frames(30);
    ASSERT_EQ(log.begun.size(), 1u);

    collider(*floor).setEnabled(false);
    frames(2);
    EXPECT_EQ(log.ended.size(), 1u);
    EXPECT_EQ(floorLog->ended.size(), 1u) << "the floor object is live, only its collider is off";
    // The report alone is not enough: the ball must also lose its support and drop below y = 0.
    frames(60);
    EXPECT_LT(b.position().y, -1.0f);
}

// The floor is made unable to collide in one of two ways; a ball must fall through silently.
struct OffCase {
    const char* name;
    // A plain function pointer suffices, as the lambdas below capture nothing.
    void (*switchOff)(GameObject& floorBody);
};

class NotColliding : public PhysicsScene, public ::testing::WithParamInterface<OffCase> {};

TEST_P(NotColliding, BallFallsThroughWithoutReports) {
    RigidbodyDef fixed;
    // Kinematic, so the plank stays up without support yet has the Rigidbody that two of the cases
    // switch off.
    fixed.type = BodyType::Kinematic;
    GameObject& plank = body("plank", {0, 2}, ColliderDef::box({4, 0.5f}), fixed);
    auto& plankLog = plank.addComponent<ContactLog>();
    GetParam().switchOff(plank);
    GameObject& b = ball("ball", {0, 4}, 0.25f);
    auto& log = b.addComponent<ContactLog>();
    frames(60);
    // Had the plank held it, the ball would rest at 2 + 0.25 + 0.25 = 2.5.
    EXPECT_LT(b.position().y, 1.0f);
    EXPECT_TRUE(plankLog.begun.empty());
    ASSERT_EQ(log.begun.size(), 1u) << "only the floor";
    EXPECT_EQ(log.begun[0].other.get(), floor);
    // The line at x = -1.5 crosses the plank, which spans x = -2 to 2, and passes well clear of
    // the ball at x = 0.
    EXPECT_FALSE(physics().lineCast({-1.5f, 3}, {-1.5f, 1})) << "nor can a line cast hit it";
}

INSTANTIATE_TEST_SUITE_P(
    Switches, NotColliding,
    ::testing::Values(
        OffCase{"DisabledCollider",
                [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); }},
        OffCase{"SimulatedOff",
                [](GameObject& o) { o.getComponent<Rigidbody>()->setSimulated(false); }},
        OffCase{"DisabledRigidbody",
                [](GameObject& o) { o.getComponent<Rigidbody>()->setEnabled(false); }},
        OffCase{"InactiveObject", [](GameObject& o) { o.setActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::test
