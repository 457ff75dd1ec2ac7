#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the kick script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class kick : public eng::Component {
  public:
    static inline bool isKick = false;  // request to play one kick sound
};

}  // namespace hf
