/*
 * Tests the search for an online opponent, which is a drawn wait followed by a scene load, and the
 * dots shown while connecting. The search tests set the network through a fake the fixture holds,
 * press the buttons by calling the controller's methods, and watch the active scene around the end
 * of the wait. The dots run in a bare world of their own, where each change of the text is noted
 * with its time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/modes/ModeFixture.hpp"
#include "game/modes/online/Connecting.hpp"
#include "game/modes/online/MPMain.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/Reachability.hpp"

namespace hf {
namespace {

using plat::device::Reachability;

class Search : public test::ModeWorld {
  protected:
    MPMain* search = nullptr;
    // Held here as well as handed to the platform, so that a test can change the network while the
    // scene is running.
    std::shared_ptr<plat::device::FixedReachability> network =
        std::make_shared<plat::device::FixedReachability>(Reachability::ViaCarrierDataNetwork);

    void SetUp() override {
        ModeWorld::SetUp();
        plat::device::setNetworkReachability(network);
        world.registerScene("Multiplayer", [](eng::World& w) { w.create("Arena"); });
    }
    void TearDown() override {
        // The setting belongs to the platform and not to the world, so it would otherwise stay in
        // force for later tests.
        plat::device::setNetworkReachability(nullptr);
        ModeWorld::TearDown();
    }
    // The scene's name is a parameter because the controller treats leaving the online duel
    // differently from leaving a menu. The builder sets the search pointer each time it runs, so
    // the pointer follows the scene last built.
    void load(const char* scene = "Search") {
        world.registerScene(scene, [this](eng::World& w) {
            eng::GameObject& ui = w.create("UI");
            search = &ui.addComponent<MPMain>();
            search->PanelConnecting = &part(w, "PanelConnecting", &ui);
            search->PanelNoEnternet = &part(w, "PanelNoEnternet", &ui);
            search->PanelNoEnternet->setActive(false);
        });
        ASSERT_TRUE(world.loadSceneNow(scene));
    }
};

TEST_F(Search, WaitsTheDrawnTimeThenLoadsTheOnlineDuel) {
    load();
    EXPECT_FALSE(shown(search->PanelConnecting));
    search->SearchPlayer();
    EXPECT_TRUE(shown(search->PanelConnecting));
    EXPECT_GE(search->iMax, MPMain::kShortestWait);
    EXPECT_LE(search->iMax, MPMain::kLongestWait);
    // Stops a tenth of a second short of the drawn wait, then crosses it by the same amount, which
    // pins the load to the drawn time.
    seconds(float(search->iMax) - 0.1f);
    EXPECT_EQ(world.activeScene(), "Search");
    seconds(0.2f);
    EXPECT_EQ(world.activeScene(), "Multiplayer");
    EXPECT_EQ(store->getInt(keys::kAdsCount), 0) << "a search from a menu is no fight's exit";
}

TEST_F(Search, NoNetworkShowsTheNoticeAndStartsNothing) {
    network->set(Reachability::NotReachable);
    load();
    search->SearchPlayer();
    EXPECT_TRUE(shown(search->PanelNoEnternet));
    EXPECT_FALSE(shown(search->PanelConnecting));
    EXPECT_FALSE(search->IsStartSearch);
    seconds(25);
    EXPECT_EQ(world.activeScene(), "Search");
    search->CloseNoEnternet();
    EXPECT_FALSE(shown(search->PanelNoEnternet));
}

TEST_F(Search, ASecondPressDrawsAgainButKeepsTheTimeWaited) {
    load();
    search->SearchPlayer();
    seconds(1.5f);
    // A new draw can give the same wait as the old one, which would prove nothing, so seeds are
    // tried until it differs. No frame runs in the loop, so the time waited stays at 1.5 seconds.
    for (uint64_t seed = 1; seed < 50; ++seed) {
        int before = search->iMax;
        eng::Random::seed(seed);
        search->SearchPlayer();
        if (search->iMax != before) break;
    }
    EXPECT_NEAR(search->Timel, 1.5f, 0.02f);
    // The new wait counts from the first press, so only the rest of it is still to come.
    float left = float(search->iMax) - search->Timel;
    seconds(left - 0.1f);
    EXPECT_EQ(world.activeScene(), "Search");
    seconds(0.2f);
    EXPECT_EQ(world.activeScene(), "Multiplayer");
}

TEST_F(Search, CancellingStartsTheNextSearchFromNothing) {
    load();
    search->SearchPlayer();
    seconds(1);
    search->CancelSearch();
    EXPECT_FALSE(shown(search->PanelConnecting));
    EXPECT_EQ(search->Timel, 0);
    seconds(25);
    EXPECT_EQ(world.activeScene(), "Search");
}

TEST_F(Search, AnotherSearchFromTheOnlineDuelStepsTheAdCounterOnLeaving) {
    load("Multiplayer");
    // From 3 the next step takes the counter back to 0. The search from a menu leaves it alone.
    store->setInt(keys::kAdsCount, 3);
    search->SearchPlayer();
    seconds(float(search->iMax) + 0.1f);
    EXPECT_EQ(store->getInt(keys::kAdsCount), 0);
}

TEST(ConnectingDots, PadEveryStepToNineCharactersAndCycleInTwoSeconds) {
    eng::World world;
    Connecting& dots = world.create("Dots").addComponent<Connecting>();
    eng::Text& label = dots.gameObject().addComponent<eng::Text>();
    std::vector<std::pair<float, std::string>> seen;  // when each text first showed
    // Five seconds at 60 frames a second. The text changes at 0.5, 1, 1.5, 2.5, 3, 3.5 and 4.5
    // seconds, which with the empty start makes the eight entries asked for below.
    for (int k = 1; k <= 5 * 60; ++k) {
        world.runFrame(1.0f / 60);
        if (seen.empty() || seen.back().second != label.text)
            seen.emplace_back(float(k) / 60, label.text);
    }
    ASSERT_GE(seen.size(), 8u);
    const std::vector<std::string> cycle = {"", ".        ", "..       ", "...      "};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(seen[k].second, cycle[k]) << k;
    // Starts at 1 because the first text is the label's empty one, before any dots are written.
    for (size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k].second.size(), 9u) << k;
    EXPECT_NEAR(seen[1].first, 0.5f, 0.02f);
    EXPECT_NEAR(seen[2].first, 1.0f, 0.02f);
    EXPECT_NEAR(seen[3].first, 1.5f, 0.02f);
    EXPECT_NEAR(seen[4].first, 2.5f, 0.05f) << "three dots hold for a second, then one again";
    // The empty text shows only once: after three dots the cycle goes back to one dot, so a round
    // takes from 0.5 to 2.5 seconds.
    EXPECT_EQ(seen[4].second, cycle[1]);
}

}  // namespace
}  // namespace hf
