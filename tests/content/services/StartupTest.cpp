// The start-up sequence: the two splash pages, the music, the consent question and its answers,
// the restart from the hub, the privacy entry's loader and the consent screen.
#include <gtest/gtest.h>

#include "StartupFixture.hpp"
#include "content/services/StartupScenes.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/services/SplashController.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;

// Steps one frame at a time and checks both sides of the switch: before it the first page is up
// and no player exists, and in its own frame the second page shows with the music already playing.
TEST_F(Startup, TheSecondPageAndTheMusicComeInTheFirstFrameAfterTheFirstPagesTime) {
    world.loadSceneNow("Splash");
    auto* splash = world.findComponent<hf::SplashController>();
    ASSERT_NE(splash, nullptr);
    ASSERT_FLOAT_EQ(splash->tmax, 3);
    int switchedAt = 0;
    for (int frame = 1; frame <= 200 && !switchedAt; ++frame) {
        // The timer before and after the frame brackets the moment: the switch belongs to the
        // frame that takes it from 3 or less to more than 3.
        const float before = splash->timer;
        frames(1);
        if (!shown("Canvas2")) {
            ASSERT_TRUE(shown("Canvas1")) << frame;
            ASSERT_FALSE(musicPlaying()) << frame;
            ASSERT_EQ(count("BGM(Clone)"), 0) << frame;
            continue;
        }
        switchedAt = frame;
        EXPECT_LE(before, 3) << "not a frame late";
        EXPECT_GT(splash->timer, 3) << "not a frame early";
        EXPECT_FALSE(shown("Canvas1"));
        EXPECT_TRUE(musicPlaying()) << "in the switch's own frame";
        EXPECT_TRUE(splash->isS);
    }
    // Three seconds at sixty frames a second are 180 frames. The timer is a sum of rounded floats,
    // so after frame 180 it may be just above 3 or not yet, and then frame 181 makes the switch.
    EXPECT_TRUE(switchedAt == 180 || switchedAt == 181) << switchedAt;
    // Two more frames would reveal a second player made after the switch.
    frames(2);
    EXPECT_EQ(count("BGM(Clone)"), 1);
}

// The title still shows right after the load, because the switch is made in a frame. With a time
// of 0 the first frame already lifts the timer above it, and -1 lies below the timer from the
// start.
TEST_F(Startup, AFirstPageTimeOfZeroOrLessSwitchesOnTheFirstFrame) {
    for (float tmax : {0.0f, -1.0f}) {
        SCOPED_TRACE(tmax);
        hf::StartupConfig c = saved;
        // The time goes into the config before the load and onto the controller after it, so the
        // two agree whichever one is read.
        c.firstPageSeconds = tmax;
        hf::setStartupConfig(c);
        world.loadSceneNow("Splash");
        world.findComponent<hf::SplashController>()->tmax = tmax;
        EXPECT_TRUE(shown("Canvas1"));
        frames(1);
        EXPECT_TRUE(shown("Canvas2"));
        EXPECT_TRUE(musicPlaying());
    }
}

TEST_F(Startup, TheFirstStartAsksAndEachAnswerIsStoredBeforeTheHub) {
    for (auto [button, consent] : {std::pair{"YesButton", 1}, std::pair{"NoButton", 0}}) {
        SCOPED_TRACE(button);
        // The first pass leaves a 1 here, and the splash would then skip the question in the
        // second.
        store->setInt(keys::kGDPR, 0);
        // Starts from the opposite of the expected answer, 0 before Yes and 1 before No, so the
        // check below passes just when the click wrote the value.
        store->setInt(keys::kGDPRQ, 1 - consent);
        throughSplash();
        ASSERT_EQ(scene(), "Splash");
        EXPECT_TRUE(shown("PanelQ"));
        EXPECT_FALSE(shown("Loading"));
        ASSERT_TRUE(click(button));
        frames(1);
        EXPECT_EQ(stored(keys::kGDPRQ), consent);
        EXPECT_EQ(stored(keys::kGDPR), 1);
        EXPECT_EQ(scene(), "Menu");
    }
}

TEST_F(Startup, ALaterStartSkipsTheQuestionAndKeepsTheAnswer) {
    throughSplash();
    ASSERT_TRUE(click("NoButton"));
    frames(1);
    // Drops the events of the first start, so the list compared below holds those of the second
    // alone, in order.
    analytics->events.clear();
    throughSplash();
    EXPECT_EQ(scene(), "Menu") << "no question on the second start";
    EXPECT_EQ(stored(keys::kGDPRQ), 0);
    EXPECT_EQ(stored(keys::kGDPR), 1);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"session-start", "screen-view Main Menu"}));
}

TEST_F(Startup, TheHubsRestartAsksAgainWithOneMusicPlayerAndOneTracker) {
    throughSplash();
    ASSERT_TRUE(click("YesButton"));
    frames(2);
    ASSERT_EQ(scene(), "Menu");
    ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenSettings", world));
    frames(1);
    ASSERT_TRUE(click("PrivacyButton"));
    // kGDPR back at 0 is what brings the question up again; the old answer is wiped along with it.
    EXPECT_EQ(stored(keys::kGDPR), 0);
    EXPECT_EQ(stored(keys::kGDPRQ), 0);
    seconds(3);  // the fader
    ASSERT_EQ(scene(), "Splash");
    // Longer than the 3 seconds of the title page, so the question is due by the end.
    seconds(3.2f);
    EXPECT_TRUE(shown("PanelQ")) << "asked again";
    // The splash has been entered twice by now, so a count of one shows that the second entry
    // added neither a player nor a tracker.
    EXPECT_EQ(count("BGM(Clone)"), 1);
    EXPECT_EQ(count("AnalyticsTracker"), 1);
    EXPECT_TRUE(musicPlaying());
    ASSERT_TRUE(click("NoButton"));
    frames(2);
    EXPECT_EQ(scene(), "Menu");
    EXPECT_TRUE(shown("PanelSettings")) << "back where the player asked for it";
}

// Escape on the title page goes to the question at once; on the question, Escape or its back
// control puts it off: the hub opens with nothing stored, so the next start asks again.
TEST_F(Startup, BackSkipsTheTitleAndPutsTheQuestionOffUnanswered) {
    for (const char* way : {"BackButton", "Escape"}) {
        SCOPED_TRACE(way);
        world.loadSceneNow("Splash");
        // Ten frames are a small part of the title's 3 seconds, so the switch that follows is the
        // work of Escape and not of the timer.
        frames(10);
        ASSERT_TRUE(shown("Canvas1"));
        input.pressKey(eng::Key::Escape);
        frames(1);
        EXPECT_TRUE(shown("Canvas2"));
        // The key press must be spent by now. If it still counted in this frame, the question
        // would be put off before the player had seen it.
        frames(1);
        EXPECT_TRUE(shown("PanelQ")) << "the Escape that skipped the title is no answer";
        if (std::string_view(way) == "Escape")
            input.pressKey(eng::Key::Escape);
        else
            ASSERT_TRUE(click(way));
        // scenesOver merges repeats, so a lone Menu means that both frames ended there.
        EXPECT_EQ(scenesOver(2), (std::vector<std::string>{"Menu"}));
        // The default of -1 comes back when the key is absent, which tells an unanswered question
        // from a stored 0.
        EXPECT_EQ(store->getInt(keys::kGDPR, -1), -1);
        EXPECT_EQ(store->getInt(keys::kGDPRQ, -1), -1);
    }
    throughSplash();
    EXPECT_TRUE(shown("PanelQ")) << "asked again on the next start";
}

TEST_F(Startup, EnteringTheSplashWhileAPlayerLivesKeepsThatOne) {
    throughSplash();
    ASSERT_EQ(count("BGM(Clone)"), 1);
    const eng::GameObject* first = world.find("BGM(Clone)");
    throughSplash();
    EXPECT_EQ(count("BGM(Clone)"), 1);
    // The same address shows that the first player was kept, where the count alone would also
    // allow a replacement.
    EXPECT_EQ(world.find("BGM(Clone)"), first);
    EXPECT_EQ(count("AnalyticsTracker"), 1);
}

TEST_F(Startup, WithoutATrackerTheQuestionStillRuns) {
    world.loadSceneNow("Splash");
    // The tracker goes before a frame has run, and the empty event list below shows that nothing
    // reports in its place.
    world.destroy(world.find("AnalyticsTracker"));
    seconds(3.2f);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(shown("PanelQ"));
    ASSERT_TRUE(click("YesButton"));
    frames(1);
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(Startup, LearnMoreOpensThePrivacyPolicy) {
    throughSplash();
    ASSERT_TRUE(click("LearnMoreButton"));
    EXPECT_EQ(browser->opened, (std::vector<std::string>{saved.privacyPolicyUrl}));
    EXPECT_EQ(scene(), "Splash");
}

// The trip leads from the settings to the consent screen, then through the promoted app's page
// back to the settings. Once an answer is stored, the entry leaves the consent screen out.
TEST_F(Startup, ThePrivacyEntryLeadsToTheConsentScreenUntilItIsAnswered) {
    store->setInt(keys::kFCoin, 1);
    openHub();
    frames(2);
    ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenSettings", world));
    frames(1);
    ASSERT_TRUE(click("PrivacyEntryButton"));
    frames(2);
    ASSERT_EQ(scene(), "GDPR");
    EXPECT_NE(
        world.find("MainText")->getComponent<eng::Text>()->text.find(saved.consentTitle + " "),
        std::string::npos);
    ASSERT_TRUE(click("PolicyButton"));
    EXPECT_EQ(browser->opened.size(), 1u);
    ASSERT_TRUE(click("YesButton"));
    // One key says that the question was answered and the other what the answer was: Yes stores 1
    // and 1, No stores 1 and 0.
    EXPECT_EQ(stored(keys::kResultGdpr), 1);
    EXPECT_EQ(stored(keys::kResultGdprSdk), 1);
    EXPECT_FALSE(shown("MainPanel"));
    EXPECT_TRUE(shown("YesPanel"));
    // Offline the promoted app has nothing to show: its page is passed straight through, back
    // to the settings the trip began on.
    network->set(plat::device::Reachability::NotReachable);
    ASSERT_TRUE(click("CloseButton"));
    EXPECT_EQ(scenesOver(4), (std::vector<std::string>{"TaveloDemo", "Menu"}));
    EXPECT_TRUE(shown("PanelSettings"));
    EXPECT_FALSE(shown("PanelMain"));
    // Every later visit goes straight to the promoted app.
    for (int visit = 0; visit < 2; ++visit) {
        // The network is still off, so the promoted page is passed through on these visits as
        // well.
        openHub();
        frames(1);
        openPrivacyEntry(world);
        EXPECT_EQ(scenesOver(4), (std::vector<std::string>{"TaveloDemo", "Menu"}));
    }
}

// The question asked from the settings can be left unanswered, by its back control or by
// Escape: the hub opens again on the settings, and nothing is stored.
TEST_F(Startup, TheConsentScreensBackReturnsToTheSettingsWithNothingAnswered) {
    store->setInt(keys::kFCoin, 1);
    for (const char* way : {"BackButton", "Escape"}) {
        SCOPED_TRACE(way);
        openHub();
        frames(2);
        ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenSettings", world));
        frames(1);
        ASSERT_TRUE(click("PrivacyEntryButton"));
        frames(2);
        ASSERT_EQ(scene(), "GDPR");
        if (std::string_view(way) == "Escape")
            input.pressKey(eng::Key::Escape);
        else
            ASSERT_TRUE(click(way));
        // TaveloDemo in this list would mean that going back had been taken for an answer.
        EXPECT_EQ(scenesOver(3), (std::vector<std::string>{"Menu"}));
        EXPECT_TRUE(shown("PanelSettings"));
        EXPECT_EQ(store->getInt(keys::kResultGdpr, -1), -1);
    }
    // On an answer's page Escape goes on, as its close control does.
    world.loadSceneNow("GDPR");
    frames(1);
    ASSERT_TRUE(click("NoButton"));
    // The answer's page is up after the click, so this Escape must lead on to the promoted app
    // instead of back to the hub.
    input.pressKey(eng::Key::Escape);
    EXPECT_EQ(scenesOver(1), (std::vector<std::string>{"TaveloDemo"}));
}

TEST_F(Startup, TheConsentScreensNoIsStoredAsARefusal) {
    world.loadSceneNow("GDPR");
    frames(1);
    ASSERT_TRUE(click("NoButton"));
    EXPECT_EQ(stored(keys::kResultGdpr), 1);
    EXPECT_EQ(stored(keys::kResultGdprSdk), 0);
    EXPECT_TRUE(shown("NoPanel"));
    EXPECT_FALSE(shown("YesPanel"));
}

}  // namespace
}  // namespace content::test
