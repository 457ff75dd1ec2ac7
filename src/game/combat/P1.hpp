#pragma once
#include "game/combat/DuelFighter.hpp"

namespace hf {

// Drives fighter one wherever two fighters share the screen, owns its health and dismantles it
// at death. Its joystick is the first one ("Horizontal", "Vertical"); the default skin turns green.
class P1 : public DuelFighter {
  public:
    P1();
};

}  // namespace hf
