#pragma once
#include "game/modes/MatchScreen.hpp"

namespace eng {
class Text;
}

namespace hf {

// Runs the two-player zombie game ("2PModeZombie"): the start panel, the count-in, the game clock,
// pause, and the end as soon as either fighter falls: the field plays on in slow motion behind the
// end-of-game panel, and the pair is paid `WinMoney` per zombie killed, once. Its shared flags
// ("Zom2PModeUI.isStart", ".isTime", ".CountAIDes") live in the match state.
class Zom2PModeUI : public MatchScreen {
  public:
    static constexpr float kSlowMotion = 0.4f;

    Zom2PModeUI() : MatchScreen({.countIn = CountdownKind::Zombie2P, .menuThroughFader = true}) {}

    // Scene objects and values.
    eng::ObjectRef PanelWin;
    eng::Ref<eng::Text> MoneyWin;  // coins won, on the end-of-game panel
    int WinMoney = 0;              // coins per zombie killed
    bool isMoneySet = false;       // the reward of this game has been paid
    bool isAdShown = false;        // the end-of-game interstitial has been asked for

    // Registers the argument-less operations as "Zom2PModeUI.<name>" for the scene's buttons.
    static void registerHandlers();

    // Either fighter has no health left (the game is over).
    static bool fighterDown();

  private:
    void prepareMatch() override;
    void matchFrame() override;
    eng::ObjectRef restartCloses() const override { return PanelWin; }
    void endGame();
};

}  // namespace hf
