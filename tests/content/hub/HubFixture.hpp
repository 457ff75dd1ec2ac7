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
#include <vector>

#include "content/Content.hpp"
#include "content/music/Music.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/Locale.hpp"
#include "platform/device/Reachability.hpp"
#include "support/GameWorld.hpp"

namespace content::test {

using plat::device::LocalDate;

// An object's names from its canvas down, for failure messages.
inline std::string uiPath(const eng::GameObject& o) {
    std::string p = o.name();
    for (const eng::GameObject* a = o.parent(); a && a->parent(); a = a->parent())
        p = a->name() + "/" + p;
    return p;
}

// The canvas's child an object belongs to: one page, overlay or dialog of the screen.
inline const eng::GameObject* pageOf(const eng::GameObject& object) {
    for (const eng::GameObject* o = &object; o; o = o->parent())
        if (o->parent() && o->parent()->getComponent<eng::Canvas>()) return o;
    return nullptr;
}

// Two rects share more than an edge (half a pixel of slack).
inline bool overlaps(eng::Rect a, eng::Rect b) {
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.bottom() &&
           b.y + kSlack < a.bottom();
}

// Every page of the hub, as the buttons that open it from a fresh hub.
inline const std::vector<std::vector<const char*>> kHubPages = {
    {},
    {"PlayButton"},
    {"PlayButton", "SoloTile"},
    {"PlayButton", "DuoTile"},
    {"PlayButton", "DuoTile", "StartGameButton"},
    {"PlayButton", "DuoTile", "StartGameButton", "FriendButton"},
    {"PlayButton", "DuoTile", "StartGameButton", "FriendButton", "CodeField"},
    {"PlayButton", "CampaignTile"},
    {"ShopButton"},
    {"ShopButton", "WeaponTab"},
    {"ShopButton", "BoostersTab"},
    {"CoinsButton"},
    {"SettingsButton"},
    {"SettingsButton", "NameField"},
    {"SettingsButton", "ControlsButton"},
    {"ExitButton"},
    {"LanguageButton"},
};

inline std::string pageName(const std::vector<const char*>& presses) {
    std::string where = "Menu";
    for (const char* name : presses) where += std::string(" > ") + name;
    return where;
}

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
    // A fresh hub, then the buttons a player presses in turn to reach a page; false (and a
    // failure naming the button) when one cannot be pressed.
    bool openPage(const std::vector<const char*>& presses) {
        openHub();
        frames(2);
        for (const char* name : presses) {
            if (!click(name)) return false;
            frames(2);
        }
        return true;
    }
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
