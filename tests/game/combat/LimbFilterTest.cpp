/*
 * Checks that one fighter's limbs pass through each other while limbs of two fighters collide,
 * even when the second fighter is instantiated into a running fight. A recorder component on each
 * limb keeps the ids of the objects it began touching, and Watched gathers one rig's recorders.
 * The test then compares two views of the same rule: the ignore flags held by the physics world
 * and the contacts that really happened during the simulated seconds.
 */
#include <gtest/gtest.h>

#include <set>

#include "FighterFixture.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace hf::fighter_test {
namespace {

using content::FighterRig;

// The limbs each limb of a fighter has started touching.
struct Touches : eng::Component {
    std::set<eng::ObjectId> others;
    void onContactBegun(const eng::Collision& c) override {
        // The other side may be empty, so it is tested before its id is read. The set absorbs
        // repeated contacts with the same limb.
        if (c.other) others.insert(c.other.id());
    }
};

struct Watched {
    FighterRig rig;
    std::vector<Touches*> touches;
    // Recorders must be attached before the seconds that are to be judged, as a contact begun
    // earlier leaves no record.
    explicit Watched(FighterRig r) : rig(r) {
        for (eng::GameObject* limb : rig.limbs) touches.push_back(&limb->addComponent<Touches>());
    }
    // Reads the recorders of this rig alone, which is why the test asks the question in both
    // directions.
    bool touched(const FighterRig& other) const {
        for (Touches* t : touches)
            for (eng::GameObject* limb : other.limbs)
                if (t->others.contains(limb->id())) return true;
        return false;
    }
};

eng::Collider& collider(eng::GameObject* limb) {
    return *limb->getComponent<eng::Collider>();
}

TEST(FighterLimbFilter, OwnLimbsPassThroughEachOtherOtherFightersCollideAlsoWhenSpawnedLater) {
    FighterWorld w;
    w.arena();
    content::registerFighterTemplates(w.world);
    Watched first(w.soloFighter({0, 1}));
    w.seconds(1);

    // An enemy dropped into the fight, right on top of the first fighter.
    eng::GameObject* root = w.world.instantiate(content::fighterTemplateName(3), {0.3f, 2.2f});
    ASSERT_NE(root, nullptr);
    FighterRig spawned = content::fighterRigOf(*root);
    // Watched dereferences each limb, so a missing one has to end the test here.
    for (eng::GameObject* limb : spawned.limbs) ASSERT_NE(limb, nullptr);
    Watched second(spawned);
    w.seconds(2);

    eng::PhysicsWorld& physics = w.world.physics();
    for (const FighterRig* rig : {&first.rig, &second.rig})
        for (eng::GameObject* a : rig->limbs)
            for (eng::GameObject* b : rig->limbs) {
                // A limb has no filter against itself; each remaining pair is checked in both
                // orders.
                if (a == b) continue;
                EXPECT_TRUE(physics.collisionIgnored(collider(a), collider(b)))
                    << a->name() << " / " << b->name();
            }
    EXPECT_FALSE(
        physics.collisionIgnored(collider(first.rig.limbs[0]), collider(second.rig.limbs[0])));
    EXPECT_FALSE(first.touched(first.rig)) << "a fighter's limbs overlap from the start";
    EXPECT_FALSE(second.touched(second.rig));
    EXPECT_TRUE(first.touched(second.rig)) << "the spawned fighter landed on the first";
    EXPECT_TRUE(second.touched(first.rig));
}

}  // namespace
}  // namespace hf::fighter_test
