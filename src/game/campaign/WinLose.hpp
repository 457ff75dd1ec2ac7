#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the WinLose script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class WinLose : public eng::Component {
  public:
    static inline int aiCount = 0;  // enemies of the level killed so far
};

}  // namespace hf
