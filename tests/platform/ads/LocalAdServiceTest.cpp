/*
 * Drives the local ad service through loading, showing, closing and retrying, and checks the order
 * and the moment of its events. Calls such as loadAd and show only start something: the events
 * come out of later frames, so each test steps the world before it reads what a Recorder or a list
 * collected. Time is counted in fixed frames, which makes delays such as the 1.5 s load exact
 * enough to test from both sides. The last tests draw the overlay and read its pixels.
 */
#include "platform/ads/LocalAdService.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../../engine/render/RenderFixture.hpp"
#include "AdsFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "engine/ui/UIRect.hpp"
#include "platform/ads/Backoff.hpp"
#include "platform/ads/EventQueue.hpp"

namespace hf_test {
namespace {

using namespace plat::ads;

// Records the events of one interstitial and of the rewarded video, in order.
struct Recorder {
    std::vector<std::string> events;
    std::vector<Connection> connections;
    // The thread that delivered the latest interstitial event; the video handlers do not set it.
    std::thread::id thread;

    void watch(InterstitialAd& ad) {
        // Each handler gets its own copy of this lambda, but all copies point back to this
        // recorder. It must therefore stay at its address while the ads can still report.
        auto note = [this](std::string e) {
            thread = std::this_thread::get_id();
            events.push_back(std::move(e));
        };
        connections.push_back(ad.loaded.connect([note](InterstitialAd&) { note("loaded"); }));
        connections.push_back(ad.failedToLoad.connect(
            [note](InterstitialAd&, const AdError& e) { note("failedToLoad: " + e.message); }));
        connections.push_back(ad.opening.connect([note](InterstitialAd&) { note("opening"); }));
        connections.push_back(ad.closed.connect([note](InterstitialAd&) { note("closed"); }));
        connections.push_back(
            ad.leftApplication.connect([note](InterstitialAd&) { note("leftApplication"); }));
        connections.push_back(ad.failedToShow.connect(
            [note](InterstitialAd&, const AdError& e) { note("failedToShow: " + e.message); }));
    }
    // Adds to the same list as the interstitial, so a test that watches both sees their events in
    // one common order.
    void watch(RewardedVideoAd& ad) {
        auto note = [this](std::string e) { events.push_back(std::move(e)); };
        connections.push_back(ad.loaded.connect([note](RewardedVideoAd&) { note("loaded"); }));
        connections.push_back(ad.failedToLoad.connect(
            [note](RewardedVideoAd&, const AdError& e) { note("failedToLoad: " + e.message); }));
        connections.push_back(ad.opening.connect([note](RewardedVideoAd&) { note("opening"); }));
        connections.push_back(ad.started.connect([note](RewardedVideoAd&) { note("started"); }));
        // The amount is cut to a whole number for the text: 10 of type coins reads "rewarded 10
        // coins".
        connections.push_back(ad.rewarded.connect([note](RewardedVideoAd&, const Reward& r) {
            note("rewarded " + std::to_string(int(r.amount)) + " " + r.type);
        }));
        connections.push_back(ad.closed.connect([note](RewardedVideoAd&) { note("closed"); }));
        connections.push_back(ad.failedToShow.connect(
            [note](RewardedVideoAd&, const AdError& e) { note("failedToShow: " + e.message); }));
    }
};

using Events = std::vector<std::string>;

class LocalAds : public AdsWorld {
  protected:
    Recorder rec;

    // Waits out the default load delay of 1.5 s. The "loaded" event stays in the recorder, so the
    // lists expected by the tests begin with it.
    std::shared_ptr<InterstitialAd> loadedInterstitial() {
        auto ad = service->createInterstitial("hf-local/interstitial");
        rec.watch(*ad);
        ad->loadAd({});
        seconds(1.5);
        EXPECT_TRUE(ad->isLoaded());
        return ad;
    }
    // Watches the video anew at each call, so a test that calls this repeatedly must reset the
    // recorder first.
    std::shared_ptr<RewardedVideoAd> loadedVideo() {
        auto ad = service->rewardedVideo();
        rec.watch(*ad);
        ad->loadAd({}, "hf-local/rewarded");
        seconds(1.5);
        EXPECT_TRUE(ad->isLoaded());
        return ad;
    }
};

TEST_F(LocalAds, EventsReachHandlersFromTheFrameLoopOnTheMainThread) {
    // Changes the settings of the running service; the load below already uses the new delay.
    service->settings().loadDelaySeconds = 0;
    auto ad = service->createInterstitial("hf-local/interstitial");
    rec.watch(*ad);
    ad->loadAd({});
    EXPECT_TRUE(rec.events.empty()) << "a load with no delay still answers from the frame loop";
    frames(1);
    EXPECT_EQ(rec.events, Events{"loaded"});
    EXPECT_EQ(rec.thread, std::this_thread::get_id());

    // The event count must stay at 1 until the next frame, so code that calls show can finish its
    // own work before any handler runs.
    ad->show();
    EXPECT_EQ(rec.events.size(), 1u) << "showing reports nothing inside the call";
    frames(1);
    EXPECT_EQ(rec.events, (Events{"loaded", "opening"}));
}

// Needs no world: the queue is filled on one thread and emptied on another. Draining takes just
// the events that were waiting when it began, so a handler that posts again cannot keep a single
// drain going forever.
TEST(AdEventQueue, EventsPostedOnAnotherThreadRunOnTheDrainingThread) {
    EventQueue queue;
    std::thread::id ranOn;
    int runs = 0;
    std::thread network([&] {
        queue.post([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
            queue.post([&] { ++runs; });  // posted while draining: waits for the next drain
        });
    });
    // After the join the post is complete and nothing else touches the queue or the counters. The
    // 0 below then shows that posting did not run the event.
    network.join();
    EXPECT_EQ(runs, 0);
    // The count is 1 although the event posted another while it ran; that one is left for the
    // second drain.
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(queue.empty());
}

TEST_F(LocalAds, LoadsTakeTheirDelayInUnscaledTimeAndCanFail) {
    world.time().timeScale = 0;  // ads load while the game is paused
    auto ad = service->createInterstitial("hf-local/interstitial");
    rec.watch(*ad);
    ad->loadAd({});
    // 1.4 s is just short of the 1.5 s delay and the next 0.1 s completes it, with the game's time
    // scale at 0 throughout.
    seconds(1.4);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(ad->isLoaded());
    seconds(0.1);
    EXPECT_EQ(rec.events, Events{"loaded"});

    struct Case {
        const char* name;
        std::string unit;
        double failure;
        std::string event;
    };
    // A failure probability of 1 makes the first case certain to fail. In the others it is 0, so
    // the unit id is the only cause left. The rewarded unit exists but is refused for an
    // interstitial.
    const Case cases[] = {
        {"no fill", "hf-local/interstitial", 1.0, "failedToLoad: No fill"},
        {"unknown unit", "hf-local/banner", 0.0,
         "failedToLoad: Invalid ad unit id 'hf-local/banner'"},
        {"rewarded unit", "hf-local/rewarded", 0.0,
         "failedToLoad: Invalid ad unit id 'hf-local/rewarded'"},
        {"empty unit", "", 0.0, "failedToLoad: The ad unit id is empty"},
    };
    for (const Case& c : cases) {
        // A recorder for each case, so the comparison sees this ad's events alone.
        Recorder failing;
        service->settings().failureProbability = c.failure;
        auto bad = service->createInterstitial(c.unit);
        failing.watch(*bad);
        bad->loadAd({});
        seconds(1.5);
        EXPECT_EQ(failing.events, Events{c.event}) << c.name;
        EXPECT_FALSE(bad->isLoaded()) << c.name;
    }
}

TEST_F(LocalAds, InterstitialCloseButtonAppearsAfterTheWaitAndClosingReports) {
    auto ad = loadedInterstitial();
    // With the game paused, the wait for the close button must still run out.
    world.time().timeScale = 0;
    ad->show();
    frames(1);
    ASSERT_TRUE(overlayRoot());
    EXPECT_FALSE(closeButtonShown());
    std::string why;
    // The click must be refused because the button is hidden, and the reason is checked so that a
    // wrong name would not pass for it.
    EXPECT_FALSE(eng::clickButton(world, overlay::kCloseButton, &why));
    EXPECT_NE(why.find("hidden"), std::string::npos) << why;
    ASSERT_TRUE(eng::clickButton(world, overlay::kLearnMore));  // the player follows the ad
    // Together with the first frame this comes to about 1.92 s; the next 0.1 s brings it to about
    // 2.02 s, past the wait of 2 s.
    seconds(1.9);
    EXPECT_FALSE(closeButtonShown()) << "shown before the wait of 2 s";
    seconds(0.1);
    ASSERT_TRUE(closeButtonShown());
    ASSERT_TRUE(eng::clickButton(world, overlay::kCloseButton));
    // The overlay goes inside the click itself, while the "closed" event waits for the next frame.
    EXPECT_FALSE(overlayRoot()) << "gone at once";
    frames(1);
    EXPECT_EQ(rec.events, (Events{"loaded", "opening", "leftApplication", "closed"}));
    EXPECT_FALSE(service->adOnScreen());
    EXPECT_FALSE(ad->isLoaded()) << "an interstitial shows once";
}

// The same press is made twice at the same spot, without and then with an ad. The first one proves
// that the button can be hit there, so the unchanged count afterwards must come from the overlay.
TEST_F(LocalAds, TheOverlayKeepsPointersFromTheGameBelow) {
    int gameClicks = 0;
    eng::GameObject& canvas = eng::createCanvas(world, "GameCanvas", 10);
    eng::GameObject& play = eng::createElement(
        world, "Play", canvas, eng::RectDef::at(eng::anchor::center, {}, {300, 200}));
    play.addComponent<eng::Panel>();
    play.addComponent<eng::Button>([&] { ++gameClicks; });
    // Down and up are sent in separate frames, each after beginFrame, to make one full click at
    // the centre, where the 300 by 200 button lies.
    auto press = [&] {
        input.beginFrame();
        input.pushPointer({eng::PointerEvent::Type::Down, 0, {640, 360}});
        world.runFrame(kAdFrame);
        input.beginFrame();
        input.pushPointer({eng::PointerEvent::Type::Up, 0, {640, 360}});
        world.runFrame(kAdFrame);
    };
    press();
    EXPECT_EQ(gameClicks, 1);
    auto ad = loadedInterstitial();
    ad->show();
    frames(1);
    press();
    EXPECT_EQ(gameClicks, 1) << "the press went through the ad";
}

TEST_F(LocalAds, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double closeAfter;
        Events events;
    };
    // The closing times lie on both sides of the video's five seconds: 4.8 s earns nothing and 5.2
    // s pays. The reward comes before "closed", so a handler of the latter can already know the
    // outcome.
    const Case cases[] = {
        {"watched", 5.2, {"loaded", "opening", "started", "rewarded 10 coins", "closed"}},
        {"skipped at once", 0.1, {"loaded", "opening", "started", "closed"}},
        {"skipped near the end", 4.8, {"loaded", "opening", "started", "closed"}},
    };
    for (const Case& c : cases) {
        // Clears the connections along with the events. If the service hands out the same video
        // object again, old handlers would otherwise note each event twice.
        rec = {};
        auto ad = loadedVideo();
        // Stays at 0 for the following cases as well, whose loads must then finish in unscaled
        // time.
        world.time().timeScale = 0;
        ad->show();
        frames(1);
        EXPECT_TRUE(closeButtonShown()) << c.name << ": a video can be skipped";
        EXPECT_FALSE(ad->isLoaded()) << c.name;
        seconds(c.closeAfter);
        ASSERT_TRUE(eng::clickButton(world, overlay::kCloseButton)) << c.name;
        frames(1);
        EXPECT_EQ(rec.events, c.events) << c.name;
    }
}

TEST_F(LocalAds, OneAdOnScreenAtATime) {
    auto video = loadedVideo();
    auto ad = loadedInterstitial();
    // Both are asked for in the same frame, before any event has gone out, so the service must
    // already count the video as on screen when the second call comes.
    video->show();
    ad->show();
    frames(1);
    EXPECT_EQ(rec.events, (Events{"loaded", "loaded", "opening", "started",
                                  "failedToShow: Another ad is on screen"}));
    EXPECT_TRUE(ad->isLoaded()) << "a refused show keeps the ad";
}

TEST_F(LocalAds, PlacementsLoadAfterInitialisationRetryAndShow) {
    std::vector<std::string> seen;
    auto c1 = service->ready.connect([&](const std::string& p) { seen.push_back("ready " + p); });
    auto c2 = service->finished.connect([&](const std::string& p, ShowResult r) {
        seen.push_back(p + (r == ShowResult::Completed ? " completed"
                            : r == ShowResult::Skipped ? " skipped"
                                                       : " failed"));
    });
    auto c3 = service->error.connect([&](const AdError& e) { seen.push_back(e.message); });

    // Five digits are too few for a game id. The error arrives with the next frame and the service
    // stays uninitialised, so the valid call below can still start it.
    service->initialize("12345", false);
    frames(1);
    EXPECT_FALSE(service->isInitialized());
    EXPECT_EQ(seen, Events{"Invalid game id '12345'"});

    seen.clear();
    // Makes the first load of both placements fail for certain, which starts the retry wait.
    service->settings().failureProbability = 1;
    service->initialize("4827561", false);
    EXPECT_TRUE(service->isInitialized());
    seconds(1.5);
    EXPECT_EQ(seen, (Events{"Placement 'VormInterstitial' failed to load: No fill",
                            "Placement 'VormReward' failed to load: No fill"}));
    service->settings().failureProbability = 0;
    // The first wait is 5 s and the load takes 1.5 s, so the placements are ready at 6.5 s; this
    // stops at 6.4 s.
    seconds(5 + 1.4);
    EXPECT_FALSE(service->isReady("VormReward")) << "retried after 5 s, loading for 1.5 s";
    seconds(0.1);
    EXPECT_TRUE(service->isReady("VormReward"));
    EXPECT_TRUE(service->isReady("VormInterstitial"));

    // Drops the "ready" events of the retry, so the list below holds only what the shows cause.
    seen.clear();
    // An unknown placement gives both an error and a "failed" result, so code that waits for the
    // result is not left hanging.
    service->show("VormBanner");
    service->show("VormReward");
    frames(1);
    EXPECT_FALSE(service->isReady("VormReward"));
    // Closes the video long before its end, which is why its result is "skipped".
    eng::clickButton(world, overlay::kCloseButton);
    frames(1);
    service->show("VormInterstitial");
    // Long enough for the interstitial's close button to appear and for the video, loading again,
    // to be ready. That is why "ready VormReward" stands before "VormInterstitial completed" in
    // the list.
    seconds(2);
    eng::clickButton(world, overlay::kCloseButton);
    frames(1);
    // A shown placement loads again by itself.
    EXPECT_EQ(seen,
              (Events{"Placement 'VormBanner' does not exist", "VormBanner failed",
                      "VormReward skipped", "ready VormReward", "VormInterstitial completed"}));
}

TEST(AdBackoff, DoublesFromFiveSecondsToFiveMinutesAndResets) {
    Backoff b;
    std::vector<double> waits;
    for (int i = 0; i < 9; ++i) waits.push_back(b.next());
    // The step after 160 would be 320 and is held at 300, the five minutes.
    EXPECT_EQ(waits, (std::vector<double>{5, 10, 20, 40, 80, 160, 300, 300, 300}));
    // A long run of failures must not push the wait past the cap or let it wrap round.
    for (int i = 0; i < 1000; ++i) b.next();
    EXPECT_EQ(b.next(), 300);
    b.reset();
    EXPECT_EQ(b.next(), 5);
}

// Adds nothing to the fixture; it gives the tests that draw a suite name of their own.
class AdScreens : public LocalAds {};

// Looks at the two overlays as the player sees them (saved for a human to look at, too).
TEST_F(AdScreens, InterstitialAndRewardedVideoCoverTheScreen) {
    drawFrames();
    auto dir = std::filesystem::temp_directory_path() / "hf_ad_tests";
    std::filesystem::create_directories(dir);
    // A point near the lower left corner, outside the ad's picture, so it shows the overlay's
    // plain backdrop while an ad is up.
    auto corner = [&] { return readPixel(*renderer, 5, 700); };

    auto ad = loadedInterstitial();
    // The colour of the game before the ad, compared again after closing to show that the overlay
    // has left the screen.
    const Rgb game = corner();
    ad->show();
    frames(1);
    EXPECT_TRUE(near(corner(), {12, 12, 18}, 8)) << corner() << " was " << game;
    const Rgb closeSpot{42, 42, 54};  // the close button's round face, beside its cross
    // The same pixel is read before and after the 2 s wait, so the later match shows that the
    // button has appeared and not that the backdrop has a similar colour.
    EXPECT_FALSE(near(readPixel(*renderer, 1184, 60), closeSpot, 10));
    seconds(1);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "interstitial-wait.png").string()));
    seconds(1);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "interstitial.png").string()));
    EXPECT_TRUE(near(readPixel(*renderer, 1184, 60), closeSpot, 10));
    eng::clickButton(world, overlay::kCloseButton);
    frames(1);
    EXPECT_TRUE(near(corner(), game, 4));

    auto video = loadedVideo();
    video->show();
    seconds(2);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "rewarded.png").string()));
    // The progress bar is filled about 40 % of its length.
    EXPECT_TRUE(near(readPixel(*renderer, 640 - 384 + 250, 360 + 206), {255, 200, 61}, 10));
    // The bar starts at x = 640 - 384 = 256 and is 768 wide. After 2 of 5 seconds about 307 of
    // that is filled, so the pixel 250 in is yellow and the one 400 in is not.
    EXPECT_FALSE(near(readPixel(*renderer, 640 - 384 + 400, 360 + 206), {255, 200, 61}, 10));
    seconds(3.1);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "rewarded-earned.png").string()));
    // At 5.1 s the video is over and the bar full: x = 1020 is 4 pixels short of its right end at
    // 1024.
    EXPECT_TRUE(near(readPixel(*renderer, 640 + 380, 360 + 206), {255, 200, 61}, 10));
}

// The game's brightest panel and its buttons below the ad: not one pixel of them shows through
// anywhere the ad does not draw its own things. The close control is a thumb's size on a phone.
TEST_F(AdScreens, TheOverlayIsOpaqueAndItsCloseControlFitsAThumb) {
    drawFrames();
    eng::GameObject& canvas = eng::createCanvas(world, "GameCanvas", 10);
    // White makes any leak visible. The backdrop's red is 12, and letting just 1 % of white
    // through would lift it to about 14.
    eng::createElement(world, "Panel", canvas, eng::RectDef::fill())
        .addComponent<eng::Panel>(eng::Color::white());
    frames(1);
    // Proves that the panel is really drawn; without it the search for leaks would pass over an
    // empty screen.
    ASSERT_TRUE(near(readPixel(*renderer, 100, 360), {255, 255, 255}, 2));
    auto ad = loadedInterstitial();
    ad->show();
    // Past the 2 s wait, so the close button exists when the layout is examined below.
    seconds(2.1);
    // The margins left and right of the picture, from top to bottom, and the bottom strip.
    int shownThrough = 0;
    // The rows start at 80, below the close button at the top right, and the columns leave out the
    // picture between 200 and 1080. Everything sampled is backdrop, so a red above 12 counts as a
    // leak.
    for (int y = 80; y < 720; y += 7)
        for (int x : {4, 60, 120, 200, 1080, 1150, 1270})
            shownThrough += readPixel(*renderer, x, y).r > 12;
    for (int x = 0; x < 1280; x += 9) shownThrough += readPixel(*renderer, x, 716).r > 12;
    EXPECT_EQ(shownThrough, 0);
    EXPECT_TRUE(renderer->saveScreenshot(
        (std::filesystem::temp_directory_path() / "hf_ad_tests" / "interstitial-over-panel.png")
            .string()));

    // The game is played across the phone: 640x360 points, and the longer 720x360.
    for (eng::Vec2 phone : {eng::Vec2{640, 360}, eng::Vec2{720, 360}}) {
        // Without this flag the size checks would pass unseen if the layout held no close button
        // at all.
        bool found = false;
        // Lays out the live interface for the given size without drawing it, so phone sizes can be
        // checked on a renderer of another size.
        for (const eng::UINode& node : eng::layoutUI(world, phone)) {
            if (node.object->name() != overlay::kCloseButton) continue;
            found = true;
            // At least 48 points each way, measured on the button's own rectangle.
            EXPECT_GE(node.rect.w, 48) << phone.x << "x" << phone.y;
            EXPECT_GE(node.rect.h, 48) << phone.x << "x" << phone.y;
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace hf_test
