#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the InvUIMenu script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class InvUIMenu : public eng::Component {
  public:
    static inline bool isStart = false;  // the start panel was closed
    static inline bool isTime = false;   // the match clock runs
};

}  // namespace hf
