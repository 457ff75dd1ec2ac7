#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace hf {

// Marks something the bot goes for when there is no opponent to fight: a gold block to dig out,
// a bumper to strike, a health pickup.
class BotTarget : public eng::Component {};

// Plays the player's side in unattended runs (--bot): it finds the player's fighter and the
// nearest living opponent and works the same axes a player holds ("Horizontal", "Vertical"),
// closing in, then winding up over the opponent and swinging down through it. With no opponent
// standing it goes for the nearest BotTarget. It lives across scene loads.
class FightBot : public eng::Component {
  public:
    float reach = 2.6f;     // distance at which it starts a swing
    float windUp = 0.35f;   // seconds of lifting before a strike
    float strike = 0.4f;    // seconds of driving through the opponent
    float recover = 0.25f;  // seconds of backing off after a strike

    void onFrame() override;

    enum class Phase { Approach, WindUp, Strike, Recover };
    Phase phase() const { return phase_; }

  private:
    eng::GameObject* ownHead() const;
    eng::GameObject* nearestOpponent(const eng::GameObject& head) const;
    eng::GameObject* nearestTarget(const eng::GameObject& head) const;
    eng::Vec2 steer(eng::Vec2 from, eng::Vec2 to);

    Phase phase_ = Phase::Approach;
    float phaseTime_ = 0;
    float side_ = 1;  // which way the wind-up leans, alternating between strikes
};

}  // namespace hf
