#include "game/arena/weapons/Projectile.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/arena/ArenaBounds.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/LimbHealth.hpp"
#include "game/state/Names.hpp"

namespace hf {

void Projectile::onCreated() {
    isActive = false;
    if (!cp) cp = gameObject().getComponent<eng::Collider>();
    if (!rb) rb = gameObject().getComponent<eng::Rigidbody>();
    bounds_ = world().findComponent<ArenaBounds>();
    if (rb) rb->addForce(eng::unitAt(gameObject().rotation()) * speed);
}

void Projectile::onFrame() {
    if (isActive) return;
    faceFlight();
    flown += world().time().deltaTime;
    if (lost()) world().destroy(&gameObject());
}

// A shot at rest keeps the heading it had rather than snapping to the x axis.
void Projectile::faceFlight() {
    if (!rb) return;
    eng::Vec2 v = rb->velocity();
    if (v.lengthSquared() < 1e-6f) return;
    gameObject().setRotation(eng::atan2Degrees(v.y, v.x));
}

// Without the limit a shot that never touches anything would fly and be simulated for ever.
bool Projectile::lost() const {
    if (flown > kMaxFlightSeconds) return true;
    const ArenaBounds* bounds = bounds_.get();
    return bounds && !bounds->contains(gameObject().position());
}

void Projectile::onContactBegun(const eng::Collision& contact) {
    eng::GameObject* other = contact.other.get();
    if (isActive || !other || isPlayerLimb(*other)) return;
    if (other->compareTag(tags::kAIBody)) {
        EnemyHealth* enemy = other->getComponentInParent<EnemyHealth>();
        if (enemy && enemy->Health <= 0) return;  // flies on under physics
        if (enemy) enemy->Health -= damage();
    }
    land(*other);
}

}  // namespace hf
