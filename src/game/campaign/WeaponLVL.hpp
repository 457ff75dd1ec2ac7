#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the WeaponLVL script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class WeaponLVL : public eng::Component {
  public:
    static inline bool isActive = false;  // request to equip the chosen weapon
};

}  // namespace hf
