/*
 * Connects the local ad service and the advertising components to a world, with settings from the
 * shared ads configuration and texts from the game's translations.
 */
#include "content/services/AdFront.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/frontend/Translations.hpp"
#include "game/services/AdController.hpp"
#include "game/services/AdsVideoService.hpp"
#include "platform/ads/AdsConfig.hpp"
#include "platform/ads/LocalAdService.hpp"

namespace content {

std::shared_ptr<plat::ads::LocalAdService> installLocalAds(eng::World& world) {
    auto service = plat::ads::LocalAdService::create(world, plat::ads::adsConfig().local);
    // The service is made current before its texts are set, and the returned pointer shares its
    // ownership with the caller.
    plat::ads::LocalAdService::makeCurrent(service);
    giveAdsTheGamesWords(*service, world);
    return service;
}

void giveAdsTheGamesWords(plat::ads::LocalAdService& service, eng::World& world) {
    // The closure holds the world by reference, so the world must outlive each use of this text
    // source. The number fills the placeholder "n" of a translation.
    service.setTextSource([&world](std::string_view key, int number) {
        return hf::tr(key, world.store(), {{"n", number}});
    });
}

eng::GameObject& createAdFront(eng::World& world) {
    // Every time, like the scenes' own: registering again changes nothing.
    hf::registerAdHandlers();
    hf::registerAdsVideoServiceHandlers();
    const plat::ads::AdsConfig& config = plat::ads::adsConfig();
    eng::GameObject& object = world.create(kAdFrontObject);
    auto& front = object.addComponent<hf::AdController>();
    front.FullBannerID = config.front.interstitialUnit;
    front.RewardID = config.front.rewardedUnit;
    object.addComponent<hf::AdsVideoService>().applySettings(config.video);
    return object;
}

}  // namespace content
