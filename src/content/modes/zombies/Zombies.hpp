#pragma once
#include <filesystem>

namespace eng {
class World;
}

namespace content {

struct ZombieTable;

// Registers "ZombieMode" (one player against the endless horde) and "2PModeZombie" (two players
// together), tuned by data/zombies.json (or `file`), with the handlers of their controls. Call it
// after the fighter and enemy templates are registered.
void registerZombieScenes(eng::World& world);
void registerZombieScenes(eng::World& world, const std::filesystem::path& file);

void buildZombieMode(eng::World& world, const ZombieTable& table);
void buildTwoPlayerZombie(eng::World& world, const ZombieTable& table);

}  // namespace content
