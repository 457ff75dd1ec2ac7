#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the DeffenceModeUI script that other scripts read and write. They belong to
// the process, survive scene loads and are put back only by the reset points of the game.
class DeffenceModeUI : public eng::Component {
  public:
    static inline bool isStart = false;  // the start panel was closed
    static inline int SetWeapon = 0;     // weapon slot chosen, 1 to 9, 0 for none
};

}  // namespace hf
