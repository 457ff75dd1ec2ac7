/*
 * Turns a shape description into Box2D fixtures and ties their life to whether the collider is
 * live. Enabling attaches: the fixtures go on the body of the nearest Rigidbody, or on a static
 * body made for this collider alone. Disabling and destroying detach, and a new definition does
 * both in turn. A set rigidbody_ or ownBody_ marks the collider as attached, so attach and detach
 * test these first and a repeated call does nothing. Friction and restitution are changed on the
 * existing fixtures, without a rebuild.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/CollisionFilter.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace eng {

// Sets no shape kind, because a fresh ColliderDef is a Box already.
ColliderDef ColliderDef::box(Vec2 size, Vec2 offset, float angle) {
    ColliderDef d;
    d.size = size;
    d.offset = offset;
    d.angle = angle;
    return d;
}

ColliderDef ColliderDef::circle(float radius, Vec2 offset) {
    ColliderDef d;
    d.shape = ShapeKind::Circle;
    d.radius = radius;
    d.offset = offset;
    return d;
}

ColliderDef ColliderDef::capsule(Vec2 size, CapsuleDirection direction, Vec2 offset) {
    ColliderDef d;
    d.shape = ShapeKind::Capsule;
    d.size = size;
    d.direction = direction;
    d.offset = offset;
    return d;
}

ColliderDef ColliderDef::polygon(std::vector<Vec2> points) {
    ColliderDef d;
    d.shape = ShapeKind::Polygon;
    d.points = std::move(points);
    return d;
}

Collider::Collider(ColliderDef def) : def_(std::move(def)) {}

Collider::~Collider() {
    // Normally onDestroyed has let go already; this covers a collider that never became live.
    detach();
    if (physics_ && ignoredPairs_ > 0) physics_->forgetCollider(*this);
}

void Collider::onEnabled() {
    attach();
}

void Collider::onDisabled() {
    detach();
}

void Collider::onDestroyed() {
    detach();
    if (physics_ && ignoredPairs_ > 0) physics_->forgetCollider(*this);
}

// With no body attached only the definition is stored, and the next attach builds from it.
void Collider::setDef(ColliderDef def) {
    def_ = std::move(def);
    if (!rigidbody_ && !ownBody_) return;
    detach();
    attach();
}

// A layer outside the range becomes 0, not the nearest valid one, so a layer one past the last
// also gives 0.
int Collider::layer() const {
    int l = gameObject().layer();
    return l >= 0 && l < PhysicsWorld::kLayerCount ? l : 0;
}

void Collider::attach() {
    if (rigidbody_ || ownBody_) return;
    physics_ = &world().physics();
    if (physics_->locked("attach a collider")) return;
    GameObject& self = gameObject();
    rigidbody_ = self.getComponentInParent<Rigidbody>();
    b2Body* body = nullptr;
    ShapeFrame frame{{}, 0, self.lossyScale()};
    if (rigidbody_) {
        body = rigidbody_->ensureBody();
        GameObject& owner = rigidbody_->gameObject();
        if (&owner != &self) {
            // The world offset is turned back by the owner's rotation to get body coordinates.
            // With the owner at (10, 0) turned by 180 degrees and this object at (12, 0), the
            // offset (2, 0) becomes (-2, 0).
            frame.position = (self.position() - owner.position()).rotated(-owner.rotation());
            frame.rotation = self.rotation() - owner.rotation();
        }
        rigidbody_->colliders_.push_back(this);
    } else {
        b2BodyDef bd;
        Vec2 p = self.position();
        // When the values are refused, the body definition keeps Box2D's defaults, the origin and
        // angle 0. The body is static either way, since that is the default type.
        if (!physics_->refuseNonFinite("position", self, {p.x, p.y, self.rotation()})) {
            bd.position = toB2(p);
            bd.angle = self.rotation() * kDegToRad;
        }
        ownBody_ = body = physics_->b2().CreateBody(&bd);
        slot_ = physics_->addSlot(*body, self, nullptr, this);
    }
    for (const BuiltShape& s : buildShapes(def_, frame, self.name())) {
        b2FixtureDef fd;
        fd.shape = s.shape();
        fd.density = def_.density * s.densityFactor;
        fd.friction = def_.friction;
        fd.restitution = def_.restitution;
        fd.isSensor = def_.trigger;
        fd.filter = CollisionFilter::fixtureFilter(*this);
        // colliderOf reads this pointer back from a fixture; the collision filter and the contact
        // reports find the collider through it.
        fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(body->CreateFixture(&fd));
    }
    // Comes after the last fixture, because Box2D recomputes a body's mass from the fixture
    // densities as fixtures are added.
    if (rigidbody_) rigidbody_->applyMass();
    // A sleeping body would not notice a collider switched on where it lies (a beam lighting
    // over a resting limb) until something else woke it.
    physics_->wakeAround(*body);
}

void Collider::detach() {
    if (!rigidbody_ && !ownBody_) return;
    if (physics_->locked("detach a collider")) return;
    if (ownBody_) {
        // Destroying the body takes the fixtures (and their contacts, reported as ended) along.
        physics_->removeSlot(slot_);
        physics_->b2().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else if (rigidbody_) {
        // The body belongs to the Rigidbody and may carry other colliders' fixtures, so only this
        // collider's own are destroyed. Box2D recomputes the mass on each removal, hence applyMass
        // at the end.
        b2Body* body = rigidbody_->body_;
        for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
        std::erase(rigidbody_->colliders_, this);
        rigidbody_->applyMass();
    }
    fixtures_.clear();
    rigidbody_ = nullptr;
}

// Only drops the pointers: the fixtures died with the body, and destroying them again would touch
// freed memory.
void Collider::bodyGone() {
    fixtures_.clear();
    rigidbody_ = nullptr;
}

void Collider::refilter() {
    const b2Filter filter = CollisionFilter::fixtureFilter(*this);  // the layer may have changed
    for (b2Fixture* f : fixtures_) {
        f->SetFilterData(filter);  // refilters
        // Box2D wakes both bodies when it ends a touching contact, but not when a pair allowed
        // again overlaps: a sleeping body would not collide until something else woke it.
        f->GetBody()->SetAwake(true);
    }
}

void Collider::resetContactMaterials() {
    if (fixtures_.empty()) return;
    // All fixtures of a collider sit on one body, so the first one leads to every contact. That
    // list also holds contacts of other colliders on the body, which the test below leaves alone.
    for (b2ContactEdge* e = fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (colliderOf(c->GetFixtureA()) == this || colliderOf(c->GetFixtureB()) == this) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

// Box2D stores a mixed friction in each contact, the square root of the product: against a surface
// of 0.2, a change from 0.2 to 0.8 moves the mix from 0.2 to 0.4 once the contact is reset.
void Collider::setFriction(float friction) {
    def_.friction = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
    resetContactMaterials();  // touching contacts keep the mix they were created with otherwise
}

void Collider::setRestitution(float restitution) {
    def_.restitution = restitution;
    for (b2Fixture* f : fixtures_) f->SetRestitution(restitution);
    resetContactMaterials();
}

}  // namespace eng
