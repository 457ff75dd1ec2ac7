#include "game/combat/ContactPush.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hf {
namespace {

// The body that moves this side of the contact: the touching collider's, or for a report built
// without colliders the object's own.
eng::Rigidbody* bodyOf(const eng::GameObject* object, const eng::Collider* collider) {
    if (collider) return collider->attachedRigidbody();
    return object ? object->getComponent<eng::Rigidbody>() : nullptr;
}

void pushFrom(eng::Rigidbody* body, const eng::GameObject* object, eng::Vec2 point,
              float magnitude) {
    if (body && object) body->addForce((object->position() - point).normalized() * magnitude);
}

}  // namespace

void pushApart(eng::GameObject& self, const eng::Collision& contact, float magnitude) {
    if (contact.pointCount < 1) return;
    eng::Vec2 point = contact.points[0];
    pushFrom(bodyOf(&self, contact.collider), &self, point, magnitude);
    eng::GameObject* other = contact.other.get();
    pushFrom(bodyOf(other, contact.otherCollider), other, point, magnitude);
}

}  // namespace hf
