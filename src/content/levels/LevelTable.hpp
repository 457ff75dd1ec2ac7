#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

// The campaign's levels as data/levels.json describes them: one row per level scene.
namespace content {

// How a level's enemies come: one after another (a fixed number of deaths, each bringing the
// next), or as a group present together.
enum class EnemyArrival { Successive, Group };
// The script that declares the level won.
enum class LevelWatcher { WinLose, MoreAIWinLose };

// Something placed in the arena from a template: a hazard, a pickup, a moving platform. A path
// sends a mover through these points (arena coordinates) at `speed` units a second, or at the
// template's own speed when 0.
struct LevelProp {
    std::string templateName;
    eng::Vec2 at;
    float rotation = 0;  // degrees, counter-clockwise
    std::vector<eng::Vec2> path;
    float speed = 0;
};

struct LevelRow {
    int set = 1;          // 1..5
    int level = 1;        // 1..10 within the set: the result keys
    int scene = 1;        // the scene is "LVL_" + scene
    std::string titleId;  // translation ids of the level's name and of its task
    std::string taskId;
    EnemyArrival arrival = EnemyArrival::Successive;
    int count = 1;  // successive: deaths that win; group: its size
    // Successive: one per skin number ("skins" with an optional "rank", "Enemy" unless given);
    // group: one per member.
    std::vector<std::string> templates;
    std::vector<eng::Vec2> spawns;  // successive: one point, or one per turn; group: one each
    LevelWatcher watcher = LevelWatcher::WinLose;
    int prize = 0;     // coins paid on leaving the win panel
    std::string next;  // scene of the way on; empty after the last level
    float arenaWidth = 18;
    float arenaHeight = 10;
    int background = -1;  // backdrop index; -1 the player's choice ("BGIMG")
    std::vector<LevelProp> props;
};

struct LevelTable {
    static constexpr int kSupportedVersion = 1;
    static constexpr std::string_view kFileName = "levels.json";

    int version = 0;
    std::vector<LevelRow> rows;  // the rows that read well, in file order
    int skipped = 0;             // rows refused, each with a log line naming its place

    // The source tree's data/levels.json.
    static std::filesystem::path defaultFile();
    static LevelTable fromFile(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static LevelTable fromJson(std::string_view json, const std::string& source);
};

// "LVL_" + the scene number.
std::string levelSceneName(int scene);

}  // namespace content
