#pragma once
#include <initializer_list>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class b2Body;

namespace eng {

class Collider;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

struct RigidbodyDef {
    BodyType type = BodyType::Dynamic;
    float mass = 0;  // > 0 overrides the mass the colliders' densities give
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    bool fixedRotation = false;
    bool simulated =
        true;             // off: the body takes no part in the simulation and collides with nothing
    bool bullet = false;  // continuous collision against other moving bodies
    bool canSleep = true;
    Vec2 velocity;              // initial, m/s
    float angularVelocity = 0;  // initial, degrees/s
};

// A Box2D body that follows its object. Colliders on this object and its descendants (down to
// the next Rigidbody) are its shapes. A disabled component or an inactive object turns the body
// off like `simulated = false` does.
class Rigidbody : public Component {
  public:
    explicit Rigidbody(const RigidbodyDef& def = {});
    ~Rigidbody() override;

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    BodyType type() const { return def_.type; }
    void setType(BodyType type);
    bool isKinematic() const { return def_.type == BodyType::Kinematic; }
    void setKinematic(bool kinematic);
    bool simulated() const { return def_.simulated; }
    void setSimulated(bool simulated);

    float mass() const;
    void setMass(float mass);  // <= 0 returns to the mass from the densities
    float gravityScale() const { return def_.gravityScale; }
    void setGravityScale(float scale);
    float linearDamping() const { return def_.linearDamping; }
    void setLinearDamping(float damping);
    float angularDamping() const { return def_.angularDamping; }
    void setAngularDamping(float damping);
    bool isBullet() const { return def_.bullet; }
    bool canSleep() const { return def_.canSleep; }
    bool fixedRotation() const { return def_.fixedRotation; }
    void setFixedRotation(bool fixed);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees/s, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);

    // Forces (N) and torques (N m) add up until the next physics step, which applies them once.
    void addForce(Vec2 force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint);
    void addTorque(float torque);
    // An impulse (N s) changes the velocity at once.
    void addImpulse(Vec2 impulse);

    // The body's pose; the object's until the body exists.
    Vec2 position() const;
    float rotation() const;  // degrees
    Vec2 worldCenterOfMass() const;
    bool isAwake() const;

  private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class HingeJoint;

    bool refused(const char* what, std::initializer_list<float> values);
    b2Body* ensureBody();  // colliders and hinges may need the body before onCreated runs
    void destroyBody();
    void refreshEnabled();
    void adoptColliders();
    void applyMass();
    void notePending();
    void applyPending(bool bodyOn);  // hands the accumulated forces to Box2D, or drops them

    RigidbodyDef def_;
    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    size_t slot_ = 0;  // in the physics world's body slots
    bool live_ = false;
    bool hasPending_ = false;
    Vec2 pendingForce_;
    float pendingTorque_ = 0;
    std::vector<Collider*> colliders_;
};

}  // namespace eng
