#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Steers a computer enemy: pushes its head towards the target with a constant force, and after
// closing in stops pushing for a while so that the swinging body lands its blows. It sits on the
// enemy's root next to EnemyHealth and moves only once the mode's count-in is over.
class AI : public eng::Component {
  public:
    static constexpr float kCloseDistance = 3;  // nearer than this, the enemy pauses
    static constexpr float kPauseSeconds = 2;   // ... for longer than this

    eng::ObjectRef _head;   // receives the force
    eng::ObjectRef player;  // the current target
    float speed = 10;       // force, N
    bool isKick = false;    // a pause after closing in is running
    float i = 0;            // seconds spent in the current pause
    int j = 0;              // two-player campaign: 0 chases fighter one, 1 fighter two

    void onCreated() override;
    void onFrame() override;

  private:
    void chooseTarget();
    bool fightOpen() const;
    bool alive() const;
    void steer();
};

}  // namespace hf
