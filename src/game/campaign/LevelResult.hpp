#pragma once

namespace eng {
class ProgressStore;
}

namespace hf {

class UIPlayMode;

// The end of a campaign fight for its level controller: the lose panel when the player's side is
// down, the money panel and the result keys when the level is won, the stars of the win panel and
// the interstitial once per fight.
class LevelResult {
  public:
    explicit LevelResult(UIPlayMode& level) : level_(level) {}

    // Reported every physics step while a fighter lies dead, so it guards its one-time effects.
    void report();
    // Every frame once the level is won: one star for the win, one without boosters or weapons,
    // one with health of at least UIPlayMode::kHealthyAtLeast.
    void showStars();

  private:
    bool fightersHealthy() const;
    bool fightersLost() const;
    void recordWin(eng::ProgressStore& store) const;

    UIPlayMode& level_;
};

}  // namespace hf
