#pragma once
// The combat fight world with the hazard templates registered, and stand-ins for the fighters a
// hazard can hurt: a one-player fighter, the two sides of the two-player games, an enemy.
#include <string>

#include "../combat/CombatFixture.hpp"
#include "content/hazards/Hazards.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {

enum class Victim { OnePlayer, SideOne, SideTwo, Enemy };

class HazardWorld : public CombatWorld {
  protected:
    void SetUp() override {
        CombatWorld::SetUp();
        content::registerHazardTemplates(world);
        // Hazards hurt only in the fight; the cases that look at the count-in close it again.
        match().fight.fill(true);
    }

    // A fighter root carrying the health of `who`, with one limb of the right tag at `at`: a
    // box without gravity, so that it stays where it is put.
    eng::GameObject& victimLimb(eng::World& w, Victim who, eng::Vec2 at) {
        eng::GameObject& root = w.create(who == Victim::Enemy ? "Enemy" : "Fighter");
        switch (who) {
            case Victim::OnePlayer:
                root.addComponent<PlayerHealth>();
                break;
            case Victim::SideOne:
                root.addComponent<P1>();
                break;
            case Victim::SideTwo:
                root.addComponent<P2>();
                break;
            case Victim::Enemy:
                root.addComponent<EnemyHealth>();
                break;
        }
        eng::GameObject& limb = w.create("Leg_d_l", &root);
        limb.setTag(std::string(who == Victim::Enemy ? tags::kAIBody : tags::kPlayerBody));
        limb.setPosition(at);
        limb.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
        limb.addComponent<eng::Collider>(eng::ColliderDef::box({0.2f, 0.4f}));
        return limb;
    }

    // The health that `who`'s limb draws on.
    static int& healthOf(eng::GameObject& limb, Victim who) {
        switch (who) {
            case Victim::OnePlayer:
                return limb.getComponentInParent<PlayerHealth>()->iHealth;
            case Victim::SideOne:
                return match().p1Health;
            case Victim::SideTwo:
                return match().p2Health;
            case Victim::Enemy:
                break;
        }
        return limb.getComponentInParent<EnemyHealth>()->Health;
    }
};

}  // namespace hf::test
