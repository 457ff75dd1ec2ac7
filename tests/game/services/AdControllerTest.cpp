/*
 * Runs the game's ad front against a configurable ad service and checks what becomes of each
 * request: whether an ad opens, when the next one is fetched, what a video pays and what the
 * caller hears. A test loads a scene, which creates the front and starts its loads, lets time
 * pass, asks for an ad, presses the overlay's close button and reads the service's counters, the
 * log and the stored money. Events can arrive a frame after their cause, so time must pass before
 * the checks. The front is one global instance that outlives scenes.
 */
#include "game/services/AdController.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../../platform/ads/AdsFixture.hpp"
#include "content/services/AdFront.hpp"
#include "engine/Handlers.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/services/AdsVideoService.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf_test {
namespace {

using hf::AdController;
using hf::RewardedVideoReport;

// What a caller heard about one rewarded video, in order.
struct Heard {
    std::vector<std::string> events;
    // Sampled inside the reward callback, because a flush that came later would look the same by
    // the time the test checks. It stays false if no reward arrives.
    bool flushedFirst = false;
    // The callbacks hold the address of this object and of the store, so both must outlive the
    // video.
    RewardedVideoReport report(eng::ProgressStore& store) {
        return {
            [this, &store](const plat::ads::Reward& r) {
                events.push_back("rewarded " + r.type);
                flushedFirst = !store.hasPending();
            },
            [this](bool finished) { events.push_back(finished ? "finished" : "not finished"); }};
    }
};
using Lines = std::vector<std::string>;

class AdFront : public AdsWorld {
  protected:
    // A front left by an earlier test would be kept in place of the one this test creates, since
    // the first instance wins.
    void SetUp() override {
        AdsWorld::SetUp();
        ASSERT_EQ(AdController::Instance(), nullptr) << "left over from another world";
    }
    // A scene of the game: its own objects and, as every scene that uses ads, a front.
    void loadScene(const std::string& name) {
        // Registered once per name, so a test can load the same scene again. The builder copies
        // the name because it may run after the argument is gone.
        if (!world.hasScene(name))
            world.registerScene(name, [name](eng::World& w) {
                w.create(name + "Thing");
                content::createAdFront(w);
            });
        // The first scene loads on the spot. A later one is only requested, so a frame is run to
        // let it take over.
        if (world.activeScene().empty()) {
            ASSERT_TRUE(world.loadSceneNow(name));
        } else {
            ASSERT_TRUE(world.loadScene(name));
            frames(1);
        }
    }
    // Needs a loaded scene, since before that there is no instance to refer to.
    AdController& front() { return *AdController::Instance(); }
    int money() const { return store->getInt(hf::keys::kMoney); }
    // The front starts loading in the first frame of its scene; a load takes 1.5 s.
    void untilLoaded() { seconds(1.6); }
    int objectsNamed(std::string_view name) const {
        int n = 0;
        // Objects marked for destruction can still be listed, so they are left out of the count.
        for (auto* o : world.objects()) n += !o->destroyPending() && o->name() == name;
        return n;
    }
};

TEST_F(AdFront, TheFirstFrontLivesOnAcrossSceneLoadsAndRequestsOnce) {
    loadScene("SceneA");
    AdController* first = AdController::Instance();
    ASSERT_NE(first, nullptr);
    frames(1);
    loadScene("SceneB");
    // Longer than the 1.5 s loads begun in SceneA, so the ads that are ready now were requested
    // before the scene change. SceneB's builder also calls createAdFront, yet one object and one
    // request of each kind remain.
    seconds(2);
    EXPECT_EQ(AdController::Instance(), first);
    EXPECT_EQ(objectsNamed(content::kAdFrontObject), 1);
    EXPECT_EQ(objectsNamed("SceneAThing"), 0);
    EXPECT_EQ(service->stats().interstitialLoads, 1);
    EXPECT_EQ(service->stats().rewardedLoads, 1);
    EXPECT_TRUE(first->interstitialReady());
    EXPECT_TRUE(first->rewardedVideoReady());
}

TEST_F(AdFront, ShowingAnInterstitialRequestsTheNextWhichIsNotReadyAtOnce) {
    loadScene("Level");
    untilLoaded();
    world.time().timeScale = 0;  // the end of a fight stops the game's time
    int closedHeard = 0;
    // The first call uses up the loaded ad and requests its successor, which makes two loads. That
    // one needs 1.5 s, so the second call in the same frame finds nothing ready and is dropped.
    EXPECT_TRUE(front().ShowInterstitial({}, [&] { ++closedHeard; }));
    front().ShowInterstitial();
    EXPECT_EQ(logged("Show FullBanner"), 1);
    EXPECT_EQ(service->stats().shows, 1);
    EXPECT_EQ(service->stats().interstitialLoads, 2);
    EXPECT_FALSE(front().interstitialReady());
    EXPECT_EQ(logged("HandleInterstitialOpened event received"), 0) << "not inside the call";
    frames(1);
    EXPECT_EQ(logged("HandleInterstitialOpened event received"), 1);

    // Passes in unscaled time although the game is stopped, and is long enough both for the close
    // button to appear and for the next ad's 1.5 s load.
    seconds(2);
    ASSERT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
    frames(1);
    EXPECT_EQ(logged("HandleInterstitialClosed event received"), 1) << "the dropped one reports";
    EXPECT_EQ(closedHeard, 1);
    EXPECT_EQ(service->stats().interstitialLoads, 2) << "closing requests nothing";
    EXPECT_TRUE(front().interstitialReady());
    front().ShowInterstitial();
    EXPECT_EQ(service->stats().shows, 2);
}

// The network's cap, as data/ads.json ships it: none in the first 90 s of the game, then at
// least 120 s between two interstitials. A capped request is dropped like one for an ad that has
// not loaded; the player's own request for a video always goes through.
TEST_F(AdFront, TheFrequencyCapDropsInterstitialsButNeverAVideo) {
    service->settings().interstitialStartDelaySeconds = 90;
    service->settings().interstitialMinIntervalSeconds = 120;
    loadScene("Level");
    untilLoaded();
    // Asks once and tells whether the show counter rose. A shown ad is closed again so that it
    // cannot stand in the way of the next attempt. This takes one frame for a dropped request but
    // over 2 s for a shown one, so the waits below are worked out from the clock.
    auto tryOne = [&] {
        const int before = service->stats().shows;
        front().ShowInterstitial();
        frames(1);
        const bool shown = service->stats().shows > before;
        if (shown) {
            seconds(2.1);
            EXPECT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
            frames(1);
        }
        return shown;
    };
    EXPECT_FALSE(front().interstitialReady()) << "loaded, but inside the first 90 s";
    EXPECT_FALSE(tryOne());
    // Moves to a fixed time: with the clock at 2 s it would wait 87 s. The marks 89 and 91 lie a
    // second either side of the limit, so frame rounding cannot tip the result.
    seconds(89.0 - world.time().unscaledTime);
    EXPECT_FALSE(tryOne());
    seconds(91.0 - world.time().unscaledTime);
    EXPECT_TRUE(tryOne());
    // A fixed number, because tryOne has since spent over 2 s closing the ad and the clock would
    // place the show too late.
    const double firstAt = 91.0;
    seconds(firstAt + 30 - world.time().unscaledTime);  // a second request 30 s later
    EXPECT_FALSE(tryOne());
    EXPECT_EQ(logged("Show FullBanner"), 1);
    EXPECT_EQ(logged("HandleInterstitialFailedToShow"), 0) << "dropped silently, never tried";

    // A video right after the interstitial shows and pays.
    const int money0 = money();
    front().ShowRewardBasedVideo();
    seconds(5.1);
    EXPECT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
    frames(2);
    EXPECT_EQ(money(), money0 + AdController::kRewardCoins);

    // The cap ends at 91 + 120 = 211 s; the two attempts fall at 210 and 211.5 s. The video shown
    // at about 121 s does not start the interval over, or the second attempt would be refused too.
    seconds(firstAt + 119 - world.time().unscaledTime);
    EXPECT_FALSE(tryOne());
    seconds(firstAt + 120.5 - world.time().unscaledTime);
    EXPECT_TRUE(tryOne()) << "the ad loaded after the first, once the cap lets it through";
    EXPECT_EQ(service->stats().interstitialShows, 2);
    EXPECT_EQ(service->stats().interstitialLoads, 3) << "the first and one after each show";
}

// A fight that ends in slow motion: the knocked-out fighter still falls behind the result, and
// the interstitial waits for it to come to rest as well as for the result's 1.5 s.
TEST_F(AdFront, TheEndOfFightInterstitialWaitsForTheFallenFighterToComeToRest) {
    loadScene("Duel");
    untilLoaded();
    eng::GameObject& enemy = world.create("Enemy");
    auto& health = enemy.addComponent<hf::EnemyHealth>();
    // Flying off the way a limb of a knocked-out fighter does.
    auto& limb = world.create("Limb", &enemy)
                     .addComponent<eng::Rigidbody>(eng::RigidbodyDef{.velocity = {3, -4}});
    frames(1);
    health.Health = 0;
    world.time().timeScale = 0.4f;
    front().ShowInterstitialAt(hf::AdBreak::FightEnd, {});
    // Twice the result's 1.5 s, so it is the moving limb that holds the ad back. At a time scale
    // of 0.4 this is only 1.2 s of game time, so the show two frames after the landing also proves
    // that the result's wait is unscaled.
    seconds(3);
    EXPECT_EQ(service->stats().shows, 0) << "the fighter is still falling";
    limb.setVelocity({0, 0});
    limb.setKinematic(true);  // it has landed
    frames(2);
    EXPECT_EQ(service->stats().shows, 1);
}

// A fight scene's start asks for an interstitial every time; the front lets one through only
// after the session's first fight and when none at all was shown for five minutes. The end of a
// fight keeps its own rule, and its ad counts towards the five minutes.
TEST_F(AdFront, AStartOfSceneAdWaitsForTheSecondFightAndFiveQuietMinutes) {
    // With both network limits off, a refusal below comes from the front's own rule and not from
    // the cap.
    service->settings().interstitialStartDelaySeconds = 0;
    service->settings().interstitialMinIntervalSeconds = 0;
    loadScene("Level");
    untilLoaded();
    // Waits out the result time for either kind, so that a delayed show is still counted. After a
    // show it also lets the next ad load; otherwise a later refusal could just mean that nothing
    // was ready.
    auto ask = [&](hf::AdBreak kind) {
        const int before = service->stats().interstitialShows;
        front().ShowInterstitialAt(kind, {});
        seconds(hf::AdBreaks::kResultSeconds + 0.1);
        const bool shown = service->stats().interstitialShows > before;
        if (shown) {
            seconds(2.1);
            EXPECT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
            seconds(1.6);  // the next one loads
        }
        return shown;
    };
    EXPECT_FALSE(ask(hf::AdBreak::SceneStart)) << "the session's first fight";
    EXPECT_TRUE(ask(hf::AdBreak::SceneStart)) << "the second, nothing shown yet";
    // Read after ask has closed the ad and waited for the next load, so the ad itself opened at
    // least 3.7 s earlier.
    const double shownAt = world.time().unscaledTime;
    seconds(100);
    EXPECT_FALSE(ask(hf::AdBreak::SceneStart)) << "100 s after the last";
    EXPECT_TRUE(ask(hf::AdBreak::FightEnd)) << "a fight's end keeps its rule";
    const double fightEndAt = world.time().unscaledTime;
    // This is 310 s after the first mark but only about 200 s after the fight-end ad. A rule that
    // ignored fight-end ads would let the request through.
    seconds(shownAt + hf::AdBreaks::kQuietSeconds + 10 - world.time().unscaledTime);
    EXPECT_FALSE(ask(hf::AdBreak::SceneStart)) << "five minutes after the first, not the last";
    seconds(fightEndAt + hf::AdBreaks::kQuietSeconds - world.time().unscaledTime);
    EXPECT_TRUE(ask(hf::AdBreak::SceneStart));
    EXPECT_EQ(service->stats().interstitialShows, 3);
}

// The reported amount reaches the log but not the balance: 10, 2.5 and 1000000 all pay 1500.
// INT_MAX - 100 + 1500 would overflow, so that balance stops at INT_MAX. Closing at 5.1 s earns
// the reward, closing at 4.5 s does not.
TEST_F(AdFront, AWatchedVideoPaysExactly1500AndASkippedOneNothing) {
    struct Case {
        const char* name;
        int startMoney;
        double reported;
        double watchSeconds;
        int expectedMoney;
        // Null marks the skipped video, for which no reward line and no reward callback are
        // expected.
        const char* line;
    };
    const Case cases[] = {
        {"watched", 250, 10, 5.1, 1750,
         "HandleRewardBasedVideoRewarded event received for 10 coins"},
        {"another one", 1750, 10, 6, 3250,
         "HandleRewardBasedVideoRewarded event received for 10 coins"},
        {"big reported amount", 0, 1000000, 5.1, 1500,
         "HandleRewardBasedVideoRewarded event received for 1000000 coins"},
        {"fractional amount", 0, 2.5, 5.1, 1500,
         "HandleRewardBasedVideoRewarded event received for 2.5 coins"},
        {"near the ceiling", INT_MAX - 100, 10, 5.1, INT_MAX,
         "HandleRewardBasedVideoRewarded event received for 10 coins"},
        {"skipped", 250, 10, 4.5, 250, nullptr},
    };
    loadScene("Menu");
    for (const Case& c : cases) {
        store->setInt(hf::keys::kMoney, c.startMoney);
        service->settings().rewardAmount = c.reported;
        untilLoaded();
        ASSERT_TRUE(front().rewardedVideoReady()) << c.name;
        const int loadsBefore = service->stats().rewardedLoads;
        const int rewardLines = logged("HandleRewardBasedVideoRewarded event received");
        // Three rows share the line for 10 coins, so its count is compared with the one taken
        // before the show.
        const int ownLines = c.line ? logged(c.line) : 0;
        Heard heard;
        ASSERT_TRUE(front().ShowRewardBasedVideo({}, heard.report(*store))) << c.name;
        seconds(c.watchSeconds);
        ASSERT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton)) << c.name;
        seconds(1);
        EXPECT_EQ(money(), c.expectedMoney) << c.name;
        const Lines told = c.line ? Lines{"rewarded coins", "finished"} : Lines{"not finished"};
        EXPECT_EQ(heard.events, told) << c.name;
        EXPECT_EQ(logged("HandleRewardBasedVideoRewarded event received"),
                  rewardLines + (c.line ? 1 : 0))
            << c.name;
        if (c.line) {
            EXPECT_EQ(logged(c.line), ownLines + 1) << c.name;
            EXPECT_TRUE(heard.flushedFirst) << c.name << ": told before the store was flushed";
        }
        // Holds for the skipped video as well. The new load is a second old at most here, and the
        // wait at the top of the next round completes it.
        EXPECT_EQ(service->stats().rewardedLoads, loadsBefore + 1)
            << c.name << ": closing requests the next video";
        store->flush();
    }
    EXPECT_EQ(logged("HandleRewardBasedVideoClosed event received"), 6);
}

TEST_F(AdFront, AVideoThatIsNotLoadedYetIsOnlyLogged) {
    loadScene("Menu");
    frames(1);
    Heard heard;
    front().ShowRewardBasedVideo();
    EXPECT_FALSE(front().ShowRewardBasedVideo({}, heard.report(*store)));
    EXPECT_FALSE(front().ShowInterstitial({}, [] {}));
    EXPECT_EQ(logged("Reward based video ad is not ready yet"), 2);
    // Still short of the 1.5 s load. A refused request is answered by the return value alone:
    // neither callback runs, not even the one that could say "not finished".
    seconds(1);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(overlayRoot());
    EXPECT_EQ(service->stats().shows, 0);
    EXPECT_EQ(money(), 0);
}

TEST_F(AdFront, AnAnswerForACallerThatIsGoneIsDropped) {
    loadScene("Level");
    untilLoaded();
    // The level is left while its video plays (a scene load under the overlay).
    eng::GameObject& caller = world.create("UIPlayMode");
    Heard heard;
    // The first argument ties the report to an object's life; passing {} leaves it untied.
    ASSERT_TRUE(front().ShowRewardBasedVideo(&caller, heard.report(*store)));
    world.destroy(&caller);
    seconds(6);
    ASSERT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
    frames(1);
    EXPECT_EQ(money(), 1500) << "the front's reward is paid all the same";
    EXPECT_TRUE(heard.events.empty());
}

// The mend: a failed load is tried again after 5 s, doubling to 300 s, in unscaled time.
TEST_F(AdFront, AFailedLoadIsRetriedWithAGrowingWaitUntilItLoads) {
    service->settings().loadDelaySeconds = 0;  // a failure arrives in the frame of its request
    service->settings().failureProbability = 1;
    // A wait counted in scaled time would never end here.
    world.time().timeScale = 0;
    loadScene("Menu");
    const char* kinds[] = {
        "HandleInterstitialFailedToLoad event received with message: No fill",
        "HandleRewardBasedVideoFailedToLoad event received with message: No fill"};
    std::vector<double> failedAt[2];
    int seen[2] = {0, 0};
    // Steps frame by frame so that each failure gets the time of its own frame. The counts in seen
    // carry over between calls, so a later call records new failures only.
    auto watch = [&](double forSeconds) {
        for (int f = 0; f < int(forSeconds * 60 + 0.5); ++f) {
            frames(1);
            for (int k = 0; k < 2; ++k)
                if (int n = logged(kinds[k]); n > seen[k]) {
                    seen[k] = n;
                    failedAt[k].push_back(world.time().unscaledTime);
                }
        }
    };
    // The waits add up to 915 s, and one more second keeps rounding from cutting off the last
    // retry. Eight waits separate nine failures, the first attempt included. Doubling 160 would
    // give 320, which the limit holds at 300.
    watch(5 + 10 + 20 + 40 + 80 + 160 + 300 + 300 + 1);
    const std::vector<double> expected = {5, 10, 20, 40, 80, 160, 300, 300};
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(failedAt[k].size(), expected.size() + 1) << kinds[k];
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(failedAt[k][i + 1] - failedAt[k][i], expected[i], 1.0 / 60)
                << kinds[k] << ", wait " << i;
    }
    EXPECT_FALSE(front().interstitialReady());

    service->settings().failureProbability = 0;
    // The last failure was about a second ago, so the next retry falls inside these 300 s.
    watch(300);
    EXPECT_TRUE(front().interstitialReady());
    EXPECT_TRUE(front().rewardedVideoReady());
    EXPECT_EQ(logged("HandleInterstitialLoaded event received"), 1);

    // A success starts the waits over.
    service->settings().failureProbability = 1;
    const double shownAt = world.time().unscaledTime;
    front().ShowInterstitial();
    failedAt[0].clear();
    // The request made by the show fails almost at once and its retry 5 s later. A third failure
    // would be due only after 10 s more, so exactly two are seen.
    watch(6);
    ASSERT_EQ(failedAt[0].size(), 2u);
    EXPECT_NEAR(failedAt[0][0] - shownAt, 0, 1.0 / 30);
    EXPECT_NEAR(failedAt[0][1] - failedAt[0][0], 5, 1.0 / 60);
}

TEST_F(AdFront, TheVideoServiceShowsItsPlacementsAndPaysNothing) {
    loadScene("Menu");
    EXPECT_TRUE(service->isInitialized());
    untilLoaded();
    auto* videos = world.findComponent<hf::AdsVideoService>();
    ASSERT_NE(videos, nullptr);
    videos->showRewardAd();
    // Long enough for a video to count as watched, so the unchanged balance is not the result of
    // skipping.
    seconds(6);
    ASSERT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
    frames(1);
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(service->stats().shows, 1);
    seconds(1.5);
    ASSERT_TRUE(eng::Handlers::invoke("AdsVideoService.showAd", world));
    frames(1);
    EXPECT_TRUE(overlayRoot());
    EXPECT_FALSE(closeButtonShown()) << "an interstitial placement waits before it can close";
    EXPECT_EQ(service->stats().shows, 2);
}

}  // namespace
}  // namespace hf_test
