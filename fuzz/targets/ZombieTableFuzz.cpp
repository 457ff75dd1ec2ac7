#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "FuzzTargets.hpp"
#include "content/Content.hpp"
#include "content/modes/zombies/ZombieTable.hpp"
#include "content/modes/zombies/Zombies.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/state/SharedFlags.hpp"

namespace fuzz {
namespace {

// One world with every template, kept across inputs, as for the level table.
struct ZombieWorld {
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
    ZombieWorld() {
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        content::registerAll(world);
    }
    std::unordered_set<std::string> built;  // every table whose scenes have been built
};

// Everything of a table the scenes are built from, exactly (floats in hex).
std::string fingerprint(const content::ZombieTable& t) {
    std::string out;
    auto add = [&out](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %a", v);
        out += buf;
    };
    auto points = [&](const std::vector<eng::Vec2>& list) {
        out += " [";
        for (eng::Vec2 p : list) add(p.x), add(p.y);
        out += " ]";
    };
    for (const hf::ZombieSpeedStep& step : t.speedSteps) add(step.kills), add(step.speed);
    for (const content::ZombieArena* a : {&t.onePlayer, &t.twoPlayers}) {
        out += " |";
        for (double v :
             {double(a->width), double(a->height), double(a->zombiesOnField), double(a->winMoney)})
            add(v);
        points(a->spawns);
        for (const content::LevelProp& prop : a->props) {
            out += " " + std::to_string(prop.templateName.size()) + ":" + prop.templateName;
            add(prop.at.x), add(prop.at.y), add(prop.rotation), add(prop.speed);
            points(prop.path);
        }
    }
    return out;
}

}  // namespace

// Whatever the reader lets through is built into both zombie scenes and run for a few frames, as
// the game would: a spawn point or a prop the physics cannot hold shows there. Most inputs read
// as a table seen before (often the defaults); building its scenes again, the slow part, would
// find nothing new.
int zombieTable(const uint8_t* data, size_t size) {
    static ZombieWorld* shared = new ZombieWorld();
    eng::World& world = shared->world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    content::ZombieTable table = content::ZombieTable::fromJson(text, "fuzz-zombies.json");
    if (!shared->built.insert(fingerprint(table)).second) {
        eng::Log::clear();
        return 0;
    }
    world.registerScene("FuzzZombies",
                        [table](eng::World& w) { content::buildZombieMode(w, table); });
    world.registerScene("FuzzZombies2P",
                        [table](eng::World& w) { content::buildTwoPlayerZombie(w, table); });
    for (const char* scene : {"FuzzZombies", "FuzzZombies2P"}) {
        world.loadSceneNow(scene);
        for (int frame = 0; frame < 3; ++frame) world.runFrame(1.0f / 60);
    }
    hf::setFightEndRoutine(hf::FightEndMode::Zombie, nullptr);
    hf::resetSharedFlags();
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
