#pragma once
// A world with the local ad network, a progress store, pointer input and a headless renderer, for
// the ad service and the advertising front. Frames run at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UISystem.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameWorld.hpp"

namespace hf_test {

inline constexpr float kAdFrame = hf::test::kFrameSeconds;

// The network's settings in the tests: the shipped defaults, but no random failures and no
// frequency cap (the cap's own tests set one).
inline plat::ads::LocalAdSettings testAdSettings() {
    plat::ads::LocalAdSettings s;
    s.failureProbability = 0;
    s.interstitialStartDelaySeconds = 0;
    s.interstitialMinIntervalSeconds = 0;
    return s;
}

class AdsWorld : public ::testing::Test, public hf::test::GameWorld {
  protected:
    AdsWorld() : GameWorld({.seed = 4242}) {}

    std::unique_ptr<eng::Renderer> renderer;
    std::shared_ptr<plat::ads::LocalAdService> service;
    size_t logMark = 0;

    void SetUp() override {
        logMark = eng::Log::count();
        renderer = eng::Renderer::headless();
        ASSERT_TRUE(renderer);
        eng::installUISystem(world, *renderer);
        service = plat::ads::LocalAdService::create(world, testAdSettings());
        plat::ads::LocalAdService::makeCurrent(service);
    }
    // Drawing is slow in software; only the screenshot tests need it.
    void drawFrames() { renderer->attach(world); }

    // Lines logged during this test that contain `text`.
    int logged(std::string_view text) const {
        const auto lines = eng::Log::since(logMark);
        return int(std::count_if(lines.begin(), lines.end(), [text](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

    eng::GameObject* overlayRoot() const { return world.find(plat::ads::overlay::kRoot); }
    bool closeButtonShown() const { return world.find(plat::ads::overlay::kCloseButton); }
};

}  // namespace hf_test
