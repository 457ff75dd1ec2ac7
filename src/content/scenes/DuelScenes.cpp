/*
 * Binds the name "LevelStart.Begin", which the sandbox's start button carries, to its method.
 */
#include "content/scenes/DuelScenes.hpp"

#include "content/scenes/LevelStart.hpp"
#include "engine/Handlers.hpp"

namespace content {

void registerDuelHandlers() {
    eng::Handlers::add<LevelStart>("LevelStart", "Begin", &LevelStart::Begin);
}

}  // namespace content
