#include "game/combat/EnemyHealth.hpp"

#include "engine/GameObject.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "game/state/Names.hpp"

namespace hf {

void EnemyHealth::onCreated() {
    Health = 100;
    Parts.clear();
    collect(gameObject());
}

void EnemyHealth::collect(eng::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    Parts.push_back(&object);
    for (eng::GameObject* child : object.children()) collect(*child);
}

// Once, at any health of 0 or less: a blow that takes the enemy far below 0 in one step (a
// weapon's 50, say) must take it apart and untag it just as a last point of damage does.
void EnemyHealth::onFixedStep() {
    if (dismantled_ || Health > 0) return;
    dismantle();
    gameObject().setTag(std::string(tags::kUntagged));
    Health = kDeadHealth;
    dismantled_ = true;
}

void EnemyHealth::dismantle() {
    for (size_t k = 1; k < Parts.size(); ++k) {
        eng::GameObject* part = Parts[k].get();
        if (!part || part->name() == names::kBodyUp) continue;
        if (auto* hinge = part->getComponent<eng::HingeJoint>()) hinge->setEnabled(false);
    }
}

}  // namespace hf
