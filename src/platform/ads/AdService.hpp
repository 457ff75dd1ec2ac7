#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/Signal.hpp"

// The outside advertising services the game earns from, as the game sees them. A real SDK and
// the local service of this folder both sit behind these interfaces. Every event is raised on the
// game's main thread from the frame loop, never inside the call that caused it.
namespace plat::ads {

// What is asked for with a load. The game sends a plain request; the fields exist because the
// services accept them.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
};

// Why a load or a show failed, in the service's words.
struct AdError {
    int code = 0;
    std::string message;
};

// What a watched rewarded video earned, as the service reports it.
struct Reward {
    double amount = 0;
    std::string type;
};

// One interstitial. A fresh object is made for every ad: it loads once and shows once.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    virtual const std::string& unitId() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Signal<InterstitialAd&> loaded;
    Signal<InterstitialAd&, const AdError&> failedToLoad;
    Signal<InterstitialAd&> opening;
    Signal<InterstitialAd&> closed;
    Signal<InterstitialAd&> leftApplication;  // the player followed the ad out of the game
    Signal<InterstitialAd&, const AdError&> failedToShow;
};

// The service's one rewarded-video object, loaded again for every video.
class RewardedVideoAd {
  public:
    virtual ~RewardedVideoAd() = default;

    virtual void loadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Signal<RewardedVideoAd&> loaded;
    Signal<RewardedVideoAd&, const AdError&> failedToLoad;
    Signal<RewardedVideoAd&> opening;
    Signal<RewardedVideoAd&> started;
    Signal<RewardedVideoAd&, const Reward&> rewarded;  // watched to the end; before `closed`
    Signal<RewardedVideoAd&> closed;                   // after every shown video, watched or not
    Signal<RewardedVideoAd&> leftApplication;
    Signal<RewardedVideoAd&, const AdError&> failedToShow;
};

// Interstitials and rewarded videos by ad unit.
class AdService {
  public:
    virtual ~AdService() = default;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedVideoAd> rewardedVideo() = 0;
};

// How a placement's show ended.
enum class ShowResult { Completed, Skipped, Failed };

// The second kind of video-ad service: initialised once with a game identifier, it keeps every
// placement of the game loaded by itself and shows them by name.
class PlacementAdService {
  public:
    virtual ~PlacementAdService() = default;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    virtual void show(const std::string& placementId) = 0;

    Signal<const std::string&> ready;  // a placement finished loading
    Signal<const std::string&> started;
    Signal<const std::string&, ShowResult> finished;
    Signal<const AdError&> error;
};

// The services the game talks to. The program (or a test) owns them and registers them here;
// the registry keeps only a weak reference, so a service that is gone reads as absent.
void setAdService(std::weak_ptr<AdService> service);
std::shared_ptr<AdService> adService();
void setPlacementAdService(std::weak_ptr<PlacementAdService> service);
std::shared_ptr<PlacementAdService> placementAdService();

}  // namespace plat::ads
