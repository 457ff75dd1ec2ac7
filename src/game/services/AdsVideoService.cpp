/*
 * Gives scene buttons two calls that each ask the platform's placement ad service to show one
 * placement. onCreated initializes that service with gameId, so applySettings must run earlier for
 * its gameId to count; the placements are read afresh at each press.
 */
#include "game/services/AdsVideoService.hpp"

#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "platform/ads/AdService.hpp"

namespace hf {

void AdsVideoService::applySettings(const plat::ads::VideoServiceSettings& settings) {
    gameId = settings.gameId;
    interstitialPlacement = settings.interstitialPlacement;
    rewardPlacement = settings.rewardPlacement;
}

void AdsVideoService::onCreated() {
    auto service = plat::ads::placementAdService();
    if (!service) {
        eng::Log::warn("AdsVideoService: no video service is registered; its placements stay off");
        return;
    }
    // A service that is already initialized is left alone, so a later component's gameId does not
    // reach it.
    if (!service->isInitialized()) service->initialize(gameId, false);
}

void AdsVideoService::showAd() {
    show(interstitialPlacement);
}

void AdsVideoService::showRewardAd() {
    show(rewardPlacement);
}

void AdsVideoService::show(const std::string& placement) {
    if (auto service = plat::ads::placementAdService()) service->show(placement);
}

void registerAdsVideoServiceHandlers() {
    eng::Handlers::add<AdsVideoService>("AdsVideoService", "showAd", &AdsVideoService::showAd);
    eng::Handlers::add<AdsVideoService>("AdsVideoService", "showRewardAd",
                                        &AdsVideoService::showRewardAd);
}

}  // namespace hf
