/*
 * Fills each service slot with an object made here, checks that the accessors hand back that same
 * object, and then checks what a reset leaves behind. The slots outlive a single test, so both
 * tests end with a reset to keep their objects from reaching the next one. The second test covers
 * ownership: an ad service whose last owner is gone must read as absent.
 */
#include "platform/Services.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdService.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/InstalledApps.hpp"
#include "platform/device/Locale.hpp"
#include "platform/device/Platform.hpp"
#include "platform/device/Reachability.hpp"
#include "platform/device/WebPage.hpp"
#include "platform/http/HttpClient.hpp"
#include "platform/purchases/PurchaseService.hpp"

namespace plat {
namespace {

// Only the identity of this object matters here. Its null fetch would be of no use to a caller, so
// the test never asks it for anything.
struct NoServer final : http::HttpClient {
    std::shared_ptr<http::Fetch> get(http::Request) override { return nullptr; }
};
struct NoAds final : ads::AdService {
    std::shared_ptr<ads::InterstitialAd> createInterstitial(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<ads::RewardedVideoAd> rewardedVideo() override { return nullptr; }
};
struct NoPlacements final : ads::PlacementAdService {
    bool isInitialized() const override { return false; }
    void initialize(const std::string&, bool) override {}
    bool isReady(const std::string&) const override { return false; }
    void show(const std::string&) override {}
};
struct NoShop final : purchases::PurchasingService {
    void initialize(std::weak_ptr<purchases::StoreListener>,
                    const purchases::ConfigurationBuilder&) override {}
};

// The pointer form of the cast gives null on a mismatch instead of throwing. Service is deduced
// from the argument, so a call names just the type it expects.
template <class Default, class Service>
bool isA(Service& service) {
    return dynamic_cast<const Default*>(&service) != nullptr;
}

// Every slot with a stand-in, read back through its accessor; then one reset, after which each
// accessor gives its built-in default again, or nothing.
TEST(Services, OneResetEmptiesEverySlot) {
    // These locals keep their objects alive to the end of the test. A default built after the
    // reset therefore cannot land on an old address and upset the comparisons by address.
    auto clock = std::make_shared<device::FixedClock>(device::LocalDate{2024, 3, 15});
    auto network = std::make_shared<device::FixedReachability>(device::Reachability::NotReachable);
    auto apps = std::make_shared<device::XdgInstalledApps>(std::vector<std::filesystem::path>{});
    auto browser = std::make_shared<device::RecordingWebPageOpener>();
    auto server = std::make_shared<NoServer>();
    auto analytics = std::make_shared<analytics::NoAnalytics>();
    auto adNetwork = std::make_shared<NoAds>();
    auto placements = std::make_shared<NoPlacements>();
    auto shop = std::make_shared<NoShop>();
    device::setClock(clock);
    device::setNetworkReachability(network);
    device::setInstalledApps(apps);
    device::setWebPageOpener(browser);
    // Chosen to differ from what a real desktop would report, since the check after the reset only
    // asks that this list is gone.
    device::overridePreferredLanguages(std::vector<std::string>{"zz"});
    device::overridePlatform(device::RuntimePlatform::IPhonePlayer);
    http::setHttpClient(server);
    analytics::setAnalytics(analytics);
    ads::setAdService(adNetwork);
    ads::setPlacementAdService(placements);
    purchases::setPurchasingService(shop);

    // Comparing addresses shows that the slot gives back the installed object itself and not an
    // equal one.
    EXPECT_EQ(&device::clock(), clock.get());
    EXPECT_EQ(&device::networkReachability(), network.get());
    EXPECT_EQ(&device::installedApps(), apps.get());
    EXPECT_EQ(&device::webPageOpener(), browser.get());
    EXPECT_EQ(device::preferredLanguages(), std::vector<std::string>{"zz"});
    // Differs from the Linux default, so both the override and its removal can be seen.
    EXPECT_EQ(device::currentPlatform(), device::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(&http::httpClient(), server.get());
    EXPECT_EQ(&analytics::analytics(), analytics.get());
    EXPECT_EQ(ads::adService(), adNetwork);
    EXPECT_EQ(ads::placementAdService(), placements);
    EXPECT_EQ(purchases::purchasingService(), shop);

    resetServices();
    EXPECT_TRUE(isA<device::SystemClock>(device::clock()));
    EXPECT_TRUE(isA<device::LinuxReachability>(device::networkReachability()));
    // Checks only that the installed object was replaced, not which type took its place.
    EXPECT_NE(&device::installedApps(), apps.get());
    EXPECT_TRUE(isA<device::SdlWebPageOpener>(device::webPageOpener()));
    EXPECT_NE(device::preferredLanguages(), std::vector<std::string>{"zz"});
    EXPECT_EQ(device::currentPlatform(), device::RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(isA<http::CurlHttpClient>(http::httpClient()));
    EXPECT_NE(&analytics::analytics(), analytics.get());
    // The local pointers still own these three services, so a null here comes from the reset and
    // not from an expired owner.
    EXPECT_EQ(ads::adService(), nullptr);
    EXPECT_EQ(ads::placementAdService(), nullptr);
    EXPECT_EQ(purchases::purchasingService(), nullptr);
    // By now the slots have been reset once already, so this also exercises a repeated reset.
    resetServices();
}

// The ad and purchase services belong to whoever made them: the slot does not keep them alive.
TEST(Services, AWeakSlotReadsAbsentOnceItsOwnerLetsGo) {
    auto adNetwork = std::make_shared<NoAds>();
    ads::setAdService(adNetwork);
    // Without this check, a slot that was never filled would pass the test as well.
    ASSERT_EQ(ads::adService(), adNetwork);
    // Drops the only owning pointer in the test. If the slot held a share of its own, the service
    // would still be found below.
    adNetwork.reset();
    EXPECT_EQ(ads::adService(), nullptr);
    resetServices();
}

}  // namespace
}  // namespace plat
