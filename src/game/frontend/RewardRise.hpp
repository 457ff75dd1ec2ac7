#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class Text;
class World;
}  // namespace eng

namespace hf {

// A short translated "+N coins" that rises from its object (a wallet, a prize line) and fades
// out, so the player sees what a rewarded video has just paid. A video pays before it leaves the
// screen, so the rise waits until no ad covers the game. It runs on unscaled time, since the
// panels it rises over stop the game's clock.
class RewardRise : public eng::Component {
  public:
    static constexpr float kSeconds = 1.6f;
    static constexpr float kRise = 90;        // reference pixels, upwards
    static constexpr float kFadeFrom = 0.6f;  // share of kSeconds after which it fades

    eng::Ref<eng::Text> label;  // a child of this object, hidden while at rest

    void onStarted() override;
    void onFrame() override;

    // Starts again from the foot with the new amount, as soon as no ad is on screen.
    void rise(int coins);
    bool rising() const { return startedAt_ >= 0; }
    bool waiting() const { return waiting_; }

  private:
    void capture();  // the label's place and colour at rest, once the label is known
    void rest();

    bool captured_ = false;
    bool waiting_ = false;
    double startedAt_ = -1;
    eng::Vec2 restAt_;
    eng::Color colour_;
};

// Every live RewardRise in the world rises with `coins`: wherever a wallet is on screen.
void showCoinsPaid(eng::World& world, int coins);

}  // namespace hf
