#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the BTNSkinRESET script that other scripts read and write. They belong to
// the process, survive scene loads and are put back only by the reset points of the game.
class BTNSkinRESET : public eng::Component {
  public:
    static inline bool IsReset = false;  // request to refresh the skin shop buttons
};

}  // namespace hf
