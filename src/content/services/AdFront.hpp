#pragma once
#include <memory>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace plat::ads {
class LocalAdService;
}

namespace content {

inline constexpr const char* kAdFrontObject = "AdController";

// The local ad network for this world, set up from data/ads.json and registered as both of the
// game's ad services. The caller keeps it for as long as the world runs.
std::shared_ptr<plat::ads::LocalAdService> installLocalAds(eng::World& world);

// Makes the service's overlays speak the player's language, read as each line is written.
void giveAdsTheGamesWords(plat::ads::LocalAdService& service, eng::World& world);

// The advertising front's scene object: AdController and AdsVideoService with their settings from
// data/ads.json. Every scene that needs ads may build one; only the first lives on, across loads.
eng::GameObject& createAdFront(eng::World& world);

}  // namespace content
