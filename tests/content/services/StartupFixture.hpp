#pragma once
// The start-up scenes as the program runs them (the hub fixture's world), with the outside
// services replaced by recorders: the browser, the analytics service and the installed apps.
#include <string>
#include <vector>

#include "../hub/HubFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/services/StartupConfig.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/device/InstalledApps.hpp"
#include "platform/device/WebPage.hpp"
#include "platform/http/HttpClient.hpp"

namespace content::test {

struct RecordingAnalytics final : plat::analytics::Analytics {
    std::vector<std::string> events;
    void startSession() override { events.push_back("session-start"); }
    void reportScreenView(std::string_view s) override {
        events.push_back("screen-view " + std::string(s));
    }
};

struct FakeInstalledApps final : plat::device::InstalledApps {
    std::vector<std::string> installed;
    bool isInstalled(std::string_view id) const override {
        for (const auto& i : installed)
            if (i == id) return true;
        return false;
    }
};

class Startup : public Hub {
  protected:
    std::shared_ptr<plat::device::RecordingWebPageOpener> browser =
        std::make_shared<plat::device::RecordingWebPageOpener>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeInstalledApps> apps = std::make_shared<FakeInstalledApps>();
    hf::StartupConfig saved = hf::startupConfig();

    void SetUp() override {
        Hub::SetUp();
        plat::device::setWebPageOpener(browser);
        plat::analytics::setAnalytics(analytics);
        plat::device::setInstalledApps(apps);
    }
    void TearDown() override { hf::setStartupConfig(saved); }

    // Live objects of that name, hidden or not.
    int count(std::string_view name) const {
        int n = 0;
        for (const eng::GameObject* o : world.objects())
            if (o->name() == name && !o->destroyPending()) ++n;
        return n;
    }
    bool musicPlaying() const {
        for (const eng::GameObject* o : world.objects())
            if (o->name() == "BGM(Clone)" && !o->destroyPending())
                if (auto* s = o->getComponent<eng::AudioSource>(); s && s->isPlaying()) return true;
        return false;
    }
    // From the title page to the consent question (or, once answered, on to the hub).
    void throughSplash() {
        world.loadSceneNow("Splash");
        seconds(3.2f);
    }
    std::string scene() const { return world.activeScene(); }
    // The scenes passed through in `count` frames, each once, in order.
    std::vector<std::string> scenesOver(int count) {
        std::vector<std::string> seen;
        for (int k = 0; k < count; ++k) {
            frames(1);
            if (seen.empty() || seen.back() != scene()) seen.push_back(scene());
        }
        return seen;
    }
};

}  // namespace content::test
