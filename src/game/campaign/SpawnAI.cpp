#include "game/campaign/SpawnAI.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void SpawnAI::onCreated() {
    match().level.spawnEnemy = true;
}

// A draw of the player's own skin is thrown away and drawn again on the next frame, unless the
// list has no other skin to draw: then the level gets an opponent in the player's skin rather
// than none.
void SpawnAI::onFrame() {
    if (!match().level.spawnEnemy) return;
    match().level.spawnEnemy = false;
    if (Skins.empty()) {
        if (!warned_)
            eng::Log::warn("SpawnAI on '" + gameObject().name() + "': no enemy templates");
        warned_ = true;
        return;
    }
    int skin = eng::Random::range(0, int(Skins.size()));
    int playerSkin = storedInt(world(), keys::kSkin);
    if (skin == playerSkin && Skins.size() > 1) {
        match().level.spawnEnemy = true;
        return;
    }
    if (!world().instantiate(Skins[size_t(skin)], spawnPoint(), 0))
        eng::Log::warn("SpawnAI: no enemy template '" + Skins[size_t(skin)] + "'");
}

// A level with more enemies than spawn points sends the extra ones in at the spawner itself.
eng::Vec2 SpawnAI::spawnPoint() {
    if (!isMoreAI) return gameObject().position();
    int turn = match().level.aiCount;
    if (turn >= 0 && size_t(turn) < Spawners.size() && Spawners[size_t(turn)])
        return Spawners[size_t(turn)]->position();
    eng::Log::warn("SpawnAI: no spawn point " + std::to_string(turn) + " of " +
                   std::to_string(Spawners.size()) + "; spawning at '" + gameObject().name() + "'");
    return gameObject().position();
}

}  // namespace hf
