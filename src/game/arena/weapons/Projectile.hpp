#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace hf {

class ArenaBounds;
class EnemyHealth;

// A shot in flight: pushed once along its right-hand side when created, turned to face where it
// flies, harmless to the players' own fighters. An enemy limb or anything else it starts touching
// ends the flight (Bullet sticks, BulletEgg breaks); a dead enemy is flown past. A shot that
// touches nothing is removed after kMaxFlightSeconds or once it leaves the ArenaBounds.
class Projectile : public eng::Component {
  public:
    static constexpr float kMaxFlightSeconds = 10;

    float speed = 0;              // the force of the single push
    eng::Ref<eng::Collider> cp;   // its collider, taken at creation when unset
    eng::Ref<eng::Rigidbody> rb;  // its body, taken at creation when unset
    bool isActive = false;        // the flight is over (stuck)
    float flown = 0;              // seconds in flight

    void onCreated() override;
    void onFrame() override;
    void onContactBegun(const eng::Collision& contact) override;

  protected:
    // Health taken from a living enemy whose limb it touches.
    virtual int damage() const = 0;
    // The flight ends against `touched` (after any damage).
    virtual void land(eng::GameObject& touched) = 0;

  private:
    void faceFlight();
    bool lost() const;

    eng::Ref<ArenaBounds> bounds_;
};

}  // namespace hf
