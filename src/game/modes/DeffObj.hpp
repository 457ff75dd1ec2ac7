#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the DeffObj script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class DeffObj : public eng::Component {
  public:
    static inline int HealthS = 0;  // health of the defended object
};

}  // namespace hf
