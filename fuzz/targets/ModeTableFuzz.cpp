#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "FuzzTargets.hpp"
#include "content/Content.hpp"
#include "content/modes/ModeTable.hpp"
#include "content/modes/Modes.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/state/SharedFlags.hpp"

namespace fuzz {
namespace {

// One world with every template, kept across inputs, as for the level table.
struct ModeWorld {
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
    ModeWorld() {
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        content::registerAll(world);
    }
    std::unordered_set<std::string> built;  // every table whose scenes have been built
};

// Everything of a table the scenes are built from, exactly (floats in hex).
std::string fingerprint(const content::ModeTable& t) {
    std::string out = t.defence.attacker;
    auto add = [&out](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %a", v);
        out += buf;
    };
    add(t.defence.health);
    add(t.defence.bounce);
    for (const hf::AttackerWave& w : t.defence.waves)
        for (double v : {double(w.attackers), double(w.speed), double(w.every), double(w.rest),
                         double(w.limit)})
            add(v);
    add(t.defence.growth.attackers);
    add(t.defence.growth.speed);
    add(t.defence.growth.fastest);
    add(t.gold.seconds);
    for (const auto* points : {&t.gold.bumpers, &t.gold.chambers}) {
        out += " |";
        for (eng::Vec2 p : *points) add(p.x), add(p.y);
    }
    return out;
}

// The waves of the table and far past its end, where the growth adds up wave after wave.
void walkWaves(const content::DefenceRules& rules) {
    hf::DeffWaves waves;
    waves.Waves = rules.waves;
    waves.Growth = rules.growth;
    const int last = int(rules.waves.size()) + 1000;
    for (int n : {0, 1, last / 2, last, last * 100}) {
        hf::AttackerWave w = waves.waveAt(n);
        if (w.attackers < 1 || !(w.speed > 0)) __builtin_trap();
    }
}

}  // namespace

// Whatever the reader lets through is built into the defence and the gold scene and run for a
// few frames, as the game would: a bumper or a chamber the field cannot hold shows there. Most
// inputs read as a table seen before (often the built-in one); building its scenes again, the
// slow part, would find nothing new.
int modeTable(const uint8_t* data, size_t size) {
    static ModeWorld* shared = new ModeWorld();
    eng::World& world = shared->world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    content::ModeTable table = content::ModeTable::fromJson(text, "fuzz-modes.json");
    walkWaves(table.defence);
    if (!shared->built.insert(fingerprint(table)).second) {
        eng::Log::clear();
        return 0;
    }
    world.registerScene("FuzzDefence", [rules = table.defence](eng::World& w) {
        content::buildDefenceScene(w, rules);
    });
    world.registerScene(
        "FuzzGold", [rules = table.gold](eng::World& w) { content::buildGoldMineScene(w, rules); });
    for (const char* scene : {"FuzzDefence", "FuzzGold"}) {
        world.loadSceneNow(scene);
        for (int frame = 0; frame < 3; ++frame) world.runFrame(1.0f / 60);
    }
    hf::setFightEndRoutine(hf::FightEndMode::Defence, nullptr);
    hf::resetSharedFlags();
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
