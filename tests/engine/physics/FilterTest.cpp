#include <gtest/gtest.h>

#include "PhysicsScene.hpp"
#include "engine/Log.hpp"
#include "engine/physics/CollisionFilter.hpp"

namespace eng::test {
namespace {

constexpr int kBallLayer = 8;

// Two ways of keeping the ball and the floor apart.
struct IgnoreCase {
    const char* name;
    void (*apply)(PhysicsWorld& physics, Collider& ball, Collider& floor, bool ignore);
};

const IgnoreCase kIgnoreCases[] = {
    {"Pair", [](PhysicsWorld& p, Collider& b, Collider& f,
                bool ignore) { p.ignoreCollision(b, f, ignore); }},
    {"Layers", [](PhysicsWorld& p, Collider&, Collider&,
                  bool ignore) { p.ignoreLayerCollision(kBallLayer, 0, ignore); }},
};

class Ignoring : public PhysicsScene, public ::testing::WithParamInterface<IgnoreCase> {
  protected:
    GameObject* b = nullptr;
    ContactLog* log = nullptr;
    void drop(Vec2 at) {
        b = &world.create("ball");
        b->setLayer(kBallLayer);
        b->setPosition(at);
        b->addComponent<Rigidbody>();
        b->addComponent<Collider>(ColliderDef::circle(0.5f));
        log = &b->addComponent<ContactLog>();
    }
    void ignore(bool on) { GetParam().apply(physics(), collider(*b), collider(*floor), on); }
};

TEST_P(Ignoring, IgnoredBeforehandMakesNoContact) {
    drop({0, 1});
    ignore(true);
    frames(40);
    EXPECT_TRUE(log->begun.empty());
    EXPECT_TRUE(floorLog->begun.empty());
    EXPECT_LT(b->position().y, -1.0f);
}

TEST_P(Ignoring, IgnoringATouchingPairEndsTheContactAndTheBodyFallsThrough) {
    drop({0, 0.5f});
    frames(120);  // long enough for the ball to fall asleep on the floor
    ASSERT_EQ(log->begun.size(), 1u);
    ASSERT_FALSE(rb(*b).isAwake());

    ignore(true);
    frames(2);
    EXPECT_EQ(log->ended.size(), 1u);
    EXPECT_EQ(floorLog->ended.size(), 1u);
    frames(45);
    EXPECT_LT(b->position().y, -1.0f);

    // Allowed again once the ball is lodged in the floor: the pair touches anew.
    ignore(false);
    rb(*b).setVelocity({});
    b->setPosition({0, 0});
    frames(2);
    EXPECT_EQ(log->begun.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ways, Ignoring, ::testing::ValuesIn(kIgnoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LayerChange = PhysicsScene;

TEST_F(LayerChange, MovingAnObjectToAnIgnoredLayerEndsItsContacts) {
    physics().ignoreLayerCollision(kBallLayer, 0);
    GameObject& b = ball("ball", {0, 0.5f});
    auto& log = b.addComponent<ContactLog>();
    frames(30);
    ASSERT_EQ(log.begun.size(), 1u);
    b.setLayer(kBallLayer);
    frames(45);
    EXPECT_EQ(log.ended.size(), 1u);
    EXPECT_LT(b.position().y, -1.0f);
}

TEST(PhysicsLayers, MatrixIsSymmetricAndRefusesLayersOutsideTheRange) {
    World world;
    PhysicsWorld& p = world.physics();
    EXPECT_TRUE(p.layersCollide(3, 7));
    p.ignoreLayerCollision(3, 7);
    EXPECT_FALSE(p.layersCollide(3, 7));
    EXPECT_FALSE(p.layersCollide(7, 3));
    EXPECT_TRUE(p.layersCollide(3, 3));
    p.ignoreLayerCollision(7, 3, false);
    EXPECT_TRUE(p.layersCollide(3, 7));

    Log::clear();
    p.ignoreLayerCollision(32, 0);
    EXPECT_TRUE(Log::contains("layer 32 is outside 0..31"));
    EXPECT_FALSE(p.layersCollide(-1, 0));
}

}  // namespace
}  // namespace eng::test

namespace {

// Forgetting a collider drops its pairs and only those, however many others there are, and
// leaves nothing of it behind to match a later collider at the same address.
TEST(CollisionFilter, ForgettingAColliderDropsItsPairsAndNoOthers) {
    eng::CollisionFilter filter;
    // Stand-ins: the filter keys pairs by address and never reads a collider for these calls.
    alignas(8) static char slots[4][8];
    auto c = [](int k) { return reinterpret_cast<const eng::Collider*>(slots[k]); };
    EXPECT_TRUE(filter.setPairIgnored(c(0), c(1), true));
    EXPECT_FALSE(filter.setPairIgnored(c(1), c(0), true)) << "one pair, either way round";
    EXPECT_TRUE(filter.setPairIgnored(c(0), c(2), true));
    EXPECT_TRUE(filter.setPairIgnored(c(1), c(2), true));
    EXPECT_TRUE(filter.setPairIgnored(c(2), c(3), true));
    EXPECT_TRUE(filter.setPairIgnored(c(2), c(3), false));
    EXPECT_EQ(filter.forget(c(3)), 0) << "its one pair was let go already";
    EXPECT_EQ(filter.forget(c(0)), 2);
    EXPECT_FALSE(filter.pairIgnored(c(0), c(1)));
    EXPECT_FALSE(filter.pairIgnored(c(2), c(0)));
    EXPECT_TRUE(filter.pairIgnored(c(2), c(1)));
    EXPECT_EQ(filter.forget(c(0)), 0);
    EXPECT_EQ(filter.forget(c(1)), 1);
    EXPECT_EQ(filter.forget(c(2)), 0) << "its partners forgot it";
}

}  // namespace
