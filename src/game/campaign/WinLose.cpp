/*
 * Each physics step of a started fight counts the dead first, then looks for a new enemy if the
 * front entry is empty, and last compares the count with MaxAiCount. Counting empties an entry,
 * which is what starts that search. The count lives in the shared match state, so creation sets it
 * back to zero.
 */
#include "game/campaign/WinLose.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"

namespace hf {
namespace {

const EnemyHealth* healthOf(const eng::ObjectRef& enemy) {
    return enemy ? enemy->getComponent<EnemyHealth>() : nullptr;
}

}  // namespace

void WinLose::onCreated() {
    match().level.aiCount = 0;
    isWL = false;
}

void WinLose::GetEnemy() {
    if (match().level.aiCount == 0) {
        Enemy.clear();
        for (eng::GameObject* o : world().findAllWithTag(tags::kEnemy)) Enemy.emplace_back(o);
        eng::Log::info("D1");
        return;
    }
    eng::GameObject* next = world().findWithTag(tags::kEnemy);
    const EnemyHealth* health = next ? next->getComponent<EnemyHealth>() : nullptr;
    // A dead or missing find leaves the front entry empty, so the next step searches again.
    if (!health || health->Health < 1) return;
    if (Enemy.empty())
        Enemy.emplace_back(next);
    else
        Enemy.front() = next;
    eng::Log::info("D1");
}

void WinLose::onFixedStep() {
    if (!match().level.isStart) return;
    countDeaths();
    if (Enemy.empty() || !Enemy.front()) {
        GetEnemy();
        eng::Log::info("D");
    }
    // The count stays at MaxAiCount after the win, so isWL keeps later steps from reporting it
    // again.
    if (!isWL && match().level.aiCount == MaxAiCount) {
        match().level.isWin = true;
        UIPlayMode::WinLose(world());
        isWL = true;
    }
}

void WinLose::countDeaths() {
    for (eng::ObjectRef& entry : Enemy) {
        const EnemyHealth* health = healthOf(entry);
        if (!health || health->Health >= 1) continue;
        ++match().level.aiCount;
        entry = {};
        eng::Log::info(std::to_string(match().level.aiCount));
        // With MaxAiCount 3, deaths one and two request a successor; the third does not.
        if (match().level.aiCount != MaxAiCount) match().level.spawnEnemy = true;
    }
}

}  // namespace hf
