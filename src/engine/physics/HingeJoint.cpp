/*
 * Keeps a Box2D revolute joint in step with a component that can be switched off and on. Settings
 * live in the definition and are copied to the joint while one exists, so changes made while it is
 * off take effect at the next creation. The first successful resolve fixes the anchors and
 * reference angle, which later creations reuse. The joint pointer is null whenever there is no
 * joint, including after Box2D destroys it along with a body.
 */
#include "engine/physics/HingeJoint.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace eng {

namespace {
Vec2 inFrameOf(const GameObject& o, Vec2 world) {
    // Only position and rotation are undone, not scale, because Box2D bodies have no scale.
    return (world - o.position()).rotated(-o.rotation());
}
Vec2 anchorOf(const Rigidbody* body, Vec2 local) {
    // With no body, the local point is already a world point, as for a hinge pinned to the world.
    return body ? body->position() + local.rotated(body->rotation()) : local;
}
}  // namespace

// Remembers that a partner was asked for, since the reference can become empty later; without it a
// hinge that lost its partner would turn into a world pin.
HingeJoint::HingeJoint(const HingeDef& def) : def_(def), wantsConnected_(bool(def.connected)) {
    if (def_.lowerAngle > def_.upperAngle) std::swap(def_.lowerAngle, def_.upperAngle);
}

HingeJoint::~HingeJoint() {
    destroyJoint();
}

void HingeJoint::onEnabled() {
    createJoint();
}

void HingeJoint::onDisabled() {
    destroyJoint();
}

void HingeJoint::onDestroyed() {
    destroyJoint();
}

// The anchors are fixed in both bodies' frames the first time, from the objects' poses (a body
// may still wait for its teleport), so that later re-creations pull the bodies back together.
bool HingeJoint::resolveFrames() {
    // Once the frames are known, a lost body makes this fail without a warning.
    if (framesKnown_) return bodyA_ && (!wantsConnected_ || bodyB_);
    GameObject& self = gameObject();
    auto* a = self.getComponentInParent<Rigidbody>();
    auto* b = wantsConnected_ && def_.connected ? def_.connected->getComponentInParent<Rigidbody>()
                                                : nullptr;
    std::string problem = !a                                   ? "this object has no Rigidbody"
                          : wantsConnected_ && !def_.connected ? "the connected object is gone"
                          : wantsConnected_ && !b ? "the connected object has no Rigidbody"
                          : a == b                ? "both ends are the same Rigidbody"
                                                  : "";
    if (!problem.empty()) {
        Log::warn("HingeJoint on '" + self.name() + "' is not joined: " + problem);
        return false;
    }
    Vec2 worldAnchor = self.transformPoint(def_.anchor);
    const GameObject& ownerA = a->gameObject();
    localA_ = inFrameOf(ownerA, worldAnchor);
    float rotationB = 0;
    if (b) {
        const GameObject& ownerB = b->gameObject();
        Vec2 target = def_.autoConnectedAnchor
                          ? worldAnchor
                          : def_.connected->transformPoint(def_.connectedAnchor);
        localB_ = inFrameOf(ownerB, target);
        rotationB = ownerB.rotation();
    } else {
        localB_ = worldAnchor;  // the ground body sits at the origin, unturned
    }
    // Box2D measures B's angle minus A's minus this reference, so the first pose reads 0. With A
    // at 30 and B at 90 degrees the reference is 60; B turning to 100 gives 10. Pinned to the
    // world, B counts as 0, so A turning from 30 to 40 gives -10.
    referenceAngle_ = (rotationB - ownerA.rotation()) * kDegToRad;
    bodyA_ = a;
    bodyB_ = b;
    framesKnown_ = true;
    return true;
}

void HingeJoint::createJoint() {
    if (joint_) return;
    physics_ = &world().physics();
    // The frames are resolved before the lock check, so they stay fixed even if creation is
    // refused during a step.
    if (!resolveFrames() || physics_->locked("create a hinge")) return;
    b2Body* a = bodyA_->ensureBody();
    b2Body* b = bodyB_ ? bodyB_->ensureBody() : &physics_->groundBody();
    if (!a || !b) return;
    b2RevoluteJointDef jd;
    jd.bodyA = a;
    jd.bodyB = b;
    jd.localAnchorA = toB2(localA_);
    jd.localAnchorB = toB2(localB_);
    jd.referenceAngle = referenceAngle_;
    jd.enableLimit = def_.useLimits;
    jd.lowerAngle = def_.lowerAngle * kDegToRad;
    jd.upperAngle = def_.upperAngle * kDegToRad;
    jd.enableMotor = def_.useMotor;
    jd.motorSpeed = def_.motorSpeed * kDegToRad;
    jd.maxMotorTorque = def_.maxMotorTorque;
    jd.collideConnected = def_.collideConnected;
    // The destruction listener reads this pointer back to clear joint_ when a body takes the joint
    // with it.
    jd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = static_cast<b2RevoluteJoint*>(physics_->b2().CreateJoint(&jd));
}

void HingeJoint::destroyJoint() {
    // Disabling, destroying and the destructor may all end up here; the null check makes repeats
    // harmless.
    if (!joint_ || physics_->locked("destroy a hinge")) return;
    physics_->b2().DestroyJoint(joint_);
    joint_ = nullptr;
}

void HingeJoint::setLimitsEnabled(bool enabled) {
    def_.useLimits = enabled;
    if (joint_) joint_->EnableLimit(enabled);
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
    // Box2D requires lower <= upper, so (45, -45) is stored as -45 to 45.
    if (lowerDegrees > upperDegrees) {
        Log::warn("HingeJoint on '" + gameObject().name() + "': lower limit " +
                  std::to_string(lowerDegrees) + " above upper limit " +
                  std::to_string(upperDegrees) + ", swapped");
        std::swap(lowerDegrees, upperDegrees);
    }
    def_.lowerAngle = lowerDegrees;
    def_.upperAngle = upperDegrees;
    if (joint_) joint_->SetLimits(lowerDegrees * kDegToRad, upperDegrees * kDegToRad);
}

void HingeJoint::setMotorEnabled(bool enabled) {
    def_.useMotor = enabled;
    if (joint_) joint_->EnableMotor(enabled);
}

void HingeJoint::setMotor(float speedDegreesPerSecond, float maxTorque) {
    def_.motorSpeed = speedDegreesPerSecond;
    def_.maxMotorTorque = maxTorque;
    if (joint_) {
        joint_->SetMotorSpeed(speedDegreesPerSecond * kDegToRad);
        joint_->SetMaxMotorTorque(maxTorque);
    }
}

float HingeJoint::angle() const {
    return joint_ ? joint_->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint::angularSpeed() const {
    return joint_ ? joint_->GetJointSpeed() * kRadToDeg : 0;
}

Vec2 HingeJoint::reactionForce() const {
    // Box2D keeps impulses; multiplying by the inverse step turns them into a force, so an impulse
    // of 2 over a 1/60 s step reads as 120.
    return joint_ ? fromB2(joint_->GetReactionForce(physics_->inverseStep())) : Vec2{};
}

float HingeJoint::reactionTorque() const {
    return joint_ ? joint_->GetReactionTorque(physics_->inverseStep()) : 0;
}

Vec2 HingeJoint::worldAnchor() const {
    // Before the first resolve, or once the body is gone, the object's own transform stands in.
    if (!framesKnown_ || !bodyA_) return gameObject().transformPoint(def_.anchor);
    return anchorOf(bodyA_.get(), localA_);
}

Vec2 HingeJoint::connectedWorldAnchor() const {
    if (!framesKnown_) return worldAnchor();
    if (wantsConnected_ && !bodyB_) return worldAnchor();  // nothing left to be apart from
    return anchorOf(bodyB_.get(), localB_);
}

float HingeJoint::anchorSeparation() const {
    return distance(worldAnchor(), connectedWorldAnchor());
}

}  // namespace eng
