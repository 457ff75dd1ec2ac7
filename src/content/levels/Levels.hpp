#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {
class ProgressStore;
class World;
}  // namespace eng

namespace content {

struct LevelRow;

// The campaign's screens around the levels: the level select (build index 1, where the end of the
// campaign leads back to) and the short celebration after the last level.
inline constexpr std::string_view kLevelSelectScene = "LevelSelect";
inline constexpr std::string_view kCampaignEndScene = "CampaignEnd";

// Registers one scene "LVL_<n>" for every level of data/levels.json that reads well (a broken
// file or row is logged with its place and left out). Call it after the fighter and enemy
// templates are registered: a level naming a template that does not exist is left out too.
// Returns the number of level scenes registered.
int registerLevelScenes(eng::World& world);
int registerLevelScenes(eng::World& world, const std::filesystem::path& file);

// Where a level scene sits in the campaign.
struct LevelPlace {
    int set = 0, level = 0;
};
// The level of a registered scene ("LVL_14" is set 2, level 4); nothing for any other scene.
std::optional<LevelPlace> levelOfScene(std::string_view scene);
// The rows registered last, in table order.
const std::vector<LevelRow>& registeredLevels();
// The level the hub's Continue loads: the first open level not yet won (then the first short of
// three stars, then the first level); null when no level is registered.
const LevelRow* continueLevel(const eng::ProgressStore* store);

// Builds the scene of one level: the arena, the camera, the fighters (one player's or two), the
// enemies and their watcher, the boosters, the screen and the level controller.
void buildLevelScene(eng::World& world, const LevelRow& row);

}  // namespace content
