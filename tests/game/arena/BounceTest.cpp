/*
 * Checks the push that a Bounce gives when a contact is reported to it, and the force that
 * DesHingleToStart holds on a Bounce beside it. The first test hands contacts straight to the
 * component and steps frames before reading velocities. The second calls no contact at all and
 * only watches the force field while fight flags change.
 */
#include <gtest/gtest.h>

#include "../combat/CombatFixture.hpp"
#include "game/arena/Bounce.hpp"
#include "game/arena/DesHingleToStart.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/modes/online/MPCountDown.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

// The fixture's ball, in this test's world.
class Pushes : public CombatWorld {
  protected:
    eng::GameObject& ball(const char* name, std::string_view tag, eng::Vec2 at) {
        return CombatWorld::ball(world, name, tag, at);
    }
};

TEST_F(Pushes, BouncerDrivesTheOtherAwayAndItselfOnlyWithABody) {
    eng::GameObject& pad = world.create("Bouncer");
    pad.addComponent<eng::Collider>(eng::ColliderDef::box({1, 1}));
    pad.addComponent<Bounce>().force = 50;
    eng::GameObject& moving = world.create("Platform");
    moving.setPosition({-3, 0});
    moving.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
    moving.addComponent<eng::Collider>(eng::ColliderDef::box({1, 1}));
    moving.addComponent<Bounce>().force = 50;
    eng::GameObject& a = ball("A", tags::kPlayerBody, {1, 0});
    eng::GameObject& b = ball("B", tags::kAIBody, {-2, 0});

    // Ball A sits right of its contact point (1 against 0.5) and B right of its own (-2 against
    // -2.5), so both must leave towards positive x and the platform recoils towards negative x.
    pad.getComponent<Bounce>()->onContactBegun(contact(pad, a, {0.5f, 0}));
    moving.getComponent<Bounce>()->onContactBegun(contact(moving, b, {-2.5f, 0}));
    frames(2);
    EXPECT_GT(vx(a), 1) << "away from the contact point";
    EXPECT_GT(vx(b), 1);
    EXPECT_LT(vx(moving), -0.5f) << "a bouncer with a body recoils";
}

TEST_F(Pushes, DesHingleToStartKeepsTheBouncerAt300InTheFight) {
    eng::GameObject& pad = world.create("Bouncer");
    auto& bounce = pad.addComponent<Bounce>();
    bounce.force = 20;
    pad.addComponent<DesHingleToStart>();
    // No frame has run yet, so the 300 is written while the component is being added.
    EXPECT_EQ(bounce.force, 300);
    bounce.force = 20;
    frames(3);
    EXPECT_EQ(bounce.force, 20) << "before the fight the scene's value stands";
    for (bool* flag :
         {&match().fightOf(CountdownKind::Campaign), &match().fightOf(CountdownKind::Online)}) {
        // The flag pointers were taken before this reset, so it must leave the flags where they
        // are in memory. Starting afresh makes the Online flag raise the force without help from
        // the Campaign flag of the pass before.
        resetSharedFlags();
        *flag = true;
        bounce.force = 20;
        frames(1);
        EXPECT_EQ(bounce.force, 300);
    }
}

}  // namespace
}  // namespace hf::test
