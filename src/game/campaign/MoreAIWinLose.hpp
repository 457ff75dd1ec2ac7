#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Watches a group of enemies that fight at once: once the fight has been started and every one
// of them is dead, it marks the level won and reports the end of the fight. Works in the physics
// step.
class MoreAIWinLose : public eng::Component {
  public:
    std::vector<eng::ObjectRef> Enemy;  // the group, set by the scene or by GetEnemy
    bool isWL = false;                  // the win has been reported
    int aiCount = 0;                    // dead enemies of the group, counted afresh each step

    // Replaces the group by every living enemy of the scene.
    void GetEnemy();

    void onCreated() override;
    void onFixedStep() override;

  private:
    bool warnedEmpty_ = false;
};

}  // namespace hf
