#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the SpawnAI script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class SpawnAI : public eng::Component {
  public:
    static inline bool isSpawn = false;  // request to spawn the next enemy
};

}  // namespace hf
