#pragma once

#include "engine/Component.hpp"

namespace hf {

// The shared fields of the BonusMenu script that other scripts read and write. They belong to the
// process, survive scene loads and are put back only by the reset points of the game.
class BonusMenu : public eng::Component {
  public:
    static inline bool isStart = false;    // the start panel was closed
    static inline bool isTime = false;     // the bonus timer runs
    static inline bool isTimeEnd = false;  // the bonus time ran out
    static inline int SetWeapon = 0;       // weapon slot of the bonus game (always 3)
    static inline int CoinWin = 0;         // coins collected in this bonus game
};

}  // namespace hf
