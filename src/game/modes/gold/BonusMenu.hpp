#pragma once
#include <string>

#include "game/modes/MatchScreen.hpp"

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
class BonusMenu : public MatchScreen {
  public:
    static constexpr int kCoinsPerPoint = 50;

    // The clock counts down from here (`timer`, shown in TimeText).
    static constexpr float kRoundSeconds = 60;

    BonusMenu()
        : MatchScreen({.countIn = CountdownKind::Bonus,
                       .rulesPanel = true,
                       .weaponChoice = &match().bonus.SetWeapon}) {
        timer = kRoundSeconds;
    }

    // Scene objects.
    eng::ObjectRef PanelMoney, X2BTN;
    eng::Ref<eng::Text> TextMoneyWin;  // the winnings
    float MaxTime = 0;                 // the game ends when `timer` falls to this
    bool End = false;                  // the winnings are settled

    // Registers the argument-less operations as "BonusMenu.<name>" for the scene's buttons.
    static void registerHandlers();

    void X2MoneyWin();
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
    void prepareMatch() override;
    void openMatch() override;
    void matchFrame() override;
    void runDown();
    void watchDoubleRewardVideo();
    void showWinnings(int coins);

    int winnings_ = 0;
    bool doublePaid_ = false;
};

}  // namespace hf
