#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the CounDown2PGame script that other scripts read and write. They belong to
// the process, survive scene loads and are put back only by the reset points of the game.
class CounDown2PGame : public eng::Component {
  public:
    static inline bool Fight = false;  // count-in of two-player campaign levels is over
};

}  // namespace hf
