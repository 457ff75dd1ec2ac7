#pragma once
#include <filesystem>

namespace eng {
class World;
}

namespace content {

struct LevelRow;

// Registers one scene "LVL_<n>" for every level of data/levels.json that reads well (a broken
// file or row is logged with its place and left out). Call it after the fighter and enemy
// templates are registered: a level naming a template that does not exist is left out too.
// Returns the number of level scenes registered.
int registerLevelScenes(eng::World& world);
int registerLevelScenes(eng::World& world, const std::filesystem::path& file);

// Builds the scene of one level: the arena, the camera, the fighters (one player's or two), the
// enemies and their watcher, the boosters, the screen and the level controller.
void buildLevelScene(eng::World& world, const LevelRow& row);

}  // namespace content
