#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the P2 script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class P2 : public eng::Component {
  public:
    static inline int Health = 0;  // health of fighter two
};

}  // namespace hf
