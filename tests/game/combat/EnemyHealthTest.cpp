#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "game/combat/EnemyHealth.hpp"

namespace hf::test {
namespace {

// An enemy of three hinged parts under its root: the upper body, the lower body and an arm.
class EnemyDeath : public CombatWorld {
  protected:
    eng::GameObject *enemy = nullptr, *bodyUp = nullptr, *bodyDown = nullptr, *arm = nullptr;
    EnemyHealth* health = nullptr;

    void SetUp() override {
        CombatWorld::SetUp();
        loadScene("LVL_2", [this](eng::World& w) {
            enemy = &w.create("Enemy");
            enemy->setTag(std::string(tags::kEnemy));
            health = &enemy->addComponent<EnemyHealth>();
            auto part = [&](const char* name, eng::GameObject* joinedTo, eng::Vec2 at) {
                eng::GameObject& o = w.create(name, enemy);
                o.setPosition(at);
                o.addComponent<eng::Rigidbody>();
                o.addComponent<eng::Collider>(eng::ColliderDef::box({0.4f, 0.4f}));
                eng::HingeDef hinge;
                hinge.connected = joinedTo;
                o.addComponent<eng::HingeJoint>(hinge);
                return &o;
            };
            bodyUp = part(names::kBodyUp.data(), nullptr, {0, 2});
            bodyDown = part(names::kBodyDown.data(), bodyUp, {0, 1.5f});
            arm = part(names::kHandUpLeft.data(), bodyUp, {0.4f, 2});
        });
    }
    bool joined(eng::GameObject* o) const { return o->getComponent<eng::HingeJoint>()->enabled(); }
};

TEST_F(EnemyDeath, PartsAreTheRootThenEverythingBelowIt) {
    ASSERT_EQ(health->Parts.size(), 4u);
    EXPECT_EQ(health->Parts[0].get(), enemy);
    EXPECT_EQ(health->Parts[1].get(), bodyUp);
    EXPECT_EQ(health->Health, 100);
}

TEST_F(EnemyDeath, AliveWhileHealthIsAboveZero) {
    health->Health = 1;
    frames(10);
    EXPECT_TRUE(joined(bodyDown));
    EXPECT_EQ(health->Health, 1);
    EXPECT_EQ(world.findWithTag(tags::kEnemy), enemy);
}

// Before the mend a drop far below zero in one step left the enemy assembled and still tagged
// "Enemy", so the level never counted it.
TEST_F(EnemyDeath, FallsApartOnceWhateverTheDrop) {
    for (auto [from, to] : {std::pair{2, -1}, std::pair{30, -20}, std::pair{1, 0}}) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        SetUp();
        health->Health = from;
        frames(2);
        health->Health = to;
        frames(2);
        EXPECT_FALSE(joined(bodyDown));
        EXPECT_FALSE(joined(arm));
        EXPECT_TRUE(joined(bodyUp)) << "the upper body keeps its joint";
        EXPECT_EQ(enemy->tag(), tags::kUntagged);
        EXPECT_EQ(world.findWithTag(tags::kEnemy), nullptr);
        EXPECT_EQ(health->Health, EnemyHealth::kDeadHealth);
        EXPECT_TRUE(health->dismantled());

        // Once only: a later hit (a laser takes 1 even from the dead) changes nothing more.
        arm->getComponent<eng::HingeJoint>()->setEnabled(true);
        enemy->setTag("Ragdoll");
        health->Health -= 1;
        frames(3);
        EXPECT_TRUE(joined(arm));
        EXPECT_EQ(enemy->tag(), "Ragdoll");
        EXPECT_EQ(health->Health, EnemyHealth::kDeadHealth - 1);
    }
}

}  // namespace
}  // namespace hf::test
