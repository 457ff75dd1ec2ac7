/*
 * Decides whether a fight has two players: the scene's fixed answer comes first, the stored mode
 * only where the scene has none.
 */
#include "game/state/FightSides.hpp"

#include "engine/World.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"

namespace hf {

std::optional<bool> twoPlayersByScene(std::string_view scene) {
    if (scene == scenes::kZombie || scene == scenes::kDefence || scene == scenes::kGoldMine)
        return false;
    if (scene == scenes::kTwoPlayerZombie) return true;
    return std::nullopt;
}

bool twoPlayerFight(const eng::World& world) {
    // Tests whether there is an answer, not its value: a fixed false also returns here.
    if (auto fixed = twoPlayersByScene(world.activeScene())) return *fixed;
    return twoPlayerMode(world);
}

}  // namespace hf
