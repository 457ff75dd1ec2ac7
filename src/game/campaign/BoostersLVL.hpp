#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the BoostersLVL script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class BoostersLVL : public eng::Component {
  public:
    static inline bool shieldActive = false;           // the shield booster is running
    static inline bool InvulnerabilityActive = false;  // the invulnerability booster is running
    static inline bool forceActive = false;  // the force booster is on for the rest of the fight
    static inline bool speedActive = false;  // the speed booster is on for the rest of the fight
};

}  // namespace hf
