#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace eng {
class AudioSource;
class Text;
class World;
}  // namespace eng

namespace hf {

// A payment the player sees arrive in a wallet: a short translated "+N coins" rises from it and
// fades out, a few coins fly into it with the sound of coins poured in, and its number counts up
// from what it held to what it holds now. Payments are made before they are shown (a video pays
// before it leaves the screen, a prize as its panel is left), so the number reads the stored
// wallet less what is still on its way, and the show waits until no ad covers the game. It runs
// on unscaled time, since the panels it plays over stop the game's clock.
class RewardRise : public eng::Component {
  public:
    static constexpr float kSeconds = 1.6f;
    static constexpr float kRise = 90;          // reference pixels, upwards
    static constexpr float kFadeFrom = 0.6f;    // share of kSeconds after which it fades
    static constexpr float kFlySeconds = 0.5f;  // one coin's way into the wallet
    static constexpr float kCoinGap = 0.08f;    // between two coins setting off
    static constexpr float kCountFrom = 0.25f;  // the number starts moving as the first lands
    static constexpr float kCountSeconds = 0.9f;

    eng::Ref<eng::Text> label;   // a child of this object, hidden while at rest
    eng::Ref<eng::Text> amount;  // the wallet's number; none: only the "+N" rises
    // Coins that fly from `flyFrom` to `flyTo` (this object's centre-anchored reference pixels),
    // hidden while at rest.
    std::vector<eng::ObjectRef> coins;
    eng::Vec2 flyFrom{0, 160}, flyTo{0, 0};
    eng::Ref<eng::AudioSource> sound;  // played as the coins set off

    void onStarted() override;
    void onFrame() override;

    // Starts again from the foot with the new amount, as soon as no ad is on screen.
    void rise(int coins);
    bool rising() const { return startedAt_ >= 0; }
    bool waiting() const { return waiting_; }
    // What the wallet's number reads now, for a wallet that holds `stored`.
    int shownMoney(int stored) const;

  private:
    void capture();  // the label's place and colour at rest, once the label is known
    void rest();
    void fly(float seconds);

    bool captured_ = false;
    bool waiting_ = false;
    double startedAt_ = -1;
    int arriving_ = 0;  // coins paid that the number has not yet counted
    eng::Vec2 restAt_;
    eng::Color colour_;
};

// Every RewardRise in sight rises with `coins` (none for nothing paid): wherever a wallet shows.
void showCoinsPaid(eng::World& world, int coins);
// The number a wallet's text should read for a wallet that holds `stored`: less what is still
// arriving when the text belongs to a RewardRise's wallet.
int walletShown(const eng::Text& amount, int stored);

}  // namespace hf
