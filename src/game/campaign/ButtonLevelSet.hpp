#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// One set button of the level select's chooser: shows its lock until the set is open. Opening the
// set is the chooser's own operation (LevelSelect.OpenSet2 ... OpenSet5).
class ButtonLevelSet : public eng::Component {
  public:
    eng::ObjectRef LuckBTN;    // the lock over the button
    int Myset = 1;             // the set this button opens
    int LavelToOpenNext = 10;  // the level of the previous set whose star key opens this set
    bool onLoad = false;       // the set is open

    void onStarted() override { RefBTN(); }
    void RefBTN();
};

}  // namespace hf
