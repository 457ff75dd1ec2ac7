#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Watches the enemies of a level that come one after another, on the main camera of every level
// scene: counts each death once, asks the enemy spawner for the next enemy until `MaxAiCount`
// have died, then marks the level won and reports the end of the fight. It waits for the fight to
// be started and works in the physics step.
class WinLose : public eng::Component {
  public:
    std::vector<eng::ObjectRef> Enemy;  // watched enemies; an entry is emptied once counted
    bool isWL = false;                  // the win has been reported
    int MaxAiCount = 1;                 // deaths that win the level

    // Takes the enemies: all of them before the first death, afterwards the living one that came
    // in place of the last.
    void GetEnemy();

    void onCreated() override;
    void onFixedStep() override;

  private:
    void countDeaths();
};

}  // namespace hf
