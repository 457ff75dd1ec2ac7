/*
 * Holds one weak reference per kind of ad service, so registering a service does not keep it alive
 * and a getter returns null when none is registered or its owner has let it go.
 */
#include "platform/ads/AdService.hpp"

namespace plat::ads {
namespace {

std::weak_ptr<AdService>& adSlot() {
    static std::weak_ptr<AdService> slot;
    return slot;
}

std::weak_ptr<PlacementAdService>& placementSlot() {
    static std::weak_ptr<PlacementAdService> slot;
    return slot;
}

}  // namespace

void setAdService(std::weak_ptr<AdService> service) {
    adSlot() = std::move(service);
}

std::shared_ptr<AdService> adService() {
    return adSlot().lock();
}

void setPlacementAdService(std::weak_ptr<PlacementAdService> service) {
    placementSlot() = std::move(service);
}

std::shared_ptr<PlacementAdService> placementAdService() {
    return placementSlot().lock();
}

}  // namespace plat::ads
