#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the P1 script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class P1 : public eng::Component {
  public:
    static inline int Health = 0;  // health of fighter one
};

}  // namespace hf
