#pragma once
#include <string>

#include "engine/Component.hpp"
#include "platform/ads/AdsConfig.hpp"

namespace hf {

// Drives the second video-ad service through its two named placements. It only asks for ads:
// it neither waits for a result nor pays a reward. Its handlers are meant for scene buttons.
class AdsVideoService : public eng::Component {
  public:
    // Build settings (data/ads.json): the game's identifier at the service and the placements.
    std::string gameId = plat::ads::VideoServiceSettings{}.gameId;
    std::string interstitialPlacement = plat::ads::VideoServiceSettings{}.interstitialPlacement;
    std::string rewardPlacement = plat::ads::VideoServiceSettings{}.rewardPlacement;

    void applySettings(const plat::ads::VideoServiceSettings& settings);

    void onCreated() override;

    void showAd();
    void showRewardAd();

  private:
    void show(const std::string& placement);
};

void registerAdsVideoServiceHandlers();

}  // namespace hf
