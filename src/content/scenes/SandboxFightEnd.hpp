#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace content {

// The sandbox's end of fight until the level controller exists. It plugs the campaign's
// end-of-fight routine in for as long as it lives: when the player's fighter dies it shows the
// "K.O." panel; when every enemy is down it shows the win panel. Either way time stops a moment
// later (time scale 0), once the fallen ragdoll has dropped, and stays stopped.
class SandboxFightEnd : public eng::Component {
  public:
    static constexpr float kFreezeAfter = 1.0f;  // seconds of the fall shown before time stops

    eng::ObjectRef losePanel;  // shown when the player dies
    eng::ObjectRef winPanel;   // shown when the last enemy dies

    enum class Outcome { None, Lost, Won };
    Outcome outcome() const { return outcome_; }

    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

    // The routine's work: called on every physics step while the player lies dead.
    void playerDown();

  private:
    bool enemiesDown() const;
    void finish(Outcome outcome, const eng::ObjectRef& panel);

    Outcome outcome_ = Outcome::None;
    float sinceEnd_ = 0;
};

}  // namespace content
