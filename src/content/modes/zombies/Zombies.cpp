/*
 * Makes both zombie scenes known to the world, together with the button handlers they use. The
 * tuning file is read once, at registration, and both scenes build from that one result.
 */
#include "content/modes/zombies/Zombies.hpp"

#include <string>

#include "content/modes/zombies/ZombieScripts.hpp"
#include "content/modes/zombies/ZombieTable.hpp"
#include "engine/World.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"
#include "game/state/Names.hpp"

namespace content {

void registerZombieScenes(eng::World& world) {
    registerZombieScenes(world, ZombieTable::defaultFile());
}

void registerZombieScenes(eng::World& world, const std::filesystem::path& file) {
    hf::InvModeUIMenu::registerHandlers();
    hf::Zom2PModeUI::registerHandlers();
    hf::BoostersLVL::registerHandlers();
    PanelSwitch::registerHandlers();
    ZombieTable table = ZombieTable::fromFile(file);
    // Each builder captures its own copy of the table, because the local one is gone by the time a
    // scene is built after this call.
    world.registerScene(std::string(hf::scenes::kZombie),
                        [table](eng::World& w) { buildZombieMode(w, table); });
    world.registerScene(std::string(hf::scenes::kTwoPlayerZombie),
                        [table](eng::World& w) { buildTwoPlayerZombie(w, table); });
}

}  // namespace content
