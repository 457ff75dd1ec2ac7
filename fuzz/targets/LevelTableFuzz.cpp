#include <memory>
#include <string_view>

#include "FuzzTargets.hpp"
#include "content/Content.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/state/SharedFlags.hpp"

namespace fuzz {
namespace {

// One world with every template, kept across inputs: registering them all costs far more than a
// level scene does.
struct LevelWorld {
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::Input input;
    eng::World world;
    LevelWorld() {
        eng::Log::setEchoToStderr(false);
        world.setStore(store.get());
        world.setInput(&input);
        content::registerAll(world);
    }
};

}  // namespace

// A table that reads well is built into its first level and run for a few frames, as the game
// would: a place the reader let through but the physics cannot hold shows there.
int levelTable(const uint8_t* data, size_t size) {
    static LevelWorld* shared = new LevelWorld();
    eng::World& world = shared->world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    content::LevelTable table = content::LevelTable::fromJson(text, "fuzz-levels.json");
    for (const content::LevelRow& row : table.rows) {
        bool known = true;
        for (const auto& t : row.templates) known = known && world.hasTemplate(t);
        if (!known) continue;  // the game leaves such a level out
        world.registerScene("FuzzLevel",
                            [row](eng::World& w) { content::buildLevelScene(w, row); });
        world.loadSceneNow("FuzzLevel");
        for (int frame = 0; frame < 3; ++frame) world.runFrame(1.0f / 60);
        break;
    }
    hf::resetSharedFlags();
    eng::Log::clear();
    return 0;
}

}  // namespace fuzz
