#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the Spawner script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class Spawner : public eng::Component {
  public:
    static inline int PlayerCount =
        0;  // side the human took in the online duel: 0 fighter one, 1 fighter two
};

}  // namespace hf
