#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.hpp"
#include "engine/physics/PhysicsTypes.hpp"

class b2World;
class b2Body;

namespace eng {

class World;
class GameObject;
class Rigidbody;
class Collider;
class HingeJoint;
class ContactReports;
class CollisionFilter;
class StateHash;

// The engine's facade over Box2D: scripts see bodies, colliders, joints and reports, never b2
// types. Every body follows a scene object: a script that moves the object teleports the body
// before the next step, and after each step the object takes the body's pose.
class PhysicsWorld {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: pushes moved transforms and pending forces into the bodies, steps Box2D,
    // writes the new poses back to the objects and delivers the reports collected meanwhile.
    void step(float dt);
    void onLayerChanged(GameObject& object);
    // A new Box2D world in place of the old, with the same gravity and switches, when no body is
    // left (false, and nothing changes, otherwise). Box2D's broad phase keeps the shape its past
    // gave it, and the order in which it finds contacts follows that shape, so a scene built
    // after another may play out differently from the same scene built first. A scene that must
    // play out the same on two machines whatever each ran before starts from a fresh world.
    bool startAfresh();

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    void setIterations(int velocityIterations, int positionIterations);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    // Time-of-impact handling against static bodies (and for bullets). On by default. Box2D
    // resolves a first impact in a sub-step that ignores joints, so jointed bodies landing hard
    // open their hinges for a step; ragdoll scenes may prefer it off.
    void setContinuousPhysics(bool on);
    bool continuousPhysics() const;

    // Layer matrix: all layers collide with all layers until told otherwise. Both switches also
    // end contacts that already exist.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool layersCollide(int a, int b) const;
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool collisionIgnored(const Collider& a, const Collider& b) const;

    // The collider hit first on the way from `from` to `to`, if any.
    std::optional<LineCastHit> lineCast(Vec2 from, Vec2 to,
                                        const LineCastOptions& options = {}) const;

    // Every body's pose, motion and switches, in the engine's body order, with the number
    // of joints and contacts: what the next step starts from (see eng::hashWorldState).
    void hashState(StateHash& hash) const;

    // Diagnostics.
    int bodyCount() const;  // Box2D bodies, the engine's own ground anchor not counted
    int contactCount() const;
    uint64_t stepCount() const { return steps_; }
    // Wall-clock seconds spent in steps so far, for frame-cost reports: the sync, Box2D and the
    // write-back, not the delivery of reports (that runs the scripts' contact hooks).
    double stepSeconds() const { return stepSeconds_; }
    World& world() const { return world_; }

  private:
    friend class Rigidbody;
    friend class Collider;
    friend class HingeJoint;

    b2World& b2() { return *b2_; }
    // Box2D must not be changed while it steps; true (after an error line) when it is locked.
    bool locked(const char* what) const;
    // Box2D asserts on a NaN or an infinity, or spreads it to every body it touches; the facade
    // refuses such a value instead. True (after a log line) when one of `values` is not finite.
    bool refuseNonFinite(const char* what, const GameObject& object,
                         std::initializer_list<float> values);
    b2Body& groundBody();  // a static body at the origin for hinges pinned to the world
    float inverseStep() const { return inverseStep_; }
    // Every body the engine made, with the object it follows: a Rigidbody's, or the static body
    // of a collider without one. Kept dense because each step walks all of them twice.
    struct BodySlot {
        b2Body* body;
        GameObject* object;
        Rigidbody* rigidbody;  // null for a collider's own static body
        Collider* collider;
        Vec2 writtenPosition;  // the object's pose as the physics last left it
        float writtenRotation;
        bool pendingForces;  // the Rigidbody holds forces for the next step
    };
    size_t addSlot(b2Body& body, GameObject& object, Rigidbody* rigidbody, Collider* collider);
    void removeSlot(size_t slot);
    void followObject(size_t slot);  // teleports the body when a script moved the object
    void markPending(size_t slot) { slots_[slot].pendingForces = true; }
    void forgetCollider(Collider& collider);
    // Sleeping bodies do not notice a static body that moved away or into them.
    void wakeAround(b2Body& body);

    void syncBeforeStep();
    bool writePoses();  // false when a body came before an ancestor's body and was misplaced
    void orderParentsFirst();

    void listenTo(b2World& world);

    World& world_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<ContactReports> reports_;
    std::unique_ptr<CollisionFilter> filter_;
    b2Body* ground_ = nullptr;
    std::vector<BodySlot> slots_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    float inverseStep_ = 0;
    uint64_t steps_ = 0;
    double stepSeconds_ = 0;
    int refusals_ = 0;  // non-finite values refused; only the first few are logged
};

}  // namespace eng
