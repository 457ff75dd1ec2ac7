#include "game/modes/zombies/AIDes.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/modes/zombies/SpawnerAIInvMode.hpp"
#include "game/modes/zombies/ZombieKills.hpp"
#include "game/state/Names.hpp"

namespace hf {
namespace {

// A zombie taken off the field stays reachable until the end of the frame; a second physics step
// in the same frame must not count it again.
eng::GameObject* onField(const eng::ObjectRef& entry) {
    eng::GameObject* o = entry.get();
    return o && !o->destroyPending() ? o : nullptr;
}

}  // namespace

void AIDes::GetEnemy() {
    Enemy.clear();
    for (eng::GameObject* o : world().findAllWithTag(tags::kEnemy)) Enemy.emplace_back(o);
}

void AIDes::onFixedStep() {
    if (Enemy.empty() || !onField(Enemy.front())) GetEnemy();
    int& kills = zombieKillCounter(world().activeScene());
    std::vector<eng::ObjectRef> replacements;
    for (const eng::ObjectRef& entry : Enemy) {
        eng::GameObject* zombie = onField(entry);
        const EnemyHealth* health = zombie ? zombie->getComponent<EnemyHealth>() : nullptr;
        if (!health || health->Health > 0) continue;
        world().destroy(zombie);
        ++kills;
        if (SpawnerAIInvMode* spawner = s.get())
            if (eng::GameObject* fresh = spawner->StartInstAI()) replacements.emplace_back(fresh);
    }
    // Watched from the next step on: the list is only rebuilt when its first entry has gone, and
    // a replacement that died unwatched would lie untagged, never counted and never replaced.
    Enemy.insert(Enemy.end(), replacements.begin(), replacements.end());
}

}  // namespace hf
