#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "game/modes/defence/DeffWaves.hpp"

// The scene data of the defence and gold modes as data/modes.json gives it.
namespace content {

// The defended object's health and the push it answers blows with, the attackers' template and
// the waves they come in.
struct DefenceRules {
    int health = 100;  // 1..100: its bar is full at 100
    float bounce = 0;  // the push by which it throws off what strikes it
    std::string attacker = "Raider";
    std::vector<hf::AttackerWave> waves;
    hf::WaveGrowth growth;
};

// The length of the gold game, the bumpers hanging over the field (arena coordinates), the
// chambers dug into it, each a bumper in a hollow of 3 by 3 blocks around a cell (column, row
// from the top-left block), and the blocks of the field where they are fixed (a row of letters
// from the top, as GeneratorMap reads them; none: every block drawn).
struct GoldRules {
    static constexpr int kColumns = 16, kRows = 10;
    float seconds = 60;
    std::vector<eng::Vec2> bumpers;
    std::vector<eng::Vec2> chambers;
    std::vector<std::string> layout;
};

struct ModeTable {
    static constexpr int kSupportedVersion = 1;
    static constexpr std::string_view kFileName = "modes.json";

    int version = 0;
    DefenceRules defence;
    GoldRules gold;
    int skipped = 0;  // wave rows refused, each with a log line naming its place

    // The source tree's data/modes.json.
    static std::filesystem::path defaultFile();
    // What cannot be read is logged and replaced by fallback()'s part: a broken defence keeps
    // the mode playable with one wave that grows without end, a broken gold part a 60 s game.
    static ModeTable fromFile(const std::filesystem::path& file);
    // `source` names the text in log lines.
    static ModeTable fromJson(std::string_view json, const std::string& source);
    static ModeTable fallback();
};

}  // namespace content
