#include <memory>
#include <string_view>

#include "FuzzTargets.hpp"
#include "content/Content.hpp"
#include "content/zombies/ZombieTable.hpp"
#include "content/zombies/Zombies.hpp"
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
};

}  // namespace

// Whatever the reader lets through is built into both zombie scenes and run for a few frames, as
// the game would: a spawn point or a prop the physics cannot hold shows there.
int zombieTable(const uint8_t* data, size_t size) {
    static ZombieWorld* shared = new ZombieWorld();
    eng::World& world = shared->world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    content::ZombieTable table = content::ZombieTable::fromJson(text, "fuzz-zombies.json");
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
