/*
 * Checks the pushes given by bouncers and limbs, and how DesHingleToStart sets a bouncer's force.
 * The push tests pass made-up contacts straight to the handlers and then read the speeds after two
 * frames, as a force shows only once physics has stepped. The last test raises count-in flags in
 * the shared match state and watches the force value itself.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "game/arena/Bounce.hpp"
#include "game/arena/DesHingleToStart.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/MPCountDown.hpp"
#include "game/combat/AddForceToKick.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

class Pushes : public CombatWorld {
  protected:
    eng::GameObject& ball(const char* name, std::string_view tag, eng::Vec2 at) {
        eng::GameObject& o = world.create(name);
        o.setTag(std::string(tag));
        o.setPosition(at);
        // With gravity off, a ball at rest stays at rest until a handler pushes it.
        o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
        o.addComponent<eng::Collider>(eng::ColliderDef::circle(0.2f));
        return o;
    }
    static float vx(eng::GameObject& o) { return o.getComponent<eng::Rigidbody>()->velocity().x; }
};

TEST_F(Pushes, BouncerDrivesTheOtherAwayAndItselfOnlyWithABody) {
    // This pad has a collider but no Rigidbody, so it has no speed to read; the platform below has
    // both and can recoil.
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

    pad.getComponent<Bounce>()->onContactBegun(contact(pad, a, {0.5f, 0}));
    // The contact lies midway between the platform at -3 and the ball at -2, so the ball is driven
    // right and the platform left.
    moving.getComponent<Bounce>()->onContactBegun(contact(moving, b, {-2.5f, 0}));
    frames(2);
    EXPECT_GT(vx(a), 1) << "away from the contact point";
    EXPECT_GT(vx(b), 1);
    EXPECT_LT(vx(moving), -0.5f) << "a bouncer with a body recoils";
}

TEST_F(Pushes, LimbAndEnemyLimbAreThrownApartByForceAbove100) {
    struct Row {
        std::string_view otherTag;
        float force;
        int direction;  // +1 apart, -1 together, 0 untouched
    };
    // The three rows cover a force above the limit of 100, one below it, which reverses the push,
    // and a partner with the limb's own tag, which gets none.
    for (Row r :
         {Row{tags::kAIBody, 160, 1}, Row{tags::kAIBody, 40, -1}, Row{tags::kPlayerBody, 160, 0}}) {
        eng::GameObject& mine = ball("Fist", tags::kPlayerBody, {-0.5f, 5});
        mine.addComponent<AddForceToKick>().force = r.force;
        eng::GameObject& theirs = ball("Enemy", r.otherTag, {0.5f, 5});
        mine.getComponent<AddForceToKick>()->onContactBegun(contact(mine, theirs, {0, 5}));
        frames(2);
        EXPECT_EQ(vx(mine) < -0.5f ? 1 : vx(mine) > 0.5f ? -1 : 0, r.direction) << r.force;
        EXPECT_EQ(vx(theirs) > 0.5f ? 1 : vx(theirs) < -0.5f ? -1 : 0, r.direction);
        // Both balls go before the next row, which creates a new pair at the same places.
        world.destroy(&mine);
        world.destroy(&theirs);
        frames(1);
    }
}

TEST_F(Pushes, DesHingleToStartKeepsTheBouncerAt300InTheFight) {
    eng::GameObject& pad = world.create("Bouncer");
    auto& bounce = pad.addComponent<Bounce>();
    bounce.force = 20;
    pad.addComponent<DesHingleToStart>();
    // No frame has run yet, so the force is already set while the component is being added.
    EXPECT_EQ(bounce.force, 300);
    bounce.force = 20;
    frames(3);
    EXPECT_EQ(bounce.force, 20) << "before the fight the scene's value stands";
    for (bool* flag :
         {&match().fightOf(CountdownKind::Campaign), &match().fightOf(CountdownKind::Online)}) {
        // Leaves one flag raised in each round, so either count-in is shown to be enough without
        // the other.
        resetSharedFlags();
        *flag = true;
        // Puts the low value back, as otherwise the 300 of an earlier round would satisfy the
        // check.
        bounce.force = 20;
        frames(1);
        EXPECT_EQ(bounce.force, 300);
    }
}

}  // namespace
}  // namespace hf::test
