/*
 * Hands made-up contacts to a limb's AddForceToKick and reads the speeds of both balls, to see
 * whether the pair is thrown apart, drawn together or left alone.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "game/combat/AddForceToKick.hpp"

namespace hf::test {
namespace {

// The fixture's ball, in this test's world.
class LimbPushes : public CombatWorld {
  protected:
    eng::GameObject& ball(const char* name, std::string_view tag, eng::Vec2 at) {
        return CombatWorld::ball(world, name, tag, at);
    }
};

TEST_F(LimbPushes, LimbAndEnemyLimbAreThrownApartByForceAbove100) {
    struct Row {
        std::string_view otherTag;
        float force;
        int direction;  // +1 apart, -1 together, 0 untouched
    };
    for (Row r :
         {Row{tags::kAIBody, 160, 1}, Row{tags::kAIBody, 40, -1}, Row{tags::kPlayerBody, 160, 0}}) {
        eng::GameObject& mine = ball("Fist", tags::kPlayerBody, {-0.5f, 5});
        mine.addComponent<AddForceToKick>().force = r.force;
        eng::GameObject& theirs = ball("Enemy", r.otherTag, {0.5f, 5});
        // The handler is called directly, so the result does not depend on the balls really
        // colliding.
        mine.getComponent<AddForceToKick>()->onContactBegun(contact(mine, theirs, {0, 5}));
        frames(2);
        // The limb is on the left, so "apart" means a negative speed for it and a positive one for
        // the other; speeds within 0.5 count as untouched.
        EXPECT_EQ(vx(mine) < -0.5f ? 1 : vx(mine) > 0.5f ? -1 : 0, r.direction) << r.force;
        EXPECT_EQ(vx(theirs) > 0.5f ? 1 : vx(theirs) < -0.5f ? -1 : 0, r.direction);
        world.destroy(&mine);
        world.destroy(&theirs);
        frames(1);
    }
}

}  // namespace
}  // namespace hf::test
