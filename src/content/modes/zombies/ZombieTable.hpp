#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelTable.hpp"
#include "engine/Math.hpp"
#include "game/modes/zombies/SpawnerAIInvMode.hpp"

// The tuning of the two zombie games as data/zombies.json gives it: how the zombies speed up with
// the score, and each game's arena, spawn points and zombies on the field.
namespace content {

// Each game's field. The defaults are the shipped file's, so that a broken file still gives the
// game as it is meant to be.
struct ZombieArena {
    float width = 22;
    float height = 10;
    int zombiesOnField = 1;  // the spawner's first zombie and the ones placed with it
    std::vector<eng::Vec2> spawns{{-10, 1.1f}, {10, 1.1f}, {-5, 8}, {5, 8}};
    int winMoney = 50;  // coins per kill, shared (two players only)
    // Hazards and pickups placed from their templates: electrified posts that only zombies feel.
    std::vector<LevelProp> props{{.templateName = "ShockPost", .at = {-6, 0}},
                                 {.templateName = "ShockPost", .at = {6, 0}}};
};

struct ZombieTable {
    static constexpr int kSupportedVersion = 1;
    static constexpr std::string_view kFileName = "zombies.json";

    std::vector<hf::ZombieSpeedStep> speedSteps{{0, 22},  {5, 24},  {10, 26},
                                                {20, 28}, {30, 30}, {45, 33}};
    ZombieArena onePlayer;
    ZombieArena twoPlayers{.width = 26,
                           .zombiesOnField = 2,
                           .spawns = {{-12, 1.1f}, {12, 1.1f}, {-6, 8}, {6, 8}},
                           .props = {{.templateName = "ShockPost", .at = {-7.5f, 0}},
                                     {.templateName = "ShockPost", .at = {7.5f, 0}}}};

    // The source tree's data/zombies.json.
    static std::filesystem::path defaultFile();
    // A part that does not read well is logged with its place and keeps the defaults above.
    static ZombieTable fromFile(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static ZombieTable fromJson(std::string_view json, const std::string& source);
};

}  // namespace content
