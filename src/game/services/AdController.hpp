#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/ads/Backoff.hpp"

namespace hf {

// What a caller of ShowRewardBasedVideo hears about its video, on the main thread.
struct RewardedVideoReport {
    // Watched to the end: the front's coins are in the wallet and on disk already.
    std::function<void(const plat::ads::Reward&)> rewarded;
    // Once, when the video has left the screen (or could not reach it); `finished` when it paid.
    std::function<void(bool finished)> closed;
};

// The game's front to the advertising service: one process-wide instance loads an interstitial
// and a rewarded video as soon as it exists, shows them on request, loads the next after use and
// pays 1500 coins for every rewarded video watched to the end. Fight scenes and the hub reach it
// through Instance() and never talk to the ad service themselves.
//
// A failed load is tried again after 5 s, then 10, 20 ... at most 300 s of unscaled time, so one
// bad moment of the network does not leave the game without ads for the rest of the process.
class AdController : public eng::Component {
  public:
    static constexpr int kRewardCoins = 1500;

    // Scene fields.
    std::string FullBannerID;  // ad unit of the interstitial
    std::string RewardID;      // ad unit of the rewarded video

    std::shared_ptr<plat::ads::RewardedVideoAd> rewardBasedVideo;
    std::shared_ptr<plat::ads::InterstitialAd> interstitial;

    // The live front, or null before the first one is created.
    static AdController* Instance() { return match().process.adFront; }

    void onCreated() override;
    void onStarted() override;
    void onFrame() override;
    void onDestroyed() override;

    // Shows the interstitial if it has loaded, then requests the next one; else does nothing.
    void ShowInterstitial();
    // The same, true when it was shown; `closed` then runs once it has left the screen (or could
    // not reach it). Nothing is heard once `owner` is destroyed; an empty owner always hears.
    bool ShowInterstitial(eng::ObjectRef owner, std::function<void()> closed);
    // ShowInterstitial at the next natural break of that kind (see AdBreaks); `owner` is the
    // asking script's scene object, and the request goes with it.
    void ShowInterstitialAt(AdBreak kind, eng::ObjectRef owner);
    // Shows the rewarded video if it has loaded; else logs that it is not ready.
    void ShowRewardBasedVideo();
    // The same, true when it was shown; `report` then hears of it, unless `owner` is gone.
    bool ShowRewardBasedVideo(eng::ObjectRef owner, RewardedVideoReport report);

    void RequestInterstitial();
    void InitRewardedVideo();
    void RequestRewardBasedVideo();
    static plat::ads::AdRequest CreateAdRequest() { return {}; }

    bool interstitialReady() const { return interstitial && interstitial->isLoaded(); }
    bool rewardedVideoReady() const { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

    // Handlers of the ad service's events.
    void HandleInterstitialLoaded(plat::ads::InterstitialAd& sender);
    void HandleInterstitialFailedToLoad(plat::ads::InterstitialAd& sender,
                                        const plat::ads::AdError& error);
    void HandleInterstitialOpened(plat::ads::InterstitialAd& sender);
    void HandleInterstitialClosed(plat::ads::InterstitialAd& sender);
    void HandleInterstitialLeftApplication(plat::ads::InterstitialAd& sender);
    void HandleInterstitialFailedToShow(plat::ads::InterstitialAd& sender,
                                        const plat::ads::AdError& error);
    void HandleRewardBasedVideoLoaded(plat::ads::RewardedVideoAd& sender);
    void HandleRewardBasedVideoFailedToLoad(plat::ads::RewardedVideoAd& sender,
                                            const plat::ads::AdError& error);
    void HandleRewardBasedVideoOpened(plat::ads::RewardedVideoAd& sender);
    void HandleRewardBasedVideoStarted(plat::ads::RewardedVideoAd& sender);
    void HandleRewardBasedVideoRewarded(plat::ads::RewardedVideoAd& sender,
                                        const plat::ads::Reward& reward);
    void HandleRewardBasedVideoClosed(plat::ads::RewardedVideoAd& sender);
    void HandleRewardBasedVideoLeftApplication(plat::ads::RewardedVideoAd& sender);
    void HandleRewardBasedVideoFailedToShow(plat::ads::RewardedVideoAd& sender,
                                            const plat::ads::AdError& error);

  private:
    // A load to try again once its wait is over.
    struct Retry {
        plat::ads::Backoff backoff;
        double dueAt = -1;  // unscaled time; < 0 when none is due
    };
    // A caller waiting to hear of an ad on screen.
    struct Waiter {
        eng::ObjectRef owner;
        std::function<void()> interstitialClosed;
        RewardedVideoReport video;
        bool present() const;
    };

    bool adOnScreen() const { return shownInterstitial_ || rewardedShowing_; }
    bool adsRemoved() const;
    void scheduleRetry(Retry& retry, const char* what);
    void runDueRetries();
    void connectInterstitial();
    void finishInterstitialShow();
    void finishRewardedShow(bool finished);

    bool duplicate_ = false;
    Retry interstitialRetry_, rewardedRetry_;
    // The interstitial on screen (the front has already requested its successor) and who waits.
    std::shared_ptr<plat::ads::InterstitialAd> shownInterstitial_;
    Waiter interstitialWaiter_;
    bool rewardedShowing_ = false;
    bool rewardPaid_ = false;
    Waiter rewardedWaiter_;
    std::vector<plat::ads::Connection> interstitialConnections_, shownConnections_,
        rewardedConnections_;
    bool warnedNoService_ = false;
    AdBreaks breaks_;
};

// Registers the front's argument-less handlers for buttons and automation scripts.
void registerAdHandlers();

}  // namespace hf
