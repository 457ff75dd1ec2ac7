/*
 * Loads and shows interstitials and rewarded videos, and pays coins for the videos. onCreated
 * settles which instance stays, onStarted sends the first loads, and onFrame sends retries that
 * are due and lets AdBreaks release a waiting interstitial. The service answers through the Handle
 * methods, which end a show, reset or schedule a retry, and report to the caller kept in a Waiter.
 * An interstitial object serves one show and is replaced at once, so the loading one and the shown
 * one are held apart; the rewarded video is a single object, loaded again after each close.
 */
#include "game/services/AdController.hpp"

#include <charconv>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

using plat::ads::AdError;
using plat::ads::InterstitialAd;
using plat::ads::Reward;
using plat::ads::RewardedVideoAd;

// Slack for rounding in clock sums: a retry due at 105 s already counts as due at 104.9999995 s.
constexpr double kTimeTolerance = 1e-6;

// The amount as a plain decimal: "10", "2.5", never "1e+06".
std::string decimal(double amount) {
    // The shortest exact form is tried first. A number too long for the buffer, such as 1e100 with
    // its 101 digits, falls back to to_string, which is also plain decimal but has six places
    // after the point.
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : std::to_string(amount);
}

std::string wholeSeconds(double seconds) {
    // Adding 0.5 before the cut rounds to the nearest second: 4.6 gives 5, 4.4 gives 4. This holds
    // for waits of zero or more.
    return std::to_string(static_cast<long long>(seconds + 0.5));
}

}  // namespace

void AdController::onCreated() {
    AdController*& instance = match().process.adFront;
    if (!instance) {
        instance = this;
        // Only root objects survive loads; the front must, whatever the scene put it under.
        if (gameObject().parent()) gameObject().setParent(nullptr);
        gameObject().setSurviveLoads(true);
    } else if (instance != this) {
        // Destruction may not take effect at once, so the flag keeps onStarted and onFrame from
        // loading or showing ads on an object that is about to go.
        duplicate_ = true;
        world().destroy(&gameObject());
    }
}

void AdController::onStarted() {
    if (duplicate_) return;
    RequestInterstitial();
    // Must come before the video request, which does nothing while `rewardBasedVideo` is null.
    InitRewardedVideo();
    RequestRewardBasedVideo();
}

void AdController::onDestroyed() {
    // A duplicate also passes through here when destroyed and must leave the live front
    // registered.
    if (Instance() == this) match().process.adFront = nullptr;
}

void AdController::onFrame() {
    if (duplicate_) return;
    runDueRetries();
    // AdBreaks has already let go of the request when this runs, so a break that finds no loaded
    // ad is lost rather than postponed.
    breaks_.update(world(), [this] { ShowInterstitial(); });
}

// A caller on its way out (destroyed this frame) hears nothing either.
bool AdController::Waiter::present() const {
    return !owner.id() || (owner && !owner->destroyPending());
}

// --- Interstitial ----------------------------------------------------------------------------

void AdController::RequestInterstitial() {
    auto service = plat::ads::adService();
    if (!service) {
        // The exchange sets the flag as it reads it, so the warning is logged once per front.
        if (!std::exchange(warnedNoService_, true))
            eng::Log::warn("AdController: no ad service is registered; no ads are loaded");
        return;
    }
    // Cleared before loadAd, not after, so that a failure reported during that call can schedule a
    // retry without having it wiped out here.
    interstitialRetry_.dueAt = -1;
    interstitialConnections_.clear();  // the dropped object's handlers; a shown one keeps its own
    interstitial = service->createInterstitial(FullBannerID);
    connectInterstitial();
    interstitial->loadAd(CreateAdRequest());
}

// The same handlers serve the loading object and the shown one, so each passes its sender on: load
// events are checked against `interstitial`, closing and show failures against
// `shownInterstitial_`.
void AdController::connectInterstitial() {
    InterstitialAd& ad = *interstitial;
    auto& c = interstitialConnections_;
    c.push_back(ad.loaded.connect([this](InterstitialAd& s) { HandleInterstitialLoaded(s); }));
    c.push_back(ad.failedToLoad.connect(
        [this](InterstitialAd& s, const AdError& e) { HandleInterstitialFailedToLoad(s, e); }));
    c.push_back(ad.opening.connect([this](InterstitialAd& s) { HandleInterstitialOpened(s); }));
    c.push_back(ad.closed.connect([this](InterstitialAd& s) { HandleInterstitialClosed(s); }));
    c.push_back(ad.leftApplication.connect(
        [this](InterstitialAd& s) { HandleInterstitialLeftApplication(s); }));
    c.push_back(ad.failedToShow.connect(
        [this](InterstitialAd& s, const AdError& e) { HandleInterstitialFailedToShow(s, e); }));
}

void AdController::ShowInterstitial() {
    // One on screen already: showing another would only fail and waste the loaded one.
    if (!interstitialReady() || adOnScreen() || adsRemoved()) return;
    shownInterstitial_ = interstitial;
    // The shown ad takes its connections along before RequestInterstitial clears the list;
    // otherwise its close would go unheard and adOnScreen() would stay true.
    shownConnections_ = std::move(interstitialConnections_);
    shownInterstitial_->show();
    // Starts the quiet time for scene starts: after a show at 100 s they are refused until 400 s.
    breaks_.noteShown(world());
    RequestInterstitial();
    eng::Log::info("Show FullBanner");
}

void AdController::ShowInterstitialAt(AdBreak kind, eng::ObjectRef owner) {
    breaks_.request(world(), kind, owner);
}

bool AdController::ShowInterstitial(eng::ObjectRef owner, std::function<void()> closed) {
    // The same conditions as in the plain overload, tested before the waiter is stored, so a
    // refused call cannot replace the waiter of an ad still on screen.
    if (!interstitialReady() || adOnScreen() || adsRemoved()) return false;
    interstitialWaiter_ = {owner, std::move(closed), {}};
    ShowInterstitial();
    return true;
}

// The player bought "no_ads": interstitials are off for good. Rewarded videos stay, since the
// player asks for those.
bool AdController::adsRemoved() const {
    return storedInt(world(), keys::kNoAds) == 1;
}

void AdController::finishInterstitialShow() {
    // The waiter is taken out and the shown ad cleared before the callback runs. The callback may
    // then ask for another ad: adOnScreen() is false, and the new waiter is not overwritten.
    const Waiter waiter = std::exchange(interstitialWaiter_, {});
    // The event that brought us here holds the object, so dropping it now is safe.
    shownInterstitial_.reset();
    shownConnections_.clear();
    if (waiter.interstitialClosed && waiter.present()) waiter.interstitialClosed();
}

void AdController::HandleInterstitialLoaded(InterstitialAd& sender) {
    eng::Log::info("HandleInterstitialLoaded event received");
    if (&sender == interstitial.get()) interstitialRetry_.backoff.reset();
}

void AdController::HandleInterstitialFailedToLoad(InterstitialAd& sender, const AdError& error) {
    eng::Log::info("HandleInterstitialFailedToLoad event received with message: " + error.message);
    // A late failure of an object already replaced must not schedule a retry, since that would
    // throw away the current load.
    if (&sender == interstitial.get()) scheduleRetry(interstitialRetry_, "interstitial");
}

void AdController::HandleInterstitialOpened(InterstitialAd&) {
    eng::Log::info("HandleInterstitialOpened event received");
}

void AdController::HandleInterstitialClosed(InterstitialAd& sender) {
    eng::Log::info("HandleInterstitialClosed event received");
    if (&sender == shownInterstitial_.get()) finishInterstitialShow();
}

void AdController::HandleInterstitialLeftApplication(InterstitialAd&) {
    eng::Log::info("HandleInterstitialLeftApplication event received");
}

void AdController::HandleInterstitialFailedToShow(InterstitialAd& sender, const AdError& error) {
    eng::Log::info("HandleInterstitialFailedToShow event received with message: " + error.message);
    // A failed show ends like a close. Whichever event comes first empties `shownInterstitial_`,
    // so the waiter is told only once.
    if (&sender == shownInterstitial_.get()) finishInterstitialShow();
}

// --- Rewarded video --------------------------------------------------------------------------

void AdController::InitRewardedVideo() {
    auto service = plat::ads::adService();
    // No warning is needed here: onStarted calls RequestInterstitial first, and that logs the
    // missing service.
    if (!service) return;
    rewardBasedVideo = service->rewardedVideo();
    RewardedVideoAd& ad = *rewardBasedVideo;
    auto& c = rewardedConnections_;
    c.clear();
    c.push_back(ad.loaded.connect([this](RewardedVideoAd& s) { HandleRewardBasedVideoLoaded(s); }));
    c.push_back(ad.failedToLoad.connect([this](RewardedVideoAd& s, const AdError& e) {
        HandleRewardBasedVideoFailedToLoad(s, e);
    }));
    c.push_back(
        ad.opening.connect([this](RewardedVideoAd& s) { HandleRewardBasedVideoOpened(s); }));
    c.push_back(
        ad.started.connect([this](RewardedVideoAd& s) { HandleRewardBasedVideoStarted(s); }));
    c.push_back(ad.rewarded.connect(
        [this](RewardedVideoAd& s, const Reward& r) { HandleRewardBasedVideoRewarded(s, r); }));
    c.push_back(ad.closed.connect([this](RewardedVideoAd& s) { HandleRewardBasedVideoClosed(s); }));
    c.push_back(ad.leftApplication.connect(
        [this](RewardedVideoAd& s) { HandleRewardBasedVideoLeftApplication(s); }));
    c.push_back(ad.failedToShow.connect([this](RewardedVideoAd& s, const AdError& e) {
        HandleRewardBasedVideoFailedToShow(s, e);
    }));
}

void AdController::RequestRewardBasedVideo() {
    if (!rewardBasedVideo) return;
    rewardedRetry_.dueAt = -1;
    rewardBasedVideo->loadAd(CreateAdRequest(), RewardID);
}

void AdController::ShowRewardBasedVideo() {
    if (rewardedVideoReady() && !adOnScreen()) {
        rewardedShowing_ = true;
        // Allows one payment for this show. Both flags are set before show(), so events raised
        // during the call see the right state.
        rewardPaid_ = false;
        rewardBasedVideo->show();
    } else {
        eng::Log::info("Reward based video ad is not ready yet");
    }
}

bool AdController::ShowRewardBasedVideo(eng::ObjectRef owner, RewardedVideoReport report) {
    if (!rewardedVideoReady() || adOnScreen()) {
        eng::Log::info("Reward based video ad is not ready yet");
        return false;
    }
    rewardedWaiter_ = {owner, {}, std::move(report)};
    ShowRewardBasedVideo();
    return true;
}

void AdController::finishRewardedShow(bool finished) {
    rewardedShowing_ = false;
    const Waiter waiter = std::exchange(rewardedWaiter_, {});
    if (waiter.video.closed && waiter.present()) waiter.video.closed(finished);
}

void AdController::HandleRewardBasedVideoLoaded(RewardedVideoAd&) {
    eng::Log::info("HandleRewardBasedVideoLoaded event received");
    rewardedRetry_.backoff.reset();
}

void AdController::HandleRewardBasedVideoFailedToLoad(RewardedVideoAd&, const AdError& error) {
    eng::Log::info("HandleRewardBasedVideoFailedToLoad event received with message: " +
                   error.message);
    scheduleRetry(rewardedRetry_, "rewarded video");
}

void AdController::HandleRewardBasedVideoOpened(RewardedVideoAd&) {
    eng::Log::info("HandleRewardBasedVideoOpened event received");
}

void AdController::HandleRewardBasedVideoStarted(RewardedVideoAd&) {
    eng::Log::info("HandleRewardBasedVideoStarted event received");
}

// The wallet grows by the game's own amount, whatever the service reports.
void AdController::HandleRewardBasedVideoRewarded(RewardedVideoAd&, const Reward& reward) {
    if (!rewardedShowing_ || rewardPaid_) {
        eng::Log::warn("AdController: a second reward for one rewarded video was not paid");
        return;
    }
    eng::ProgressStore* store = world().store();
    // Without a store `rewardPaid_` stays false, so the close that follows reports the video as
    // not finished.
    if (!store) {
        eng::Log::error("AdController: no progress store; the video's reward cannot be paid");
        return;
    }
    rewardPaid_ = true;
    addMoney(*store, kRewardCoins);
    // On disk before anyone hears of it, as for a purchase.
    store->flush();
    eng::Log::info("HandleRewardBasedVideoRewarded event received for " + decimal(reward.amount) +
                   " " + reward.type);
    // A caller that hears of the reward shows it its own way; otherwise the coins rise into
    // whatever wallet is on screen.
    if (rewardedWaiter_.video.rewarded) {
        // If the caller is gone, nothing is displayed, but the coins paid above remain in the
        // wallet.
        if (rewardedWaiter_.present()) rewardedWaiter_.video.rewarded(reward);
    } else {
        showCoinsPaid(world(), kRewardCoins);
    }
}

void AdController::HandleRewardBasedVideoClosed(RewardedVideoAd&) {
    RequestRewardBasedVideo();
    eng::Log::info("HandleRewardBasedVideoClosed event received");
    // `rewardPaid_` still describes this show, as only the next show resets it: closing before the
    // reward reports false, after it true.
    if (rewardedShowing_) finishRewardedShow(rewardPaid_);
}

void AdController::HandleRewardBasedVideoLeftApplication(RewardedVideoAd&) {
    eng::Log::info("HandleRewardBasedVideoLeftApplication event received");
}

void AdController::HandleRewardBasedVideoFailedToShow(RewardedVideoAd&, const AdError& error) {
    eng::Log::info("HandleRewardBasedVideoFailedToShow event received with message: " +
                   error.message);
    if (rewardedShowing_) finishRewardedShow(false);
}

// --- Retries ---------------------------------------------------------------------------------

void AdController::scheduleRetry(Retry& retry, const char* what) {
    const double wait = retry.backoff.next();
    // A wait of 5 s scheduled at 100 s falls due at 105 s; onFrame does the checking.
    retry.dueAt = world().time().unscaledTime + wait;
    eng::Log::info(std::string("AdController: the ") + what + " is requested again in " +
                   wholeSeconds(wait) + " s");
}

// Unscaled time: the waits run on while the game is paused.
void AdController::runDueRetries() {
    const double now = world().time().unscaledTime + kTimeTolerance;
    // Zero is a valid time, so only a negative dueAt means no retry. A request that goes out sets
    // it back to -1, which keeps the next frame from sending another.
    if (interstitialRetry_.dueAt >= 0 && now >= interstitialRetry_.dueAt) RequestInterstitial();
    if (rewardedRetry_.dueAt >= 0 && now >= rewardedRetry_.dueAt) RequestRewardBasedVideo();
}

void registerAdHandlers() {
    // The casts pick the overloads without arguments, since each name is also used for one that
    // takes an owner.
    eng::Handlers::add<AdController>(
        "AdController", "ShowInterstitial",
        static_cast<void (AdController::*)()>(&AdController::ShowInterstitial));
    eng::Handlers::add<AdController>(
        "AdController", "ShowRewardBasedVideo",
        static_cast<void (AdController::*)()>(&AdController::ShowRewardBasedVideo));
}

}  // namespace hf
