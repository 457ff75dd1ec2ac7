#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace plat {

namespace device {
class Clock;
class NetworkReachability;
class InstalledApps;
class WebPageOpener;
enum class RuntimePlatform;
}  // namespace device
namespace http {
class HttpClient;
}
namespace analytics {
class Analytics;
}
namespace ads {
class AdService;
class PlacementAdService;
}  // namespace ads
namespace purchases {
class PurchasingService;
}

// How a slot holds its service: Shared keeps it alive; Weak is for a service the program (or a
// test) owns and registers, which reads as absent once its owner lets it go.
enum class Hold { Shared, Weak };

// One service slot: the service installed, or none. What "none" means is the accessor's to say
// (a built-in default, or no service at all); the slot only keeps what was installed.
template <class Service, Hold hold = Hold::Shared>
class ServiceSlot {
  public:
    using Pointer = std::shared_ptr<Service>;

    // Null empties the slot again.
    void install(Pointer service) { held_ = std::move(service); }
    Pointer get() const {
        if constexpr (hold == Hold::Weak)
            return held_.lock();
        else
            return held_;
    }
    // The installed service, else a `Default` made now and kept until the next install or reset.
    template <class Default>
    Service& orDefault() requires(hold == Hold::Shared) {
        if (!held_) held_ = std::make_shared<Default>();
        return *held_;
    }

  private:
    std::conditional_t<hold == Hold::Weak, std::weak_ptr<Service>, std::shared_ptr<Service>> held_;
};

// Every outside service the game reaches through the platform, in one place. The typed
// accessors beside each interface (device::clock(), http::httpClient(), ...) read these slots.
// The program resets them all in one call when a run ends, and the test kit does around every
// test, so a test installs its stand-ins and leaves nothing behind for the next.
struct Services {
    ServiceSlot<const device::Clock> clock;
    ServiceSlot<const device::NetworkReachability> reachability;
    ServiceSlot<const device::InstalledApps> installedApps;
    ServiceSlot<device::WebPageOpener> webPages;
    ServiceSlot<const std::vector<std::string>> preferredLanguages;  // the system's when empty
    ServiceSlot<const device::RuntimePlatform> platform;             // the build's when empty
    ServiceSlot<http::HttpClient> http;
    ServiceSlot<analytics::Analytics> analytics;
    ServiceSlot<ads::AdService, Hold::Weak> ads;
    ServiceSlot<ads::PlacementAdService, Hold::Weak> placementAds;
    ServiceSlot<purchases::PurchasingService, Hold::Weak> purchasing;
};

// The process's services.
Services& services();

// Empties every slot: each service is its built-in default again, or absent.
void resetServices();

}  // namespace plat
