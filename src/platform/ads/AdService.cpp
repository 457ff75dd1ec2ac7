/*
 * Locks the weak pointer a caller hands in and installs the result in the shared service registry,
 * so an already expired service is installed as null.
 */
#include "platform/ads/AdService.hpp"

#include "platform/Services.hpp"

namespace plat::ads {

void setAdService(std::weak_ptr<AdService> service) {
    services().ads.install(service.lock());
}

std::shared_ptr<AdService> adService() {
    return services().ads.get();
}

void setPlacementAdService(std::weak_ptr<PlacementAdService> service) {
    services().placementAds.install(service.lock());
}

std::shared_ptr<PlacementAdService> placementAdService() {
    return services().placementAds.get();
}

}  // namespace plat::ads
