/*
 * Reaches the launch options through the match state that holds them.
 */
#include "game/state/LaunchOptions.hpp"

#include "game/state/MatchState.hpp"

namespace hf {

LaunchOptions& launchOptions() {
    return match().process.launch;
}

}  // namespace hf
