#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the MPModeUI script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class MPModeUI : public eng::Component {
  public:
    static inline bool isStart = false;  // the simulated opponent is ready
    static inline bool Win = false;      // a fighter of the online duel has just died
    static inline bool nameB = false;    // request to write the two player names
};

}  // namespace hf
