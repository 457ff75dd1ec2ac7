#include "content/scenes/SandboxFightEnd.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightEnd.hpp"

namespace content {

// The routine holds only a weak reference, and is unplugged with this object, so it never
// reaches into a scene that is gone.
void SandboxFightEnd::onCreated() {
    eng::ObjectRef self = &gameObject();
    hf::setFightEndRoutine(hf::FightEndMode::Campaign, [self](eng::World&) {
        if (auto* object = self.get())
            if (auto* end = object->getComponent<SandboxFightEnd>()) end->playerDown();
    });
}

void SandboxFightEnd::onDestroyed() {
    hf::setFightEndRoutine(hf::FightEndMode::Campaign, {});
}

void SandboxFightEnd::playerDown() {
    if (outcome_ == Outcome::None) finish(Outcome::Lost, losePanel);
}

// Every enemy test outside the death step itself counts health below 1 as dead.
bool SandboxFightEnd::enemiesDown() const {
    std::vector<hf::EnemyHealth*> enemies = world().findComponents<hf::EnemyHealth>();
    if (enemies.empty()) return false;
    for (const hf::EnemyHealth* e : enemies)
        if (e->Health >= 1) return false;
    return true;
}

void SandboxFightEnd::onFrame() {
    if (outcome_ == Outcome::None && enemiesDown()) finish(Outcome::Won, winPanel);
    if (outcome_ == Outcome::None || world().time().timeScale == 0) return;
    sinceEnd_ += world().time().deltaTime;
    if (sinceEnd_ >= kFreezeAfter) world().time().timeScale = 0;
}

void SandboxFightEnd::finish(Outcome outcome, const eng::ObjectRef& panel) {
    outcome_ = outcome;
    sinceEnd_ = 0;
    if (panel) panel->setActive(true);
}

}  // namespace content
