#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace hf {

// The enemy spawner of campaign levels. Whenever an enemy is due it creates one from a template
// drawn at random, never in the player's own skin while the list holds another: at its own place,
// or with `isMoreAI` at the spawn point of the enemy's turn (one point per enemy already dead). An
// enemy is due when the match state's spawn request is up: the spawner raises it when it is
// created, the level's watcher after each death that does not end the level.
class SpawnAI : public eng::Component {
  public:
    bool isMoreAI = false;                 // spawn at Spawners[deaths so far]
    std::vector<eng::ObjectRef> Spawners;  // spawn points
    std::vector<std::string> Skins;        // enemy templates, one per skin number

    void onCreated() override;
    void onFrame() override;

  private:
    eng::Vec2 spawnPoint();
    bool warned_ = false;
};

}  // namespace hf
