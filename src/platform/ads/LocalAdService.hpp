#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/ads/AdsConfig.hpp"
#include "platform/ads/Backoff.hpp"
#include "platform/ads/EventQueue.hpp"

namespace eng {
class World;
}

namespace plat::ads {

class LocalRewardedVideo;

// An ad network that runs inside the game: loads take a while and may fail, shown ads are
// full-screen overlays drawn by the game's own UI, and every event reaches its handlers from the
// frame loop on the main thread. It serves both kinds of service, so the game exercises its real
// code paths without a network or an SDK.
//
// Its work runs in a Late-phase system of the world: loads that are due finish, then the queued
// events are delivered. The world must outlive every call into the service; the system itself
// holds the service weakly, so the service may go first.
class LocalAdService : public AdService,
                       public PlacementAdService,
                       public std::enable_shared_from_this<LocalAdService> {
  public:
    // Seeds its own draws from eng::Random once, so runs with one seed repeat exactly.
    static std::shared_ptr<LocalAdService> create(eng::World& world, LocalAdSettings settings);
    // Registers it as both of the game's ad services.
    static void makeCurrent(const std::shared_ptr<LocalAdService>& service);

    // AdService
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedVideoAd> rewardedVideo() override;

    // PlacementAdService
    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;

    // The settings may change at run time (tests, a debug switch); they apply from the next load
    // or show on.
    LocalAdSettings& settings() { return settings_; }
    // The words of the overlays it shows, in the game's language (English without one).
    void setTextSource(AdTextSource source) { text_ = std::move(source); }

    // What the network has seen, for diagnostics.
    struct Stats {
        int interstitialLoads = 0;
        int rewardedLoads = 0;
        int placementLoads = 0;
        int shows = 0;
        int interstitialShows = 0;
        int cappedShows = 0;  // interstitial shows refused by the frequency cap
    };
    const Stats& stats() const { return stats_; }
    bool adOnScreen() const { return overlayOpen_; }
    // The frequency cap holds back interstitials now (see LocalAdSettings).
    bool interstitialCapped() const;
    // Counts a show the cap refused.
    void noteCappedShow() { ++stats_.cappedShows; }

    // Used by the ad objects of this service.
    struct LoadResult {
        std::optional<AdError> error;
    };
    void startLoad(AdKind kind, const std::string& unitId, std::function<void(LoadResult)> done);
    // Opens the overlay; false (and no overlay) when another ad is on screen.
    bool openOverlay(AdKind kind, bool testAd, std::function<void()> onRewardEarned,
                     std::function<void(bool rewardEarned)> onClosed,
                     std::function<void()> onLeftApplication);
    void post(EventQueue::Event event) { queue_.post(std::move(event)); }
    eng::World& world() const { return world_; }

  private:
    LocalAdService(eng::World& world, LocalAdSettings settings, uint64_t seed);
    void tick();
    void schedule(double delaySeconds, std::function<void()> action);
    std::optional<AdError> drawOutcome(AdKind kind, const std::string& unitId);
    void loadPlacement(const std::string& placementId);
    void placementShown(const std::string& placementId, AdKind kind, bool rewardEarned);

    struct Timer {
        double dueAt;
        std::function<void()> action;
    };
    enum class PlacementState { Loading, Ready, Showing, Waiting };
    struct Placement {
        AdKind kind;
        PlacementState state = PlacementState::Loading;
        Backoff backoff;
    };

    eng::World& world_;
    LocalAdSettings settings_;
    std::mt19937_64 random_;
    EventQueue queue_;
    std::vector<Timer> timers_;
    std::shared_ptr<LocalRewardedVideo> rewarded_;
    bool overlayOpen_ = false;
    bool initialized_ = false;
    bool testMode_ = false;
    double lastInterstitialAt_ = -1;  // unscaled time of the last interstitial shown; < 0: none
    std::map<std::string, Placement, std::less<>> placements_;
    AdTextSource text_;
    Stats stats_;
};

}  // namespace plat::ads
