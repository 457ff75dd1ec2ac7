/*
 * Opens the hub scene in a simulated world and drives its menu by handler names, button clicks and
 * key presses, then compares which panels show, what the progress store holds and which scene the
 * fader was asked for. A typical case seeds the store first, opens the hub, runs a frame and then
 * acts, because the hub takes its starting state from the stored keys. Panels are compared as one
 * whole set, so a panel left open by mistake fails a case as surely as a missing one. Time is
 * counted in frames, which makes searches, videos and fades repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "HubFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BGM.hpp"
#include "game/frontend/LanguageChoice.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/OnlineSearch.hpp"
#include "game/frontend/Translations.hpp"
#include "game/services/AdController.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;
using hf::MainMenuController;

// Every page and overlay of the controller, by object name.
const std::vector<std::string> kPanels = {
    "PanelMain",    "PanelFirstCoins", "PanelShop",       "PanelSkin",       "PanelWeapon",
    "PanelBusters", "PanelSettings",   "PanelNoEnternet", "PanelConnecting", "PanelExit",
    "PlayMenu",     "PanelMenu1P",     "PanelMenu2P",     "Panel2Player",    "PanelLVL",
    "PanelShowAds", "PanelDailyBonus", "PanelLanguage",   "PanelDonate",     "PanelControls"};

class MainMenu : public Hub {
  protected:
    // Dereferences the lookup without a check, so it may be called only while a scene holding the
    // component is open.
    hf::OnlineSearch& search() { return *world.findComponent<hf::OnlineSearch>(); }
    // The panels showing, by name.
    std::set<std::string> showing() const {
        // A set makes the comparison independent of the order in kPanels. A panel missing from
        // that list would go unnoticed here, so a new page has to be added there as well.
        std::set<std::string> out;
        for (const std::string& p : kPanels)
            if (shown(p)) out.insert(p);
        return out;
    }
    // A returning player: the first run is over and today's bonus was offered.
    void returning() {
        // Has to run before openHub() to have an effect on that visit. Both the day of the month
        // and the full date are today's, which is what keeps the bonus from being offered: for 15
        // March 2024 they are 15 and 20240315.
        store->setInt(keys::kFCoin, 1);
        store->setInt(keys::kTheDay, kToday.day);
        store->setInt(keys::kTheDate, kToday.number());
        store->setInt(keys::kDay, 2);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The handler name is
    // printed because the later panel comparison would not tell which call was unknown.
    void call(const char* handler) {
        ASSERT_TRUE(eng::Handlers::invoke(std::string("MainMenuController.") + handler, world))
            << handler;
    }
};

// The first visit stacks three overlays on the main page and writes the keys that make the next
// visit quiet. Opening the hub a second time without touching the store proves that those writes
// alone are enough.
TEST_F(MainMenu, TheFirstRunShowsTheBonusTheWelcomeAndTheLanguageOverTheMainPage) {
    openHub();
    frame();
    EXPECT_EQ(showing(), (std::set<std::string>{"PanelMain", "PanelDailyBonus", "PanelFirstCoins",
                                                "PanelLanguage"}));
    EXPECT_EQ(stored(keys::kTheDay), 15);
    EXPECT_EQ(stored(keys::kTheDate), 20240315);
    EXPECT_EQ(stored(keys::kDay), 1);
    EXPECT_EQ(stored(keys::kFCoin), 1);
    EXPECT_EQ(world.time().timeScale, 1);
    // The search time is not fixed by the hub, so only its range of 1 to 9 is checked. Tests that
    // depend on the length set it themselves.
    EXPECT_GE(search().maxConnectedTime, 1);
    EXPECT_LE(search().maxConnectedTime, 9);
    // Coming back the same day: only the main page.
    openHub();
    frame();
    EXPECT_EQ(showing(), (std::set<std::string>{"PanelMain"}));
}

TEST_F(MainMenu, TheBonusIsOfferedOnTheFirstVisitOfEveryNewDate) {
    // The first three numbers are what an earlier visit left in the store, and dayAfter is the
    // bonus day expected once the hub has opened. A theDate of 0 stands for progress that kept
    // only the day of the month.
    struct Case {
        const char* name;
        int theDay, theDate, day;
        LocalDate today;
        bool offered;
        int dayAfter;
    } cases[] = {
        {"the same date", 15, 20240315, 3, {2024, 3, 15}, false, 3},
        {"the next day", 15, 20240315, 3, {2024, 3, 16}, true, 3},
        {"day 6 on a new day starts again", 15, 20240315, 6, {2024, 3, 16}, true, 1},
        {"the same day of the month, a month later", 15, 20240215, 2, {2024, 3, 15}, true, 2},
        {"the same day of the month, a year later", 15, 20230315, 2, {2024, 3, 15}, true, 2},
        {"kept before the full date, the same day", 15, 0, 4, {2024, 3, 15}, false, 4},
        {"kept before the full date, another day", 14, 0, 4, {2024, 3, 15}, true, 4},
    };
    // The full date decides when there is one: 20240215 against 20240315 offers the bonus although
    // both days are 15. With a date of 0 only the day of the month can be compared, so 15 against
    // 15 offers nothing and 14 against 15 does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->setInt(keys::kFCoin, 1);
        store->setInt(keys::kTheDay, c.theDay);
        store->setInt(keys::kTheDate, c.theDate);
        store->setInt(keys::kDay, c.day);
        // The clock is moved before the hub opens, since the offer is decided on opening.
        clock->set(c.today);
        openHub();
        frame();
        EXPECT_EQ(shown("PanelDailyBonus"), c.offered);
        // Opening the hub does not advance the bonus day. The one change is the wrap, where a
        // stored 6 becomes 1 on a new date.
        EXPECT_EQ(stored(keys::kDay), c.dayAfter);
        EXPECT_EQ(stored(keys::kTheDay), c.offered ? c.today.day : c.theDay);
        // Checked even when no bonus is offered: the row with date 0 and the same day must still
        // end with 20240315 stored, or the next month's 15th would look like the same day.
        EXPECT_EQ(stored(keys::kTheDate), c.today.number()) << "the full date is kept from now on";
        openHub();
        frame();
        EXPECT_FALSE(shown("PanelDailyBonus")) << "a second visit the same day";
    }
}

TEST_F(MainMenu, EveryPageOpensAloneAndTheOverlaysOpenOverIt) {
    returning();
    openHub();
    frame();
    // The rows are one continuous walk, not separate cases: each starts from the panels the row
    // before left open. ClosePaneLVL, for example, needs the level panel opened just above it, so
    // inserting or moving a row changes what the following ones should expect.
    struct Case {
        const char* handler;
        std::set<std::string> after;
    } cases[] = {
        {"OpenPlayMenu", {"PlayMenu"}},
        {"OpenPaneLVL", {"PlayMenu", "PanelLVL"}},
        {"ClosePaneLVL", {"PlayMenu"}},
        {"OpenMenu2P", {"PanelMenu2P"}},
        {"Open2Player", {"PanelMenu2P", "Panel2Player"}},
        {"Close2Player", {"PanelMenu2P"}},
        {"OpenMenu1P", {"PanelMenu1P"}},
        {"ClosePlayMenu", {"PanelMain"}},
        {"OpenSettings", {"PanelSettings"}},
        {"OpenLanguage", {"PanelSettings", "PanelLanguage"}},
        {"SetLanguageGer", {"PanelSettings"}},
        {"CloseSettings", {"PanelMain"}},
        {"OpenShop", {"PanelShop", "PanelSkin"}},
        {"OpenWeapon", {"PanelShop", "PanelWeapon"}},
        {"OpenBustrs", {"PanelShop", "PanelBusters"}},
        {"OpenSkin", {"PanelShop", "PanelSkin"}},
        {"OpenDonate", {"PanelShop", "PanelSkin", "PanelDonate"}},
        {"CloseShop", {"PanelMain"}},
        {"OpenPanelNoEnternet", {"PanelNoEnternet"}},
        {"OpenCloseGameMenu", {"PanelExit"}},
    };
    // A page replaces the page before it, while an overlay is added to the set. Picking German
    // therefore removes only the language panel and leaves the settings under it.
    for (const Case& c : cases) {
        call(c.handler);
        frame();
        EXPECT_EQ(showing(), c.after) << c.handler;
    }
    // The reset leaves the daily bonus alone: it stays over whatever page opens.
    world.find("Menu")->getComponent<MainMenuController>()->PanelDailyBonus->setActive(true);
    // No frame runs between the call and the comparison, so the handler itself has to switch the
    // pages.
    call("OpenSettings");
    EXPECT_EQ(showing(), (std::set<std::string>{"PanelSettings", "PanelDailyBonus"}));
}

// Starts from the settings page to show that the question does not return to the page it was asked
// on: the second press leads to the main page.
TEST_F(MainMenu, TheBackKeyTogglesTheExitQuestion) {
    returning();
    openHub();
    call("OpenSettings");
    // The third press asks again from the main page and leaves the question open, which the click
    // on its Yes button below depends on.
    for (const char* expected : {"PanelExit", "PanelMain", "PanelExit"}) {
        input.pressKey(eng::Key::Back);
        frame();
        EXPECT_EQ(showing(), (std::set<std::string>{expected}));
    }
    ASSERT_TRUE(click("ExitYesButton"));
    EXPECT_TRUE(world.quitRequested());
}

// Whatever shows, pages and overlays alike, Back asks whether to quit, and on that question it
// goes back to the main page alone. The controls page is one of them: none stays behind.
TEST_F(MainMenu, BackOnEveryPageAsksWhetherToQuitAndOnTheQuestionReturnsToTheMainPage) {
    returning();
    // Unlike the walk through the pages above, each row here starts on a newly opened hub, so the
    // rows do not depend on one another.
    struct Case {
        const char* way;  // handlers called in turn; "!Name" clicks a button
        std::set<std::string> before;
    } cases[] = {
        {"", {"PanelMain"}},
        {"OpenDonate", {"PanelMain", "PanelDonate"}},
        {"OpenPlayMenu OpenPaneLVL", {"PlayMenu", "PanelLVL"}},
        {"OpenMenu1P", {"PanelMenu1P"}},
        {"OpenMenu2P Open2Player", {"PanelMenu2P", "Panel2Player"}},
        {"OpenSettings OpenLanguage", {"PanelSettings", "PanelLanguage"}},
        {"OpenSettings !ControlsButton", {"PanelControls"}},
        {"OpenWeapon", {"PanelShop", "PanelWeapon"}},
        {"OpenPanelNoEnternet", {"PanelNoEnternet"}},
        {"OpenPlayMenu OnConnected", {"PlayMenu", "PanelConnecting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        openHub();
        frame();
        // Splitting at spaces gives no steps for the empty way, so that row tests the main page
        // just as it opens.
        std::istringstream way(c.way);
        for (std::string step; way >> step;)
            if (step[0] == '!')
                click(step.substr(1));
            else
                call(step.c_str());
        frame();
        EXPECT_EQ(showing(), c.before);
        // Escape has to act as the Back key does in the test above. The whole set is compared
        // after each press, so an overlay that outlived its page would be caught.
        for (const char* expected : {"PanelExit", "PanelMain"}) {
            input.pressKey(eng::Key::Escape);
            frame();
            EXPECT_EQ(showing(), (std::set<std::string>{expected}));
        }
    }
}

TEST_F(MainMenu, TheLanguageStepsWrapAndAPickClosesTheChoice) {
    returning();
    openHub();
    // Written after the hub has opened, so the step has to read the store when it is called. The
    // five languages are numbered 0 to 4: one step up from 4 gives 0, and one step down from 0
    // gives 4.
    store->setInt(keys::kLanguage, 4);
    call("SetLanguagePlus");
    EXPECT_EQ(stored(keys::kLanguage), 0);
    call("SetLanguageMinus");
    EXPECT_EQ(stored(keys::kLanguage), 4);
    call("SetLanguageMinus");
    EXPECT_EQ(stored(keys::kLanguage), 3);
    call("OpenLanguage");
    ASSERT_TRUE(click("Language_en"));
    EXPECT_EQ(stored(keys::kLanguage), 1);
    EXPECT_FALSE(shown("PanelLanguage"));
}

TEST_F(MainMenu, TheFirstRunMarksTheSystemsLanguageWithoutStoringIt) {
    // Portuguese is not one of the five languages, so the choice has to pass over it and stop at
    // German, without going on to English.
    plat::device::overridePreferredLanguages(std::vector<std::string>{"pt", "de", "en"});
    openHub();
    frame();
    // Joins the codes of all marked buttons, so two marks at once would give a string such as
    // "ende" and fail, and no mark gives an empty one.
    auto marked = [this] {
        std::string out;
        for (const char* code : {"ru", "en", "de", "fr", "es"}) {
            eng::GameObject* b = world.find(std::string("Language_") + code);
            if (b && b->findChild("Mark")->activeSelf()) out += code;
        }
        return out;
    };
    EXPECT_EQ(marked(), "de") << "the first of the system's languages the game speaks";
    // The default of -1 tells a key that was never written from a stored 0, which is Russian.
    EXPECT_EQ(store->getInt(keys::kLanguage, -1), -1) << "nothing stored until the player picks";
    // The mark follows the system, but the text follows the stored language. With nothing stored,
    // the title stays in Russian while German is marked.
    EXPECT_EQ(world.find("PanelLanguage")->findDescendant("Title")->getComponent<eng::Text>()->text,
              "Выбери язык");
    // Once a language has been picked, the mark comes from the store: the system list still names
    // German, yet French is marked when the panel opens again.
    ASSERT_TRUE(click("Language_fr"));
    call("OpenLanguage");
    frame();
    EXPECT_EQ(marked(), "fr");
}

// Only a first start takes the system's language, and only one the game speaks other than
// Russian, the default; what a player chose, or played in, is never replaced.
TEST_F(MainMenu, AFirstStartTakesTheSystemsLanguageBeforeItsFirstScreen) {
    // Outside the language numbers 0 to 4, so it can serve both as "do not write this key" in a
    // row and as the default that reveals a missing key.
    constexpr int kAbsent = -1;
    struct Case {
        std::vector<std::string> system;
        int storedLanguage, firstCoins;  // kAbsent: never written
        int expected;
    };
    // The search ends at the first language the game speaks, even if that is Russian: with "ru"
    // before "en" nothing is stored and English is not taken. In the first row "pt" is skipped and
    // "es" is stored as 4.
    const Case cases[] = {
        {{"pt", "es", "en"}, kAbsent, kAbsent, 4},  // the first the game speaks
        {{"ru", "en"}, kAbsent, kAbsent, kAbsent},  // Russian is the default already
        {{"pt"}, kAbsent, kAbsent, kAbsent},        // none of the five: Russian
        {{}, kAbsent, kAbsent, kAbsent},
        {{"fr"}, kAbsent, 1, kAbsent},  // played before, in Russian, without choosing
        {{"fr"}, 1, kAbsent, 1},        // chosen at an earlier first start
    };
    for (const Case& c : cases) {
        // A new store for each row keeps a language adopted in one row from counting as the
        // player's choice in the next.
        auto fresh = eng::ProgressStore::inMemory();
        if (c.storedLanguage != kAbsent) fresh->setInt(keys::kLanguage, c.storedLanguage);
        if (c.firstCoins != kAbsent) fresh->setInt(keys::kFCoin, c.firstCoins);
        plat::device::overridePreferredLanguages(c.system);
        hf::adoptSystemLanguage(*fresh);
        EXPECT_EQ(fresh->getInt(keys::kLanguage, kAbsent), c.expected)
            << testing::PrintToString(c.system);
    }

    plat::device::overridePreferredLanguages(std::vector<std::string>{"es"});
    // The language has to be adopted before the scene loads, because the texts are already built
    // by the time loading returns. The title is read without running a frame to prove it.
    hf::adoptSystemLanguage(*store);
    world.loadSceneNow("Splash");
    eng::GameObject* question = world.find("SplashCanvas")->findDescendant("PanelQ");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->findDescendant("Title")->getComponent<eng::Text>()->text,
              "¿Anuncios personalizados?")
        << "built in Spanish, before any frame";
}

TEST_F(MainMenu, TheSettingsTogglesFlipTheirKeysAndSwapTheirLabels) {
    returning();
    // Makes one toggle start from 1, so that the table does not test flips from 0 alone.
    store->setInt(keys::kPRT, 1);
    openHub();
    call("OpenSettings");
    frame();
    struct Case {
        const char* button;
        std::string_view key;
        const char* labelForOne;
        const char* labelForZero;
    } cases[] = {
        {"JoystickButton", keys::kJoy, "JoystickButtonB", "JoystickButtonA"},
        {"BloodButton", keys::kPRT, "BloodButtonB", "BloodButtonA"},
        {"SoundButton", keys::kSFX, "SoundButtonB", "SoundButtonA"},
        {"MusicButton", keys::kBGM, "MusicButtonB", "MusicButtonA"},
    };
    // For each key the B label belongs to a stored 1 and the A label to a stored 0, and exactly
    // one of the two may show at any time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        int before = stored(c.key);
        EXPECT_EQ(shown(c.labelForOne), before == 1) << "shown from the stored value";
        EXPECT_EQ(shown(c.labelForZero), before == 0);
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(click(c.button));
            int now = stored(c.key);
            // The first click gives 1 - before and the second gives before again. Starting from 1,
            // the key reads 0 and then 1, so each toggle ends as it began.
            EXPECT_EQ(now, 1 - (k == 0 ? before : 1 - before));
            EXPECT_EQ(shown(c.labelForOne), now == 1);
            EXPECT_EQ(shown(c.labelForZero), now == 0);
        }
    }
}

// The hub's music switch, heard through the player's source on a silent device, which keeps the
// states a real one has.
TEST_F(MainMenu, TheMusicSwitchStopsTheMusicAtOnceAndStartsItAgainFromTheTop) {
    // A local, so it is destroyed when the test body ends, before the fixture's world. That is why
    // the end of the test removes the music object and stops the device itself.
    auto device = eng::AudioDevice::open(true);
    device->attachTo(world);
    returning();
    world.instantiate("BGM");
    openHub();
    seconds(1);
    const eng::AudioSource& music = *hf::BGM::Sound();
    ASSERT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.pitch, 1.2f);
    EXPECT_NEAR(music.time(), 1.2f, 0.03f) << "a second at pitch 1.2";
    call("SetMusic");
    // The key is stored inverted: 1 means the music is off and 0 means it is on.
    EXPECT_EQ(stored(keys::kBGM), 1);
    EXPECT_FALSE(music.isPlaying()) << "at once";
    // The pause tells a restart from a resume: a track that was merely paused would go on near 1.2
    // s, not at 0.
    seconds(1);
    call("SetMusic");
    EXPECT_EQ(stored(keys::kBGM), 0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.0f, 1e-4) << "from the beginning of the track";
    world.destroy(&hf::BGM::Sound()->gameObject());
    frame();
    device->stopAll();
}

// Each press pays 1500 whether or not a video can be shown, and a watched video pays another 1500
// after it is closed. Two presses and one video therefore give 1500, 3000 and 4500.
TEST_F(MainMenu, CoinsForAVideoArePaidAtOnceAndOnceMoreWhenTheVideoIsWatched) {
    returning();
    withAds();
    openHub();
    // No video loaded yet: the coins anyway, and the front says why there was no video.
    ASSERT_TRUE(click("FreeCoinsButton"));
    EXPECT_EQ(stored(keys::kMoney), 1500);
    EXPECT_EQ(logged("not ready"), 1);
    seconds(2);  // the network fills the request
    ASSERT_TRUE(hf::AdController::Instance()->rewardedVideoReady());
    ASSERT_TRUE(click("FreeCoinsButton"));
    EXPECT_EQ(stored(keys::kMoney), 3000);
    seconds(6);  // watched to the end
    ASSERT_TRUE(click("AdCloseButton"));
    // The video's reward is not expected at the click itself; two frames are allowed for it to
    // reach the store and for the rising text to appear.
    frames(2);
    EXPECT_EQ(stored(keys::kMoney), 4500) << "1500 at once and 1500 for the video";
    const eng::GameObject* rising = world.find("CoinsPaid");
    ASSERT_NE(rising, nullptr) << "the video's coins rise into the wallet";
    EXPECT_NE(rising->getComponent<eng::Text>()->text.find("+1500"), std::string::npos);
}

TEST_F(MainMenu, TheOnlineDuelNeedsANetworkAndStartsAfterTheSimulatedSearch) {
    returning();
    openHub();
    network->set(plat::device::Reachability::NotReachable);
    call("OpenPlayMenu");
    ASSERT_TRUE(click("OnlineTile"));
    EXPECT_EQ(showing(), (std::set<std::string>{"PlayMenu", "PanelNoEnternet"}));
    // Without a network the press must not begin a search behind the warning.
    EXPECT_FALSE(search().isConnectedon);
    ASSERT_TRUE(click("NoInternetOkButton"));

    // A search cancelled a moment before its time starts nothing.
    network->set(plat::device::Reachability::ViaCarrierDataNetwork);
    // Replaces the hub's own value with a known one. It is not set again, so the second search
    // below lasts 3 s as well.
    search().maxConnectedTime = 3;
    ASSERT_TRUE(click("OnlineTile"));
    EXPECT_TRUE(shown("PanelConnecting"));
    seconds(2.9f);
    ASSERT_TRUE(click("DisconnectButton"));
    EXPECT_FALSE(shown("PanelConnecting"));
    // Cancelling has to clear the timer, or the next search would begin at about 2.9 s and end
    // almost at once.
    EXPECT_EQ(search().timerConnect, 0);
    // Longer than the whole search, so a timer still running after the cancel would have asked for
    // the duel by now.
    seconds(5);
    EXPECT_FALSE(hf::match().transition.startTimer);
    EXPECT_EQ(world.activeScene(), "Menu");

    // The dots: one, two, three, none, in every 1.1 s.
    ASSERT_TRUE(click("OnlineTile"));
    auto dots = [this] { return world.find("ConnectionTxt")->getComponent<eng::Text>()->text; };
    std::vector<std::string> seen;
    // Counts frames across both loops below, so that its final value is the length of the whole
    // search.
    int searched = 0;
    // At 60 frames a second, 80 frames are about 1.33 s: one full round of 1.1 s and the first dot
    // of the next.
    for (; searched < 80; ++searched) {
        frame();
        // Only changes are recorded, so the list holds the order of the texts and not how long
        // each one stood.
        if (seen.empty() || seen.back() != dots()) seen.push_back(dots());
    }
    // (the first is what the cancelled search left)
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 1, seen.end()),
              (std::vector<std::string>{".", "..", "...", "", "."}));
    // The fader is asked for the duel on the first frame past the search's time, and takes it.
    while (!hf::match().transition.startTimer && searched < 700) {
        // The limit of 700 frames ends the loop if the search never finishes; the count below then
        // fails instead of the test hanging.
        frame();
        ++searched;
    }
    // The time has to be passed, not just reached: 3 s are 180 frames, and the request comes on
    // frame 181.
    EXPECT_EQ(searched, 3 * 60 + 1);
    EXPECT_EQ(hf::match().transition.loadScene, "Multiplayer");
    seconds(3.5f);
    EXPECT_EQ(world.activeScene(), "Multiplayer");
}

TEST_F(MainMenu, TheWalletFillingButtonIsForDevelopersOnly) {
    returning();
    openHub();
    EXPECT_FALSE(shown("TestBTN"));
    // The hub is opened again after the switch, so that the button is judged on a hub that started
    // with the option on.
    hf::launchOptions().developer = true;
    openHub();
    ASSERT_TRUE(click("TestBTN"));
    EXPECT_EQ(stored(keys::kMoney), 999999999);
    frame();
    EXPECT_EQ(world.find("Wallet")->findChild("Amount")->getComponent<eng::Text>()->text,
              "999999999");
}

// Continue goes where the campaign still has something to give: the first open level not yet
// won, then the first short of three stars, then the very first; and it opens on the level's
// briefing even for a player who never asked to skip the start panel.
TEST_F(MainMenu, ContinueOpensTheNextOpenLevelsBriefingThroughTheFader) {
    // The scene number runs on through the sets, ten levels to each: set 3, level 5 is (3 - 1) *
    // 10 + 5, hence LVL_25. The title key keeps set and level apart.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> won;  // set and level, with three stars
        std::pair<int, int> twoStars;          // {0, 0}: none
        std::string scene, levelName;
    };
    std::vector<std::pair<int, int>> everyLevel;
    for (int set = 1; set <= 5; ++set)
        for (int level = 1; level <= 10; ++level) everyLevel.push_back({set, level});
    const Case cases[] = {
        {"a new player", {}, {0, 0}, "LVL_1", "level.1.1.title"},
        {"three won", {{1, 1}, {1, 2}, {1, 3}}, {0, 0}, "LVL_4", "level.1.4.title"},
        {"a won level of set 2 opens no other", {{2, 1}}, {0, 0}, "LVL_1", "level.1.1.title"},
        {"all won, one short of stars", everyLevel, {3, 5}, "LVL_25", "level.3.5.title"},
        {"every star", everyLevel, {0, 0}, "LVL_1", "level.1.1.title"},
    };
    // The rows share one store, so the stars and passed marks of the row before have to be
    // cleared. It also calls returning(), which keeps the first run and the daily bonus from
    // covering the main page.
    auto forget = [&] {
        for (auto [set, level] : everyLevel) {
            store->setInt(keys::starKey(set, level), 0);
            store->setInt(keys::levelPassedKey(level), 0);
        }
        returning();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        for (auto [set, level] : c.won) {
            store->setInt(keys::starKey(set, level), 3);
            // The passed key is made from the level number alone, so the same level of all five
            // sets shares one mark. The row with only set 2, level 1 won thus also sets the mark
            // that set 1, level 1 uses, and Continue must still offer that level.
            store->setInt(keys::levelPassedKey(level), 1);
        }
        // Has to follow the loop over the won levels, because it lowers one of the threes just
        // written to a two.
        if (c.twoStars.first) store->setInt(keys::starKey(c.twoStars.first, c.twoStars.second), 2);
        openHub();
        frame();
        ASSERT_TRUE(shown("ContinueButton"));
        EXPECT_EQ(
            world.find("ContinueButton")->findChild("LevelName")->getComponent<eng::Text>()->text,
            hf::tr(c.levelName, store.get()));
        ASSERT_TRUE(click("ContinueButton"));
        frame();
        EXPECT_EQ(world.activeScene(), "Menu") << "the fader covers the hub first";
        ASSERT_TRUE(secondsUntil([&] { return world.activeScene() == c.scene; }, 5));
        frames(2);
        // The briefing shows although kDShow is 0, so Continue has to ask for it without writing
        // that key.
        EXPECT_TRUE(shown("PanelInfo"));
        EXPECT_FALSE(shown("StartPanel"));
        EXPECT_EQ(stored(keys::kDShow), 0) << "the player's choice is left alone";
    }
    // The next level chosen from the level select opens as it always did.
    forget();
    // Loads the level without Continue, right after a row that used it. The start panel must be
    // back, so the request for the briefing holds for one opening only.
    world.loadSceneNow("LVL_1");
    frames(2);
    EXPECT_TRUE(shown("StartPanel"));
    EXPECT_FALSE(shown("PanelInfo"));
}

TEST_F(MainMenu, AskingForTheConsentAgainClearsItAndRestartsTheStartUp) {
    returning();
    store->setInt(keys::kGDPR, 1);
    store->setInt(keys::kGDPRQ, 1);
    world.instantiate("BGM");
    // Marked to survive scene loads, so loading the start-up scene would not remove it; the
    // handler has to do that itself. The same goes for the music, which is still there after
    // openHub().
    world.create("AnalyticsTracker").setSurviveLoads(true);
    openHub();
    frame();
    ASSERT_NE(world.find("BGM(Clone)"), nullptr);
    call("OpenSplashScreen");
    frame();
    EXPECT_EQ(stored(keys::kGDPR), 0);
    EXPECT_EQ(stored(keys::kGDPRQ), 0);
    EXPECT_EQ(world.find("BGM(Clone)"), nullptr);
    EXPECT_EQ(world.find("AnalyticsTracker"), nullptr);
    // Only the request to the fader is checked; the scene has not changed yet at this point.
    EXPECT_TRUE(hf::match().transition.startTimer);
    EXPECT_EQ(hf::match().transition.loadScene, "Splash");
}

}  // namespace
}  // namespace content::test
