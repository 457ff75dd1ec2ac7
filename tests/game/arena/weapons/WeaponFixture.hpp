#pragma once
// The hazard fight world with the shot and fighter templates registered, and the props a shot
// meets: a plain wall and a log of the touches a target felt, so that a test knows the shot or the
// weapon got there before it judges what it did.
#include <string>
#include <string_view>

#include "../HazardFixture.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "game/arena/weapons/Projectile.hpp"

namespace hf::test {

inline constexpr std::string_view kLevel = "LVL_1";

// Counts the contacts of its object that begin and end.
class TouchLog : public eng::Component {
  public:
    int begun = 0, ended = 0;
    void onContactBegun(const eng::Collision& /*contact*/) override { ++begun; }
    void onContactEnded(const eng::Collision& /*contact*/) override { ++ended; }
};

class WeaponWorld : public HazardWorld {
  protected:
    void SetUp() override {
        HazardWorld::SetUp();
        content::registerWeaponTemplates(world);
        content::registerFighterTemplates(world);
    }

    // A static upright slab with no tag.
    static eng::GameObject& wall(eng::World& w, eng::Vec2 at) {
        eng::GameObject& o = w.create("Wall");
        o.setPosition(at);
        o.addComponent<eng::Collider>(eng::ColliderDef::box({0.2f, 2}));
        return o;
    }

    // A copy of the shot template `name` at `at`, pushed along `heading` degrees.
    eng::GameObject& shoot(std::string_view name, eng::Vec2 at, float heading = 0) {
        eng::GameObject* shot = world.instantiate(name, at, heading);
        EXPECT_NE(shot, nullptr) << name;
        return *shot;
    }
    static Projectile& flight(eng::GameObject& shot) { return *shot.getComponent<Projectile>(); }

    // A shot that is neither stuck nor gone: its own body, its collider on, no parent.
    static ::testing::AssertionResult inFlight(const eng::ObjectRef& shot) {
        if (!shot) return ::testing::AssertionFailure() << "the shot is gone";
        auto& p = *shot->getComponent<Projectile>();
        if (p.isActive || shot->parent() || !p.cp->enabled() || !p.rb->simulated())
            return ::testing::AssertionFailure() << "the shot has landed";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace hf::test
