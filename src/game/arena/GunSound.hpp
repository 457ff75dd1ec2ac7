#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the GunSound script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class GunSound : public eng::Component {
  public:
    static inline bool isShoot = false;  // request to play one shot sound
};

}  // namespace hf
