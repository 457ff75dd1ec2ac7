#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the CountDownZombie2P script that other scripts read and write. They belong
// to the process, survive scene loads and are put back only by the reset points of the game.
class CountDownZombie2P : public eng::Component {
  public:
    static inline bool Fight = false;  // count-in of the two-player zombie game is over
};

}  // namespace hf
