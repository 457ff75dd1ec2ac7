#pragma once
#include <filesystem>

namespace eng {
class World;
}

namespace content {

struct DefenceRules;
struct GoldRules;

// "DeffenceMode": the chest in the middle of the arena, the raiders' waves from both sides, the
// player's fighter beside the chest, the screen of the mode's controller.
void buildDefenceScene(eng::World& world, const DefenceRules& rules);
// "GMMode": the generated block field, bumpers hanging over it, the fighter with its pickaxe on
// top, the gold game's clock and panels.
void buildGoldMineScene(eng::World& world, const GoldRules& rules);

// Registers both scenes and their handlers, their scene data read from `table` (by default
// data/modes.json).
void registerModeScenes(eng::World& world);
void registerModeScenes(eng::World& world, const std::filesystem::path& table);

}  // namespace content
