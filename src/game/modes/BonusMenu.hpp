#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/state/AwayPause.hpp"

namespace eng {
class Text;
}

namespace hf {

// Runs the timed gold game: the opening and info panels, the count-in, the clock counting down,
// and at its end the winnings, 50 coins a gold point, settled into the wallet and the all-time
// gold total. A rewarded video watched to the end pays the winnings once more. The fighter digs
// with weapon 3 throughout. What the other scripts of the mode read lives in the match state
// ("BonusMenu.isStart", "isTime", "isTimeEnd", "SetWeapon", "CoinWin": the gold points, coins
// once settled).
class BonusMenu : public eng::Component {
  public:
    static constexpr int kCoinsPerPoint = 50;

    // Scene objects.
    eng::ObjectRef StartPanel, PanelInfo, PanelMoney, X2BTN, ImgTimer, PausePanel;
    eng::Ref<eng::Text> TimeText;      // remaining whole seconds
    eng::Ref<eng::Text> TextMoneyWin;  // the winnings
    float timer = 60;                  // remaining time, seconds
    float MaxTime = 0;                 // the game ends when `timer` falls to this
    bool End = false;                  // the winnings are settled

    // Registers the argument-less operations as "BonusMenu.<name>" for the scene's buttons.
    static void registerHandlers();

    void onCreated() override;
    void onFrame() override;
    // Looking away (focus lost, minimised, sent to the background) pauses the fight.
    void onAppFocus(bool focused) override;
    void onAppPause(bool paused) override;

    void CloseToStart1();
    void DontShow();
    void CloseToStart2();
    void Pause();
    void Continue();
    void X2MoneyWin();
    void BackToMenu();
    void OpenMoneyWin();

    // Rewarded-video reports.
    void onRewardedVideoLoaded(bool isPrecache);
    void onRewardedVideoFailedToLoad();
    void onRewardedVideoShown();
    void onRewardedVideoClosed(bool finished);
    void onRewardedVideoFinished(double amount, const std::string& name);
    void onRewardedVideoExpired();

    // The coins settled at the end of the clock, 0 before it.
    int winnings() const { return winnings_; }
    // The winnings are settled, not doubled yet, and a rewarded video is ready to double them.
    bool doubleRewardOffered() const;
    bool doubleRewardPaid() const { return doublePaid_; }

  private:
    AwayPause away_;
    void runClock();
    void watchDoubleRewardVideo();
    void showWinnings(int coins);

    int winnings_ = 0;
    bool doublePaid_ = false;
};

}  // namespace hf
