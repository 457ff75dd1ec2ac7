/*
 * Answers its question by a fresh scan of the world at each call, keeping nothing between calls.
 * It looks at players, then enemies, then duel sides, and stops at the first dead fighter with a
 * body still in motion.
 */
#include "game/combat/Knockout.hpp"

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/PlayerHealth.hpp"

namespace hf {
namespace {

bool moving(const eng::GameObject& object) {
    std::vector<eng::Rigidbody*> bodies;
    object.getComponentsInChildren(bodies);
    for (const eng::Rigidbody* body : bodies) {
        // Bodies the physics does not drive are left out, since their velocity says nothing about
        // a fall.
        if (!body->simulated() || body->isKinematic()) continue;
        // The comparison is strict: a limb at exactly 0.5 has settled, one at 0.51 has not.
        if (body->velocity().length() > kSettledLimbSpeed) return true;
    }
    return false;
}

// A fighter's limbs are listed beside its health where they do not all hang below it.
bool anyMoving(const eng::GameObject& root, const auto& limbs) {
    if (moving(root)) return true;
    for (const eng::ObjectRef& limb : limbs)
        if (limb && moving(*limb)) return true;
    return false;
}

}  // namespace

bool knockedOutFighterFalling(const eng::World& world) {
    if (world.time().timeScale <= 0) return false;
    // A PlayerHealth that is switched off is passed over even at 0 health.
    for (const PlayerHealth* h : world.findComponents<PlayerHealth>())
        if (h->enabled() && h->iHealth <= 0 && anyMoving(h->gameObject(), h->Parts2)) return true;
    // For enemies only the bodies on and below the health's own object are examined.
    for (const EnemyHealth* h : world.findComponents<EnemyHealth>())
        if (h->Health < 1 && moving(h->gameObject())) return true;
    for (const DuelFighter* f : world.findComponents<DuelFighter>())
        if (f->isDead && anyMoving(f->gameObject(), f->Parts2)) return true;
    return false;
}

}  // namespace hf
