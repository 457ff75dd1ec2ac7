#include "engine/physics/Rigidbody.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace eng {

namespace {
b2BodyType b2TypeOf(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

Rigidbody::Rigidbody(const RigidbodyDef& def) : def_(def) {}

Rigidbody::~Rigidbody() {
    destroyBody();  // a body made early for a collider may never have seen onCreated
}

void Rigidbody::onCreated() {
    ensureBody();
}

void Rigidbody::onEnabled() {
    live_ = true;
    refreshEnabled();
}

void Rigidbody::onDisabled() {
    live_ = false;
    refreshEnabled();
}

void Rigidbody::onDestroyed() {
    destroyBody();
}

b2Body* Rigidbody::ensureBody() {
    if (body_) return body_;
    physics_ = &world().physics();
    if (physics_->locked("create a body")) return nullptr;
    GameObject& o = gameObject();
    b2BodyDef bd;
    bd.type = b2TypeOf(def_.type);
    // An object placed at a non-finite spot gets its body at the origin; after the first step the
    // object takes the body's pose, so the game goes on with a body that is at least somewhere.
    if (!physics_->refuseNonFinite("position", o, {o.position().x, o.position().y, o.rotation()})) {
        bd.position = eng::toB2(o.position());
        bd.angle = o.rotation() * kDegToRad;
    }
    bd.linearVelocity = eng::toB2(def_.velocity);
    bd.angularVelocity = def_.angularVelocity * kDegToRad;
    bd.linearDamping = def_.linearDamping;
    bd.angularDamping = def_.angularDamping;
    bd.fixedRotation = def_.fixedRotation;
    bd.bullet = def_.bullet;
    bd.allowSleep = def_.canSleep;
    bd.gravityScale = def_.gravityScale;
    bd.enabled = live_ && def_.simulated;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics_->b2().CreateBody(&bd);
    slot_ = physics_->addSlot(*body_, o, this, nullptr);
    if (hasPending_) physics_->markPending(slot_);
    adoptColliders();
    return body_;
}

// Colliders below that went live before this body existed sit on a static body of their own or
// on an ancestor's; they belong to this one now.
void Rigidbody::adoptColliders() {
    std::vector<Collider*> found;
    gameObject().getComponentsInChildren(found, true);
    for (Collider* c : found) {
        bool attached = c->rigidbody_ || c->ownBody_;
        if (attached && c->rigidbody_ != this &&
            c->gameObject().getComponentInParent<Rigidbody>() == this) {
            c->detach();
            c->attach();
        }
    }
}

void Rigidbody::destroyBody() {
    if (!body_ || physics_->locked("destroy a body")) return;
    physics_->removeSlot(slot_);
    // Box2D takes the fixtures, contacts and joints with the body (ended contacts are reported,
    // hinges told); the colliders only have to forget their fixtures.
    physics_->b2().DestroyBody(body_);
    body_ = nullptr;
    for (Collider* c : colliders_) c->bodyGone();
    colliders_.clear();
}

void Rigidbody::refreshEnabled() {
    if (!body_) return;
    bool on = live_ && def_.simulated;
    if (on == body_->IsEnabled() || physics_->locked("switch a body")) return;
    if (on) physics_->followObject(slot_);  // the object may have moved while the body was off
    body_->SetEnabled(on);
}

// Box2D recomputes the mass from the densities whenever fixtures change; an explicit mass scales
// that result so the centre of mass and the shape of the inertia stay.
void Rigidbody::applyMass() {
    if (!body_ || def_.type != BodyType::Dynamic) return;
    body_->ResetMassData();
    if (def_.mass <= 0) return;
    b2MassData md;
    body_->GetMassData(&md);
    if (body_->GetFixtureList() && md.mass > 0) {
        float centreInertia = md.I - md.mass * b2Dot(md.center, md.center);
        float k = def_.mass / md.mass;
        md.I = centreInertia * k + def_.mass * b2Dot(md.center, md.center);
    } else {
        md.center.SetZero();
        md.I = def_.mass / 6;  // as a unit square of that mass
    }
    md.mass = def_.mass;
    body_->SetMassData(&md);
}

void Rigidbody::setType(BodyType type) {
    if (def_.type == type) return;
    def_.type = type;
    if (!body_ || physics_->locked("change a body type")) return;
    body_->SetType(b2TypeOf(type));
    applyMass();
}

void Rigidbody::setKinematic(bool kinematic) {
    setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void Rigidbody::setSimulated(bool simulated) {
    def_.simulated = simulated;
    refreshEnabled();
}

float Rigidbody::mass() const {
    return body_ ? body_->GetMass() : def_.mass;
}

void Rigidbody::setMass(float mass) {
    def_.mass = mass;
    applyMass();
}

void Rigidbody::setGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody::setLinearDamping(float damping) {
    def_.linearDamping = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody::setAngularDamping(float damping) {
    def_.angularDamping = damping;
    if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody::setFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    if (body_) {
        body_->SetFixedRotation(fixed);
        applyMass();
    }
}

Vec2 Rigidbody::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : def_.velocity;
}

bool Rigidbody::refused(const char* what, std::initializer_list<float> values) {
    return world().physics().refuseNonFinite(what, gameObject(), values);
}

void Rigidbody::setVelocity(Vec2 v) {
    if (refused("velocity", {v.x, v.y})) return;
    if (body_)
        body_->SetLinearVelocity(eng::toB2(v));
    else
        def_.velocity = v;
}

float Rigidbody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : def_.angularVelocity;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    if (refused("angular velocity", {degreesPerSecond})) return;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        def_.angularVelocity = degreesPerSecond;
}

void Rigidbody::notePending() {
    if (!hasPending_ && body_) physics_->markPending(slot_);
    hasPending_ = true;
}

void Rigidbody::addForce(Vec2 force) {
    if (refused("force", {force.x, force.y})) return;
    pendingForce_ += force;
    notePending();
}

void Rigidbody::addForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (refused("force", {force.x, force.y, worldPoint.x, worldPoint.y})) return;
    // Off-centre, a force also turns the body: the torque is taken about the centre of mass now,
    // where the script saw the body when it pushed.
    Vec2 arm = worldPoint - worldCenterOfMass();
    pendingForce_ += force;
    pendingTorque_ += arm.x * force.y - arm.y * force.x;
    notePending();
}

void Rigidbody::addTorque(float torque) {
    if (refused("torque", {torque})) return;
    pendingTorque_ += torque;
    notePending();
}

void Rigidbody::addImpulse(Vec2 impulse) {
    if (refused("impulse", {impulse.x, impulse.y})) return;
    if (body_) body_->ApplyLinearImpulseToCenter(eng::toB2(impulse), true);
}

Vec2 Rigidbody::position() const {
    return body_ ? fromB2(body_->GetPosition()) : gameObject().position();
}

float Rigidbody::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : gameObject().rotation();
}

Vec2 Rigidbody::worldCenterOfMass() const {
    return body_ ? fromB2(body_->GetWorldCenter()) : gameObject().position();
}

bool Rigidbody::isAwake() const {
    return body_ && body_->IsEnabled() && body_->IsAwake();
}

void Rigidbody::applyPending(bool bodyOn) {
    hasPending_ = false;
    if (bodyOn) {
        if (pendingForce_ != Vec2{}) body_->ApplyForceToCenter(eng::toB2(pendingForce_), true);
        if (pendingTorque_ != 0) body_->ApplyTorque(pendingTorque_, true);
    }
    pendingForce_ = {};
    pendingTorque_ = 0;
}

}  // namespace eng
