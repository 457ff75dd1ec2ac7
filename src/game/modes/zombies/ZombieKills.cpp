/*
 * Returns a reference into the shared match state, so a caller's increment lands directly in that
 * game's counter.
 */
#include "game/modes/zombies/ZombieKills.hpp"

#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"

namespace hf {

int& zombieKillCounter(std::string_view scene) {
    return scene == scenes::kTwoPlayerZombie ? match().zombie2P.CountAIDes
                                             : match().zombie.CountAIDes;
}

}  // namespace hf
