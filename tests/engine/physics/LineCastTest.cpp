/*
 * Casts straight lines through a fixed row of colliders and checks which one is reported, where
 * and with what normal. SetUp lays a trigger, a box and a circle along y = 1, so the direction of
 * a cast and its options decide which comes first. The tests share that row and leave it
 * unchanged.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.hpp"

namespace eng::test {
namespace {

class LineCasts : public PhysicsScene {
  protected:
    GameObject* near = nullptr;
    GameObject* far = nullptr;
    GameObject* zone = nullptr;
    void SetUp() override {
        PhysicsScene::SetUp();
        near = &world.create("near");
        // The box covers x from 2.5 to 3.5, the circle 5.5 to 6.5 and the trigger 1 to 2.
        near->setPosition({3, 1});
        near->setLayer(4);
        near->addComponent<Collider>(ColliderDef::box({1, 2}));
        far = &world.create("far");
        far->setPosition({6, 1});
        far->addComponent<Collider>(ColliderDef::circle(0.5f));
        zone = &world.create("zone");
        zone->setPosition({1.5f, 1});
        ColliderDef trigger = ColliderDef::box({1, 1});
        trigger.trigger = true;
        zone->addComponent<Collider>(trigger);
    }
};

TEST_F(LineCasts, ReportsTheClosestSolidHitWithPointNormalAndFraction) {
    auto hit = physics().lineCast({0, 1}, {10, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.get(), near);
    EXPECT_EQ(hit->collider, near->getComponent<Collider>());
    // The box's left face is at 3 - 0.5 = 2.5, a quarter of the 10 unit line.
    EXPECT_NEAR(hit->point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);
    EXPECT_NEAR(hit->fraction, 0.25f, 0.002f);

    auto back = physics().lineCast({10, 1}, {0, 1});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->object.get(), far);
    EXPECT_NEAR(back->normal.x, 1, 1e-4);
}

TEST_F(LineCasts, TriggersAndMaskedLayersCanBeSkipped) {
    LineCastOptions withTriggers;
    withTriggers.hitTriggers = true;
    EXPECT_EQ(physics().lineCast({0, 1}, {10, 1}, withTriggers)->object.get(), zone);

    LineCastOptions notLayer4;
    notLayer4.layerMask = ~(1u << 4);
    EXPECT_EQ(physics().lineCast({0, 1}, {10, 1}, notLayer4)->object.get(), far);
}

TEST_F(LineCasts, MissesAndDegenerateLinesFindNothing) {
    // At y = 5 the line passes over the box, whose top is at y = 2.
    EXPECT_FALSE(physics().lineCast({0, 5}, {10, 5}));
    EXPECT_FALSE(physics().lineCast({3, 1}, {3, 1})) << "a zero-length line";
    EXPECT_FALSE(physics().lineCast({NAN, 1}, {10, 1}));
}

}  // namespace
}  // namespace eng::test
