#pragma once
// A mode scene reduced to what its controller touches: plain objects for panels, texts for its
// labels, the test kit's world, and the local ad network with the game's advertising front, so
// that interstitial requests can be counted as shows. "Menu" is a stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/services/AdController.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {

class ModeWorld : public ::testing::Test, public GameWorld {
  protected:
    ModeWorld() : GameWorld({.seed = 5}) {}

    std::shared_ptr<plat::ads::LocalAdService> ads;

    void SetUp() override {
        plat::ads::LocalAdSettings settings;
        settings.failureProbability = 0;
        settings.interstitialStartDelaySeconds = 0;  // every request finds its ad
        settings.interstitialMinIntervalSeconds = 0;
        ads = plat::ads::LocalAdService::create(world, settings);
        plat::ads::LocalAdService::makeCurrent(ads);
        world.registerScene("Menu", [](eng::World& w) { w.create("Hub"); });
    }

    // The advertising front of the game, started in a scene before the mode's and loaded.
    void startAdFront() {
        world.registerScene("Boot", [](eng::World& w) { content::createAdFront(w); });
        ASSERT_TRUE(world.loadSceneNow("Boot"));
        seconds(1.6f);
        // A session under way: its first fight, whose start never shows an ad, is behind it.
        hf::AdController::Instance()->ShowInterstitialAt(hf::AdBreak::SceneStart, {});
        frames(3);
    }
    int adsShown() const { return ads->stats().shows; }
    // Waits for the close button of the ad on screen, closes it and waits for the next to load.
    void closeAd(float watchSeconds = 2.1f) {
        // An interstitial waits for its break in play: the scene drawn, or the result seen.
        ASSERT_TRUE(secondsUntil([this] { return world.find(plat::ads::overlay::kRoot); }, 5));
        seconds(watchSeconds);
        ASSERT_TRUE(click(plat::ads::overlay::kCloseButton));
        seconds(1.6f);
    }

    static eng::GameObject& part(eng::World& w, const char* name, eng::GameObject* parent) {
        return w.create(name, parent);
    }
    static eng::Text& text(eng::World& w, const char* name, eng::GameObject* parent) {
        return w.create(name, parent).addComponent<eng::Text>();
    }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }
};

}  // namespace hf::test
