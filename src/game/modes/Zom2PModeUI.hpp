#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/state/AwayPause.hpp"

namespace eng {
class Text;
}

namespace hf {

// Runs the two-player zombie game ("2PModeZombie"): the start panel, the count-in, the game clock,
// pause, and the end as soon as either fighter falls: the field plays on in slow motion behind the
// end-of-game panel, and the pair is paid `WinMoney` per zombie killed, once. Its shared flags
// ("Zom2PModeUI.isStart", ".isTime", ".CountAIDes") live in the match state.
class Zom2PModeUI : public eng::Component {
  public:
    static constexpr float kSlowMotion = 0.4f;

    // Scene objects and values.
    eng::ObjectRef ImgTimer, PausePanel, PanelToStart, PanelWin;
    eng::Ref<eng::Text> TimeText;  // game clock, whole seconds
    eng::Ref<eng::Text> MoneyWin;  // coins won, on the end-of-game panel
    float timer = 0;               // game clock, seconds
    int WinMoney = 0;              // coins per zombie killed
    bool isMoneySet = false;       // the reward of this game has been paid
    bool isAdShown = false;        // the end-of-game interstitial has been asked for

    // Registers the argument-less operations as "Zom2PModeUI.<name>" for the scene's buttons.
    static void registerHandlers();

    void onCreated() override;
    void onFrame() override;
    // Looking away (focus lost, minimised, sent to the background) pauses the fight.
    void onAppFocus(bool focused) override;
    void onAppPause(bool paused) override;

    void CloseToStart();
    void Pause();
    void Continue();
    void Restart();
    void BackToMenu();

    // Either fighter has no health left (the game is over).
    static bool fighterDown();

  private:
    AwayPause away_;
    void endGame();
};

}  // namespace hf
