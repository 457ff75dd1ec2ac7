/*
 * Passes both calls straight on to the platform's analytics service and keeps no state of its own.
 */
#include "game/services/AnalyticsTracker.hpp"

#include "platform/analytics/Analytics.hpp"

namespace hf {

void AnalyticsTracker::startSession() {
    plat::analytics::analytics().startSession();
}

void AnalyticsTracker::reportScreenView(std::string_view screen) {
    plat::analytics::analytics().reportScreenView(screen);
}

}  // namespace hf
