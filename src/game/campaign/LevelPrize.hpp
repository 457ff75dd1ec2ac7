#pragma once
#include <string>

namespace hf {

class UIPlayMode;

// The prize of a won campaign level for its level controller: the money panel, paying the prize
// once on the way out, and the double reward that a rewarded video watched to its end pays.
//
// The prize is paid the moment the win panel is left, and the player sees it land: the coins fly
// into the panel's wallet for kPaidShowSeconds (unscaled) before the next scene loads.
class LevelPrize {
  public:
    static constexpr double kPaidShowSeconds = 1.2;

    explicit LevelPrize(UIPlayMode& level) : level_(level) {}

    void OpenMoneyWin();
    void CloseMoney();
    void X2MoneyWin();
    void NextWin();
    void BackToMenuWin();

    void onRewardedVideoLoaded(bool isPrecache);
    void onRewardedVideoFailedToLoad();
    void onRewardedVideoShown();
    void onRewardedVideoClosed(bool finished);
    void onRewardedVideoFinished(double amount, const std::string& name);
    void onRewardedVideoExpired();

    bool doubleRewardPaid() const { return doublePaid_; }
    // What leaving the win panel brings, on both prize lines: twice the prize once the double
    // reward has been paid.
    void showPrize();
    bool doubleRewardOffered() const;
    // Once a frame: loads the scene the player left for once the prize has been seen landing.
    void tick();

  private:
    void collectPrize();
    void watchDoubleRewardVideo();
    int payDoubleReward();  // the coins paid: the prize, or 0 when paid already
    void leaveFor(std::string scene);

    std::string leavingFor_;  // empty: still on the panels
    double leaveAt_ = 0;      // unscaled time of the load
    bool loadAsked_ = false;

    UIPlayMode& level_;
    bool prizePaid_ = false;
    bool doublePaid_ = false;
};

}  // namespace hf
