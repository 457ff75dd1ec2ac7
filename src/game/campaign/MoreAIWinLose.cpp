/*
 * Decides a group fight by counting: each physics step recounts the dead and, once the level has
 * started, compares the count with the group's size. The win flag is raised before the report
 * because the report reads it, and isWL then keeps later steps from reporting again.
 */
#include "game/campaign/MoreAIWinLose.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"

namespace hf {

void MoreAIWinLose::onCreated() {
    aiCount = 0;
    isWL = false;
}

void MoreAIWinLose::GetEnemy() {
    // Emptied first, so a repeated call does not list an enemy twice.
    Enemy.clear();
    for (eng::GameObject* o : world().findAllWithTag(tags::kEnemy)) Enemy.emplace_back(o);
}

void MoreAIWinLose::onFixedStep() {
    aiCount = 0;
    for (const eng::ObjectRef& entry : Enemy) {
        const EnemyHealth* health = entry ? entry->getComponent<EnemyHealth>() : nullptr;
        if (health && health->Health < 1) ++aiCount;
    }
    if (!match().level.isStart || isWL) return;
    // An empty group would count as all dead and win the level the moment the fight starts.
    if (Enemy.empty()) {
        if (!warnedEmpty_)
            eng::Log::warn("MoreAIWinLose: no enemies to watch; the level can't be won");
        warnedEmpty_ = true;
        return;
    }
    if (aiCount == int(Enemy.size())) {
        match().level.isWin = true;
        UIPlayMode::WinLose(world());
        isWL = true;
    }
}

}  // namespace hf
