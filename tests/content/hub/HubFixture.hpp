#pragma once
// The hub as the program runs it: the test kit's world with every scene and template of the
// game, the local ad network with its front on request, and the device's services (the date, the
// network, the system's languages) fixed by the test instead of read from the machine. The kit
// puts every service and the launch options back when the test ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "content/Content.hpp"
#include "content/music/Music.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/Locale.hpp"
#include "platform/device/Reachability.hpp"
#include "support/GameWorld.hpp"

namespace content::test {

using plat::device::LocalDate;

class Hub : public ::testing::Test, public hf::test::GameWorld {
  protected:
    static constexpr LocalDate kToday{2024, 3, 15};

    Hub() : GameWorld({.seed = 7}) {}

    std::shared_ptr<plat::device::FixedClock> clock =
        std::make_shared<plat::device::FixedClock>(kToday);
    std::shared_ptr<plat::device::FixedReachability> network =
        std::make_shared<plat::device::FixedReachability>(
            plat::device::Reachability::ViaLocalAreaNetwork);
    std::shared_ptr<plat::ads::LocalAdService> ads;
    size_t logMark = 0;

    void SetUp() override {
        logMark = eng::Log::count();
        plat::device::setClock(clock);
        plat::device::setNetworkReachability(network);
        plat::device::overridePreferredLanguages(std::vector<std::string>{});
        // The tests listen to the music in the frame it starts, not once a worker is done.
        setMusicMadeAtOnce(true);
        registerAll(world);
    }
    // The match state and services go back with the world; the music switch is the fixture's own.
    void TearDown() override { setMusicMadeAtOnce(false); }

    // The ad network that always fills, and the front the hub asks for videos.
    void withAds() {
        plat::ads::LocalAdSettings settings;
        settings.failureProbability = 0;
        settings.interstitialStartDelaySeconds = 0;  // every request finds its ad
        settings.interstitialMinIntervalSeconds = 0;
        ads = plat::ads::LocalAdService::create(world, settings);
        plat::ads::LocalAdService::makeCurrent(ads);
        giveAdsTheGamesWords(*ads, world);
        createAdFront(world).setSurviveLoads(true);
    }

    void openHub() { world.loadSceneNow("Menu"); }
    void frame() { frames(1); }

    bool shown(std::string_view name) const {
        eng::GameObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
    bool click(std::string_view name) {
        std::string why;
        bool ok = eng::clickButton(world, name, &why);
        EXPECT_TRUE(ok) << name << ": " << why;
        return ok;
    }
    int stored(std::string_view key) const { return store->getInt(key); }
    int logged(std::string_view text) const {
        const auto lines = eng::Log::since(logMark);
        return int(std::count_if(lines.begin(), lines.end(), [text](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
};

}  // namespace content::test
