#pragma once
// The ad objects of the local service. Internal to src/platform/ads.
#include <memory>
#include <string>

#include "platform/ads/AdService.hpp"

namespace plat::ads {

class LocalAdService;

class LocalInterstitial : public InterstitialAd,
                          public std::enable_shared_from_this<LocalInterstitial> {
  public:
    LocalInterstitial(std::weak_ptr<LocalAdService> service, std::string unitId)
        : service_(std::move(service)), unitId_(std::move(unitId)) {}

    const std::string& unitId() const override { return unitId_; }
    void loadAd(const AdRequest& request) override;
    // Loaded and not held back by the network's frequency cap: a capped ad waits, still loaded,
    // until the cap lets it through.
    bool isLoaded() const override;
    void show() override;

  private:
    enum class State { New, Loading, Loaded, Failed, Shown };
    void failShow(LocalAdService& service, std::string message);

    std::weak_ptr<LocalAdService> service_;
    std::string unitId_;
    State state_ = State::New;
};

class LocalRewardedVideo : public RewardedVideoAd,
                           public std::enable_shared_from_this<LocalRewardedVideo> {
  public:
    explicit LocalRewardedVideo(std::weak_ptr<LocalAdService> service)
        : service_(std::move(service)) {}

    void loadAd(const AdRequest& request, const std::string& unitId) override;
    bool isLoaded() const override { return state_ == State::Loaded; }
    void show() override;

  private:
    enum class State { Empty, Loading, Loaded };
    void failShow(LocalAdService& service, std::string message);

    std::weak_ptr<LocalAdService> service_;
    State state_ = State::Empty;
    bool showing_ = false;
};

}  // namespace plat::ads
