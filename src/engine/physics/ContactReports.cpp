#include "engine/physics/ContactReports.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace eng {

namespace {

bool isSensorPair(const b2Contact* c) {
    return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

// Calls `fn` on the components of `object` that are live now. Hooks may add components or
// destroy the object, so walk by index over the count at the start and stop once it is gone.
template <class Fn>
void forLiveComponents(GameObject& object, Fn&& fn) {
    if (object.destroyPending() || !object.activeInHierarchy()) return;
    size_t count = object.components().size();
    for (size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (c.enabled()) fn(c);
        if (object.destroyPending() || !object.activeInHierarchy()) return;
    }
}

}  // namespace

void ContactReports::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair key = std::less<const Collider*>()(a, b) ? Pair{a, b} : Pair{b, a};
    if (touching_[key]++ > 0) return;
    Report r{isSensorPair(contact) ? Kind::Triggered : Kind::Begun, a, b, {}, 0, {}, {}};
    if (r.kind == Kind::Begun) capture(contact, r);
    recorded_.push_back(r);
}

void ContactReports::EndContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair key = std::less<const Collider*>()(a, b) ? Pair{a, b} : Pair{b, a};
    auto it = touching_.find(key);
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    if (isSensorPair(contact)) return;  // triggers report entry only
    Report r{Kind::Ended, a, b, {}, 0, {}, {}};
    capture(contact, r);
    recorded_.push_back(r);
}

void ContactReports::SayGoodbye(b2Joint* joint) {
    if (auto* hinge = reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer))
        hinge->jointGone();
}

void ContactReports::capture(b2Contact* contact, Report& r) {
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    int count = contact->GetManifold()->pointCount;
    if (count > 0) {
        // Without points the world manifold leaves its normal unset.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        r.pointCount = count;
        for (int i = 0; i < count; ++i) r.points[size_t(i)] = fromB2(wm.points[i]);
        r.normal = fromB2(wm.normal);
        b2Vec2 at = wm.points[0];
        r.relativeVelocity = fromB2(bodyA->GetLinearVelocityFromWorldPoint(at) -
                                    bodyB->GetLinearVelocityFromWorldPoint(at));
    } else {
        r.relativeVelocity = fromB2(bodyA->GetLinearVelocity() - bodyB->GetLinearVelocity());
    }
}

void ContactReports::deliver() {
    if (recorded_.empty()) return;
    delivering_.swap(recorded_);
    for (const Report& r : delivering_) deliverOne(r);
    delivering_.clear();
}

void ContactReports::deliverOne(const Report& r) {
    Collider* a = r.a.get();
    Collider* b = r.b.get();
    if (r.kind == Kind::Triggered) {
        if (a) {
            TriggerContact t{r.b.object(), a, b};
            forLiveComponents(a->gameObject(), [&](Component& c) { c.onTriggerEntered(t); });
        }
        if (b) {
            TriggerContact t{r.a.object(), b, a};
            forLiveComponents(b->gameObject(), [&](Component& c) { c.onTriggerEntered(t); });
        }
        return;
    }
    bool begun = r.kind == Kind::Begun;
    auto send = [begun](Collider& self, const Collision& collision) {
        forLiveComponents(self.gameObject(), [&](Component& c) {
            if (begun)
                c.onContactBegun(collision);
            else
                c.onContactEnded(collision);
        });
    };
    // Destruction is deferred to the end of the frame, so both colliders outlive the hooks; a
    // side destroyed by the other's hook is skipped as no longer live.
    if (a) send(*a, {r.b.object(), a, b, r.points, r.pointCount, -r.normal, r.relativeVelocity});
    if (b) send(*b, {r.a.object(), b, a, r.points, r.pointCount, r.normal, -r.relativeVelocity});
}

}  // namespace eng
