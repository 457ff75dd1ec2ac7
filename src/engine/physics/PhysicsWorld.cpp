#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/StateHash.hpp"
#include "engine/World.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/CollisionFilter.hpp"
#include "engine/physics/ContactReports.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace eng {

namespace {

bool validLayer(int layer, const char* what) {
    if (layer >= 0 && layer < PhysicsWorld::kLayerCount) return true;
    Log::error(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      b2_(std::make_unique<b2World>(toB2(kDefaultGravity))),
      reports_(std::make_unique<ContactReports>()),
      filter_(std::make_unique<CollisionFilter>()) {
    listenTo(*b2_);
}

void PhysicsWorld::listenTo(b2World& world) {
    world.SetContactListener(reports_.get());
    world.SetDestructionListener(reports_.get());
    world.SetContactFilter(filter_.get());
}

bool PhysicsWorld::startAfresh() {
    if (!slots_.empty() || locked("start afresh")) return false;
    auto fresh = std::make_unique<b2World>(b2_->GetGravity());
    fresh->SetContinuousPhysics(b2_->GetContinuousPhysics());
    fresh->SetAllowSleeping(b2_->GetAllowSleeping());
    fresh->SetWarmStarting(b2_->GetWarmStarting());
    fresh->SetSubStepping(b2_->GetSubStepping());
    listenTo(*fresh);
    b2_->SetContactListener(nullptr);
    b2_->SetDestructionListener(nullptr);
    b2_->SetContactFilter(nullptr);
    b2_ = std::move(fresh);  // the old ground anchor goes with the old world
    ground_ = nullptr;
    return true;
}

PhysicsWorld::~PhysicsWorld() {
    // The World frees its objects (and with them every body) first; whatever is left goes with
    // the Box2D world, which calls no listener on the way out.
    b2_->SetContactListener(nullptr);
    b2_->SetDestructionListener(nullptr);
    b2_->SetContactFilter(nullptr);
}

bool PhysicsWorld::locked(const char* what) const {
    if (!b2_->IsLocked()) return false;
    Log::error(std::string("Physics: cannot ") + what + " while the physics world steps");
    return true;
}

bool PhysicsWorld::refuseNonFinite(const char* what, const GameObject& object,
                                   std::initializer_list<float> values) {
    // A script that computes a NaN usually does so every step; a few lines tell the story.
    constexpr int kLoggedRefusals = 20;
    bool finite = true;
    for (float v : values) finite = finite && std::isfinite(v);
    if (finite) return false;
    if (++refusals_ <= kLoggedRefusals) {
        std::string shown;
        for (float v : values) shown += (shown.empty() ? "" : ", ") + std::to_string(v);
        Log::error("Physics: refused a non-finite " + std::string(what) + " (" + shown + ") for '" +
                   object.name() + "'" +
                   (refusals_ == kLoggedRefusals ? "; further refusals are not logged" : ""));
    }
    return true;
}

void PhysicsWorld::step(float dt) {
    if (!(dt > 0) || !std::isfinite(dt) || locked("step")) return;
    auto start = std::chrono::steady_clock::now();
    inverseStep_ = 1 / dt;
    syncBeforeStep();
    b2_->Step(dt, velocityIterations_, positionIterations_);
    if (!writePoses()) {
        // Writing again in hierarchy order puts each child right under its moved parent.
        orderParentsFirst();
        writePoses();
    }
    ++steps_;
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    reports_->deliver();
}

void PhysicsWorld::syncBeforeStep() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        BodySlot& s = slots_[i];
        bool on = s.body->IsEnabled();
        if (on) followObject(i);
        if (s.pendingForces) {
            s.pendingForces = false;
            s.rigidbody->applyPending(on);  // a body that is off takes no forces
        }
    }
}

void PhysicsWorld::followObject(size_t slot) {
    BodySlot& s = slots_[slot];
    Vec2 p = s.object->position();
    float r = s.object->rotation();
    if (p == s.writtenPosition && r == s.writtenRotation) return;
    // The body stays where it was; the step then gives the object the body's pose back.
    if (refuseNonFinite("position", *s.object, {p.x, p.y, r})) return;
    s.body->SetTransform(toB2(p), r * kDegToRad);
    s.writtenPosition = p;
    s.writtenRotation = r;
    if (s.body->GetType() == b2_staticBody)
        wakeAround(*s.body);
    else
        s.body->SetAwake(true);
}

// A body under another body's object must take its pose after its ancestor did, or the
// ancestor's move would shift it again and read as a teleport in the next step.
bool PhysicsWorld::writePoses() {
    bool ordered = true;
    int previous = 0;
    for (BodySlot& s : slots_) {
        GameObject& o = *s.object;
        int depth = o.parent() ? depthOf(o) : 0;
        ordered = ordered && depth >= previous;
        previous = depth;
        if (!s.body->IsEnabled() || s.body->GetType() == b2_staticBody) continue;
        Vec2 p = fromB2(s.body->GetPosition());
        float r = s.body->GetAngle() * kRadToDeg;
        o.setPosition(p);
        o.setRotation(r);
        // Under a parent the round trip through its transform may not give back the same
        // bits; remember what the object reads now so that only a script's move teleports.
        if (o.parent()) {
            p = o.position();
            r = o.rotation();
        }
        s.writtenPosition = p;
        s.writtenRotation = r;
    }
    return ordered;
}

void PhysicsWorld::orderParentsFirst() {
    std::stable_sort(slots_.begin(), slots_.end(), [](const BodySlot& a, const BodySlot& b) {
        return depthOf(*a.object) < depthOf(*b.object);
    });
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].rigidbody) slots_[i].rigidbody->slot_ = i;
        if (slots_[i].collider) slots_[i].collider->slot_ = i;
    }
}

void PhysicsWorld::onLayerChanged(GameObject& object) {
    if (object.layer() < 0 || object.layer() >= kLayerCount)
        Log::warn("Physics: object '" + object.name() + "' has layer " +
                  std::to_string(object.layer()) + ", outside 0..31; it collides as layer 0");
    for (auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->refilter();
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(b2_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!isFinite(gravity)) {
        Log::error("Physics: refused a non-finite gravity");
        return;
    }
    b2_->SetGravity(toB2(gravity));
    // Sleeping bodies would float on under the new gravity until something touched them.
    for (b2Body* b = b2_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::setIterations(int velocityIterations, int positionIterations) {
    velocityIterations_ = std::max(1, velocityIterations);
    positionIterations_ = std::max(1, positionIterations);
}

void PhysicsWorld::setContinuousPhysics(bool on) {
    b2_->SetContinuousPhysics(on);
}

bool PhysicsWorld::continuousPhysics() const {
    return b2_->GetContinuousPhysics();
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a, "ignoreLayerCollision") || !validLayer(b, "ignoreLayerCollision")) return;
    if (filter_->layersCollide(a, b) != ignore) return;
    filter_->setLayersCollide(a, b, !ignore);
    // Contacts that exist already must be looked at again; Box2D ends the ones now refused.
    for (b2Body* body = b2_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            auto* c = colliderOf(f);
            if (!c || (c->layer() != a && c->layer() != b)) continue;
            f->Refilter();
            body->SetAwake(true);  // as in Collider::refilter: pairs allowed again must be seen
        }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (!validLayer(a, "layersCollide") || !validLayer(b, "layersCollide")) return false;
    return filter_->layersCollide(a, b);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b || !filter_->setPairIgnored(&a, &b, ignore)) return;
    int change = ignore ? 1 : -1;
    a.ignoredPairs_ += change;
    b.ignoredPairs_ += change;
    a.physics_ = b.physics_ = this;
    a.refilter();
    b.refilter();
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
    return filter_->pairIgnored(&a, &b);
}

void PhysicsWorld::forgetCollider(Collider& collider) {
    filter_->forget(&collider);
    // The partners' counts only decide whether they must clean up; a stale count costs a search.
}

void PhysicsWorld::wakeAround(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    struct Waker final : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            b2_->QueryAABB(&waker, f->GetAABB(i));
}

namespace {
class ClosestHit final : public b2RayCastCallback {
  public:
    explicit ClosestHit(const LineCastOptions& options) : options_(options) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        auto* c = colliderOf(fixture);
        if (!c || (fixture->IsSensor() && !options_.hitTriggers)) return -1;
        if (((options_.layerMask >> c->layer()) & 1u) == 0) return -1;
        hit = LineCastHit{&c->gameObject(), c, fromB2(point), fromB2(normal), fraction};
        return fraction;  // only closer hits from now on
    }
    std::optional<LineCastHit> hit;

  private:
    const LineCastOptions& options_;
};
}  // namespace

std::optional<LineCastHit> PhysicsWorld::lineCast(Vec2 from, Vec2 to,
                                                  const LineCastOptions& options) const {
    bool finite = std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) &&
                  std::isfinite(to.y);
    if (!finite || (to - from).lengthSquared() <= 0) return std::nullopt;  // Box2D asserts on it
    ClosestHit cb(options);
    b2_->RayCast(&cb, toB2(from), toB2(to));
    return cb.hit;
}

int PhysicsWorld::bodyCount() const {
    return b2_->GetBodyCount() - (ground_ ? 1 : 0);
}

int PhysicsWorld::contactCount() const {
    return b2_->GetContactCount();
}

void PhysicsWorld::hashState(StateHash& hash) const {
    hash.add(slots_.size());
    for (const BodySlot& s : slots_) {
        const b2Body& b = *s.body;
        hash.add(s.object->name());
        hash.add(int(b.GetType()));
        hash.add(b.IsEnabled());
        hash.add(b.IsAwake());
        const b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
        for (float f : {p.x, p.y, b.GetAngle(), v.x, v.y, b.GetAngularVelocity()}) hash.add(f);
    }
    hash.add(b2_->GetJointCount());
    hash.add(b2_->GetContactCount());
}

b2Body& PhysicsWorld::groundBody() {
    if (!ground_) {
        b2BodyDef bd;
        ground_ = b2_->CreateBody(&bd);
    }
    return *ground_;
}

size_t PhysicsWorld::addSlot(b2Body& body, GameObject& object, Rigidbody* rigidbody,
                             Collider* collider) {
    slots_.push_back(
        {&body, &object, rigidbody, collider, object.position(), object.rotation(), false});
    return slots_.size() - 1;
}

void PhysicsWorld::removeSlot(size_t slot) {
    // Swap-remove: the order only matters for parents before children, restored after a step.
    slots_[slot] = slots_.back();
    slots_.pop_back();
    if (slot == slots_.size()) return;
    if (slots_[slot].rigidbody) slots_[slot].rigidbody->slot_ = slot;
    if (slots_[slot].collider) slots_[slot].collider->slot_ = slot;
}

}  // namespace eng
