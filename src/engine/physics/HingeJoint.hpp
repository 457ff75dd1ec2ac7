#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

class b2RevoluteJoint;

namespace eng {

class PhysicsWorld;
class Rigidbody;

struct HingeDef {
    ObjectRef connected;  // empty: pinned to the world at the anchor
    Vec2 anchor;          // local to this object (its scale applies)
    // Where the anchor sits on the connected object; by default the same world point as
    // `anchor` at the moment the hinge is first created.
    bool autoConnectedAnchor = true;
    Vec2 connectedAnchor;
    bool useLimits = false;
    float lowerAngle = 0;  // degrees, relative to the pose when first created
    float upperAngle = 0;
    bool useMotor = false;
    float motorSpeed = 0;  // degrees/s
    float maxMotorTorque = 0;
    bool collideConnected = false;
};

// A revolute joint between this object's Rigidbody (or the nearest ancestor's) and the connected
// object's. Switching the component off removes the joint; switching it on creates it again with
// the anchors fixed at the first creation, so the bodies are pulled back together.
class HingeJoint : public Component {
  public:
    explicit HingeJoint(const HingeDef& def = {});
    ~HingeJoint() override;

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    ObjectRef connected() const { return def_.connected; }
    bool isJoined() const { return joint_ != nullptr; }

    bool limitsEnabled() const { return def_.useLimits; }
    void setLimitsEnabled(bool enabled);
    void setLimits(float lowerDegrees, float upperDegrees);
    float lowerLimit() const { return def_.lowerAngle; }
    float upperLimit() const { return def_.upperAngle; }
    bool motorEnabled() const { return def_.useMotor; }
    void setMotorEnabled(bool enabled);
    void setMotor(float speedDegreesPerSecond, float maxTorque);
    float motorSpeed() const { return def_.motorSpeed; }  // degrees/s
    float maxMotorTorque() const { return def_.maxMotorTorque; }

    // Joint angle in degrees relative to the first pose, and its rate; 0 while not joined.
    float angle() const;
    float angularSpeed() const;
    // What the joint exerted during the last step; zero while not joined.
    Vec2 reactionForce() const;
    float reactionTorque() const;
    // World anchors on both bodies and the distance between them (also while switched off); a
    // held hinge keeps this near zero.
    Vec2 worldAnchor() const;
    Vec2 connectedWorldAnchor() const;
    float anchorSeparation() const;

  private:
    friend class ContactReports;  // Box2D's destruction listener reports a joint gone with a body

    bool resolveFrames();
    void createJoint();
    void destroyJoint();
    void jointGone() { joint_ = nullptr; }

    HingeDef def_;
    bool wantsConnected_ = false;
    PhysicsWorld* physics_ = nullptr;
    b2RevoluteJoint* joint_ = nullptr;
    Ref<Rigidbody> bodyA_, bodyB_;  // bodyB_ empty when pinned to the world
    bool framesKnown_ = false;
    Vec2 localA_, localB_;      // anchors in the bodies' frames
    float referenceAngle_ = 0;  // radians
};

}  // namespace eng
