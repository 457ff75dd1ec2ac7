#pragma once
#include "game/combat/DuelFighter.hpp"

namespace hf {

// Drives fighter two wherever two fighters share the screen, owns its health and dismantles it
// at death. Its joystick is the second one ("Horizontal2", "Vertical2") except in the online duel;
// the default skin turns red.
class P2 : public DuelFighter {
  public:
    P2();
};

}  // namespace hf
