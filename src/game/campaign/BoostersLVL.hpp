#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// Spends the boosters of a fight: each setter takes one unit of its count from the store and
// switches its effect on. It runs the timers of the two timed boosters and shows the shield
// pictures; the fighters' steering and the damage code honour the booster flags of the match
// state, which this script clears when it is created. One per fight scene.
class BoostersLVL : public eng::Component {
  public:
    static constexpr float kShieldSeconds = 5;
    static constexpr float kInvulnerabilitySeconds = 30;
    static constexpr int kHealthBoost = 50;
    static constexpr int kDeadBlow = 50;

    eng::ObjectRef shield;   // shield picture of the (first) player's fighter
    eng::ObjectRef shield2;  // the second player's, with two players
    float shieldTimer = 0;   // seconds the shield has been on; never reset within a scene
    float InvTimer = 0;      // seconds invulnerability has been on; never reset within a scene
    eng::ObjectRef Player;   // the (first) player's fighter
    eng::ObjectRef Player2;  // the second player's

    // Registers the setters as "BoostersLVL.<name>" for the scene's buttons.
    static void registerHandlers();

    void SetShield();
    void SetForce();
    void SetSpeed();
    void SetHealth();
    void SetDead();
    void SetInvulnerability();
    // The "Power" booster: the push and the strikes of the force and speed boosters together,
    // for the rest of the fight.
    void SetPower();

    void onCreated() override;
    void onFrame() override;

  private:
    bool twoPlayer() const;
    // Takes one unit of `key`; false, changing nothing, when there is none.
    bool spend(std::string_view key);
    void findTwoPlayerParts();
    void findOnePlayerParts();
    void runTimers();
};

}  // namespace hf
