#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the MPCountDown script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class MPCountDown : public eng::Component {
  public:
    static inline bool Fight = false;  // count-in of the online duel is over
};

}  // namespace hf
