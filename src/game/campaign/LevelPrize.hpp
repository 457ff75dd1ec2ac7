#pragma once
#include <string>

namespace hf {

class UIPlayMode;

// The prize of a won campaign level for its level controller: the money panel, paying the prize
// once on the way out, and the double reward that a rewarded video watched to its end pays.
class LevelPrize {
  public:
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

  private:
    void collectPrize();
    void watchDoubleRewardVideo();
    int payDoubleReward();  // the coins paid: the prize, or 0 when paid already

    UIPlayMode& level_;
    bool prizePaid_ = false;
    bool doublePaid_ = false;
};

}  // namespace hf
