/*
 * Sets up the field of a zombie game from an arena description: the graveyard arena, its props,
 * the spawner with its spawn points, the zombies present from the start and a watcher tied to the
 * spawner. The spawner is created before the points and the watcher because both are linked to it.
 */
#include "content/modes/zombies/ZombieField.hpp"

#include <string>

#include "content/arena/Arena.hpp"
#include "content/enemies/Enemies.hpp"
#include "content/levels/LevelProps.hpp"
#include "content/modes/zombies/ZombieArt.hpp"
#include "content/modes/zombies/ZombieTable.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "game/modes/zombies/AIDes.hpp"
#include "game/modes/zombies/SpawnerAIInvMode.hpp"

namespace content {

ZombieField buildZombieField(eng::World& w, const ZombieArena& arena, const ZombieTable& table) {
    buildArena(w, {.width = arena.width,
                   .height = arena.height,
                   .backdrop = zombieart::graveyardBackdrop(),
                   .floor = zombieart::graveyardFloor()});
    placeProps(w, arena.props);
    eng::GameObject& spawnerObject = w.create("ZombieSpawner");
    auto& spawner = spawnerObject.addComponent<hf::SpawnerAIInvMode>();
    spawner.ZombieSkin = std::string(kZombieTemplate);
    spawner.SpeedSteps = table.speedSteps;
    for (eng::Vec2 at : arena.spawns) {
        eng::GameObject& point = w.create("ZombieSpawn");
        point.setPosition(at);
        spawner.Spawners.emplace_back(&point);
    }
    // The spawner brings the first zombie itself; the others wait at the spawn points from the
    // second on, so that the first two come from either side.
    for (int k = 1; k < arena.zombiesOnField; ++k) {
        // The index wraps round the spawn points: with two of them, k = 1 takes the second and k =
        // 2 the first again. The list must not be empty once zombiesOnField is above 1, as its
        // size is the divisor.
        eng::Vec2 at = arena.spawns[size_t(k) % arena.spawns.size()];
        if (eng::GameObject* zombie = w.instantiate(kZombieTemplate, at))
            zombie->setName("Enemy");
        else
            eng::Log::warn("ZombieField: no template '" + std::string(kZombieTemplate) + "'");
    }
    auto& watcher = w.create("KillWatcher").addComponent<hf::AIDes>();
    watcher.s = &spawner;
    return {&spawner};
}

}  // namespace content
