#pragma once
#include <vector>

#include "engine/Handle.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class SpawnerAIInvMode;
}

namespace content {

struct ZombieArena;
struct ZombieTable;

// What both zombie scenes share on the field: the graveyard arena, the spawn points, the zombies
// placed beside the spawner's first, the spawner and the kill watcher.
struct ZombieField {
    hf::SpawnerAIInvMode* spawner = nullptr;
};
ZombieField buildZombieField(eng::World& w, const ZombieArena& arena, const ZombieTable& table);

}  // namespace content
