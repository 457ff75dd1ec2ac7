/*
 * Registers the defence and gold scenes with the world, along with the handlers of their
 * controllers and boosters.
 */
#include "content/modes/Modes.hpp"

#include <string>

#include "content/modes/ModeTable.hpp"
#include "engine/World.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/state/Names.hpp"

namespace content {

void registerModeScenes(eng::World& world) {
    registerModeScenes(world, ModeTable::defaultFile());
}

void registerModeScenes(eng::World& world, const std::filesystem::path& file) {
    hf::DeffenceModeUI::registerHandlers();
    hf::BonusMenu::registerHandlers();
    hf::BoostersLVL::registerHandlers();
    ModeTable table = ModeTable::fromFile(file);
    // Each builder holds its own copy of its rules, as the table is gone once this function
    // returns. The file is read once, here, so later edits to it don't reach a scene built again.
    world.registerScene(std::string(hf::scenes::kDefence),
                        [rules = table.defence](eng::World& w) { buildDefenceScene(w, rules); });
    world.registerScene(std::string(hf::scenes::kGoldMine),
                        [rules = table.gold](eng::World& w) { buildGoldMineScene(w, rules); });
}

}  // namespace content
