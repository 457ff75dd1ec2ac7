/*
 * Creates zombies one per call and sets their speed from the current score. The kill watcher
 * raises the count before it asks for a replacement, so the new zombie's speed already includes
 * that kill.
 */
#include "game/modes/zombies/SpawnerAIInvMode.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/combat/AI.hpp"
#include "game/modes/zombies/ZombieKills.hpp"
#include "game/state/Names.hpp"

namespace hf {

void SpawnerAIInvMode::onCreated() {
    StartInstAI();
}

std::optional<float> SpawnerAIInvMode::speedFor(const std::vector<ZombieSpeedStep>& steps,
                                                int kills) {
    // With steps at 0, 10 and 20 kills, 12 kills match the first two and the second's speed
    // remains. The last match wins, so the steps must ascend.
    std::optional<float> speed;
    for (const ZombieSpeedStep& step : steps)
        if (kills >= step.kills) speed = step.speed;
    return speed;
}

eng::GameObject* SpawnerAIInvMode::StartInstAI() {
    if (Spawners.empty() || ZombieSkin.empty()) {
        // One flag serves both warnings, so a spawner logs at most one of them.
        if (!warned_)
            eng::Log::warn("SpawnerAIInvMode on '" + gameObject().name() +
                           "': no zombie template or no spawn point; no zombie is spawned");
        warned_ = true;
        return nullptr;
    }
    int index = eng::Random::range(0, int(Spawners.size()));
    const eng::ObjectRef& point = Spawners[size_t(index)];
    // An unset spawn point falls back to the spawner's own position.
    eng::Vec2 at = point ? point->position() : gameObject().position();
    eng::GameObject* zombie = world().instantiate(ZombieSkin, at, 0);
    if (!zombie) {
        if (!warned_) eng::Log::warn("SpawnerAIInvMode: no template '" + ZombieSkin + "'");
        warned_ = true;
        return nullptr;
    }
    zombie->setName(std::string(names::kEnemy));
    if (auto speed = speedFor(SpeedSteps, zombieKillCounter(world().activeScene())))
        if (auto* ai = zombie->getComponent<AI>()) ai->speed = *speed;
    return zombie;
}

}  // namespace hf
