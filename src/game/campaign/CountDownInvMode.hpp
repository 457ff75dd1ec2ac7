#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the CountDownInvMode script that other scripts read and write. They belong
// to the process, survive scene loads and are put back only by the reset points of the game.
class CountDownInvMode : public eng::Component {
  public:
    static inline bool Fight = false;  // count-in of zombie survival is over
};

}  // namespace hf
