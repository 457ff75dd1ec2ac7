#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/state/MatchState.hpp"

namespace eng {
class GameObject;
}

namespace hf {

// The pre-fight count-in shared by all eight members. It waits for its controller's start flag,
// then counts scaled time in `i`: the joysticks come back just after 3.7 s and the fight opens
// just after 4.0 s, when the script switches its own object off for the rest of the scene.
// Both comparisons are strict. A count-in visual reads `i` to draw itself, so it freezes with it.
class CountDownBase : public eng::Component {
  public:
    static constexpr float kShowJoysticksAfter = 3.7f;
    static constexpr float kFightAfter = 4.0f;
    static constexpr int kJoysticksUsed = 4;

    float i = 0;                      // seconds counted since the start flag went up
    std::vector<eng::ObjectRef> Joy;  // joystick parts; the first four are hidden until the end

    CountdownKind kind() const { return kind_; }
    CountDownWiring wiring() const { return countDownWiring(kind_); }

    void onCreated() override;
    void onFrame() override;
    void onFixedStep() override;

  protected:
    // `inSteps`: counted in fixed steps instead of frames, where the fight must open at the same
    // step on two machines that draw different frames (the duel with a friend online).
    explicit CountDownBase(CountdownKind kind, bool inSteps = false)
        : kind_(kind), inSteps_(inSteps) {}

  private:
    void count(float seconds);
    void switchJoysticks(bool on);

    CountdownKind kind_;
    bool inSteps_;
    bool warnedJoy_ = false;
};

}  // namespace hf
