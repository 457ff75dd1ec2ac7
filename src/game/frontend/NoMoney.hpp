#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the NoMoney script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class NoMoney : public eng::Component {
  public:
    static inline bool isNoMoney = false;  // request to play the no-money warning
};

}  // namespace hf
