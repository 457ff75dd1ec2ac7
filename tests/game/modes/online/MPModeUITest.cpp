/*
 * Tests the screen of an online match against a simulated opponent, from the ready prompt through
 * the handshake to the result and the prize. Loading the scene makes the controller draw its
 * random numbers; most tests then overwrite those draws to choose a course and run frames until it
 * shows. The match state is the shared ground: the tests write health and a death flag there, and
 * the controller answers with panels, texts and the wallet. With the real spawner in the scene,
 * names and skins are checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fighters/Fighters.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/modes/ModeFixture.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/Reachability.hpp"

namespace hf {
namespace {

using plat::device::Reachability;

class OnlineMatch : public test::ModeWorld {
  protected:
    MPModeUI* online = nullptr;
    Spawner* spawner = nullptr;
    // The test keeps its own hold on the fake network, so that it can cut the connection in the
    // middle of a match.
    std::shared_ptr<plat::device::FixedReachability> network =
        std::make_shared<plat::device::FixedReachability>(Reachability::ViaLocalAreaNetwork);

    void SetUp() override {
        ModeWorld::SetUp();
        plat::device::setNetworkReachability(network);
    }
    void TearDown() override {
        // Undone before the base class clears up, as the platform setting outlives the world.
        plat::device::setNetworkReachability(nullptr);
        ModeWorld::TearDown();
    }

    // The controller with plain panels; with `fighters` the spawner too, created after it (or
    // before it, to show why the scene fixes that order).
    void load(bool fighters = false, bool spawnerFirst = false) {
        if (fighters) content::registerFighterTemplates(world);
        // The flags are captured by value because the world keeps the builder after this
        // function's parameters are gone.
        world.registerScene("Multiplayer", [=, this](eng::World& w) {
            if (fighters && spawnerFirst) buildSpawner(w);
            eng::GameObject& ui = w.create("UI");
            online = &ui.addComponent<MPModeUI>();
            for (auto [ref, name] : {std::pair{&online->StartPanel, "PanelReady"},
                                     {&online->PanelToReadyOpponent, "PanelToReadyOpponent"},
                                     {&online->PanelOpDisconected, "PanelOpDisconected"},
                                     {&online->PausePanel, "PanelPause"},
                                     {&online->PanelWin, "PanelWin"},
                                     {&online->ImgTimer, "ImgTimer"}})
                *ref = &part(w, name, &ui);
            // Hidden here, so that finding it shown later means the controller opened it.
            online->StartPanel->setActive(false);
            for (auto [ref, name] : {std::pair{&online->Winer, "Winer"},
                                     {&online->WinM, "WinM"},
                                     {&online->Name1, "Name1"},
                                     {&online->Name2, "Name2"},
                                     {&online->ConnectionTxt, "ConnectionTxt"}})
                *ref = &text(w, name, &ui);
            // Each name carries its own index, so a wrong pick shows up in the text. The count
            // matters too: the opening test expects the drawn index to stay below 150.
            for (int k = 0; k < 150; ++k) online->Names.push_back("Name" + std::to_string(k));
            if (fighters && !spawnerFirst) buildSpawner(w);
        });
        ASSERT_TRUE(world.loadSceneNow("Multiplayer"));
    }
    void buildSpawner(eng::World& w) {
        // One template name for each skin, pushed in order, so that a skin number is also its
        // index in the list.
        spawner = &w.create("Spawner").addComponent<Spawner>();
        for (int skin = 0; skin < keys::kSkinCount; ++skin)
            spawner->Skins.push_back(content::fighterTemplateName(skin));
        eng::GameObject& a = w.create("P1S");
        // The two sides stand at opposite x, which lets a test tell from a fighter's position
        // which side it was put on.
        a.setPosition({-4, 1});
        eng::GameObject& b = w.create("P2S");
        b.setPosition({4, 1});
        spawner->P1S = &a;
        spawner->P2S = &b;
    }
    // The match under way after ready: the opponent came at once.
    void playMatch(int playerCount) {
        load();
        // Written after the load, because loading draws a value of its own. 0 puts the player on
        // side one and 1 on side two.
        match().online.PlayerCount = playerCount;
        match().p1Health = match().p2Health = 100;
        // With this draw the opponent is ready on the next frame, so one frame after the press the
        // match has started.
        online->r1 = 9;
        online->PanelReadyF();
        frames(1);
        ASSERT_TRUE(match().online.isStart);
    }
    // A death report as the fighter scripts make it.
    void report(int p1, int p2) {
        match().p1Health = p1;
        match().p2Health = p2;
        // One frame lets the controller read the flag together with the two health values. It
        // lowers the flag itself, and only because of that can a second report in the same match
        // be noticed.
        match().online.Win = true;
        frames(1);
        EXPECT_FALSE(match().online.Win) << "the report is taken";
    }
};

TEST_F(OnlineMatch, OpensOnTheReadyPromptWithItsDrawsInRange) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        eng::Random::seed(seed);
        // Flags left up as if by an earlier match, set again for each seed, so that the checks
        // below see a real reset.
        match().online.isStart = true;
        match().online.Win = true;
        match().fightOf(CountdownKind::Online) = true;
        match().level.isStart = true;
        // Empties the log up to here, because the last check wants exactly one line from the load:
        // the number drawn for r2.
        eng::Log::takeSinceMark();
        load();
        EXPECT_TRUE(shown(online->StartPanel));
        for (const eng::ObjectRef* o : {&online->PanelToReadyOpponent, &online->PanelOpDisconected,
                                        &online->PausePanel, &online->PanelWin, &online->ImgTimer})
            EXPECT_FALSE(shown(*o));
        EXPECT_FALSE(online->WinM->gameObject().activeSelf());
        EXPECT_FALSE(anyControllerStarted());
        EXPECT_FALSE(anyFightOn());
        EXPECT_FALSE(match().online.Win);
        EXPECT_GE(online->TimeToDisInt, 0);
        EXPECT_LE(online->TimeToDisInt, 29);
        EXPECT_GE(online->TimeToWaiteOp, 0);
        EXPECT_LE(online->TimeToWaiteOp, 9);
        EXPECT_GE(online->NameCount, 0);
        EXPECT_LT(online->NameCount, 150) << "every name of the table can come up";
        for (int r : {online->r1, online->r2}) {
            EXPECT_GE(r, 0);
            EXPECT_LE(r, 9);
        }
        EXPECT_EQ(eng::Log::takeSinceMark(), std::vector<std::string>{std::to_string(online->r2)});
    }
}

// The three ways a ready handshake ends, with the draws put in place of the random ones.
struct HandshakeCase {
    const char* name;
    int r1, r2, waitSeconds;
    float readyAfter;  // seconds after ready until the count-in starts; < 0 for never
};

// GoogleTest finds this by its name and prints the case's own name on a failure instead of the
// bytes of the struct.
void PrintTo(const HandshakeCase& c, std::ostream* os) {
    *os << c.name;
}

class Handshake : public OnlineMatch, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(Handshake, EndsInTheCountInOrWithTheOpponentGone) {
    const HandshakeCase& c = GetParam();
    load();
    // The longest limit the draw can give, so that the timeout for a player who is not ready
    // cannot end the handshake first.
    online->TimeToDisInt = 29;
    online->r1 = c.r1;
    online->r2 = c.r2;
    online->TimeToWaiteOp = c.waitSeconds;
    frames(1);
    online->PanelReadyF();
    EXPECT_FALSE(shown(online->StartPanel));
    EXPECT_TRUE(shown(online->PanelToReadyOpponent));
    float waited = 0;
    // Runs until the match starts or the opponent is reported gone, whichever comes first. The 15
    // seconds keep a handshake that never ends from hanging the test.
    while (!match().online.isStart && !shown(online->PanelOpDisconected) && waited < 15) {
        frames(1);
        waited += 1.0f / 60;
    }
    if (c.readyAfter < 0) {
        EXPECT_TRUE(shown(online->PanelOpDisconected));
        EXPECT_FALSE(match().online.isStart);
        EXPECT_FALSE(shown(online->ImgTimer));
    } else {
        EXPECT_TRUE(match().online.isStart);
        EXPECT_TRUE(shown(online->ImgTimer));
        EXPECT_FALSE(shown(online->PanelOpDisconected));
    }
    EXPECT_FALSE(shown(online->PanelToReadyOpponent));
    // Where the match never starts, the time measured is that of the notice: in the last case the
    // opponent is gone after the 2 seconds of the wait. The other two start after one frame and
    // after 3 seconds.
    EXPECT_NEAR(waited, c.readyAfter < 0 ? float(c.waitSeconds) : c.readyAfter, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, Handshake,
                         ::testing::Values(HandshakeCase{"ReadyAtOnce", 3, 9, 5, 1.0f / 60},
                                           HandshakeCase{"ReadyAfterTheWait", 2, 5, 3, 3},
                                           HandshakeCase{"GoneAfterTheWait", 0, 6, 2, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineMatch, TheWaitingDotsStepThroughTheirWindows) {
    load();
    online->TimeToDisInt = 29;
    // This draw does not make the opponent ready at once, and with a wait of 9 seconds the
    // handshake stays open for as long as the dots are watched.
    online->r1 = 0;
    online->TimeToWaiteOp = 9;
    frames(1);
    online->PanelReadyF();
    std::vector<std::string> seen;
    // Ninety frames are 1.5 seconds, enough for the four texts and the start of a second round.
    // Only changes are kept, so the list shows the order and not how long each text stays.
    for (int k = 0; k < 90; ++k) {
        frames(1);
        if (seen.empty() || seen.back() != online->ConnectionTxt->text)
            seen.push_back(online->ConnectionTxt->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", ".", "..", "...", "", "."}));
}

TEST_F(OnlineMatch, APlayerWhoNeverPressesReadyIsToldTheOpponentLeft) {
    for (int limit : {0, 4}) {
        SCOPED_TRACE(limit);
        load();
        online->TimeToDisInt = limit;
        // One frame is enough for a limit of 0. With a limit of 4 the notice must still be missing
        // here and appear once the 4 seconds have passed.
        frames(1);
        EXPECT_EQ(shown(online->PanelOpDisconected), limit == 0) << "at once when the limit is 0";
        seconds(float(limit));
        EXPECT_TRUE(shown(online->PanelOpDisconected));
        EXPECT_FALSE(shown(online->StartPanel));
        EXPECT_TRUE(online->isActivePlayer);
        seconds(10);
        EXPECT_FALSE(match().online.isStart) << "from there the only way is to leave";
    }
}

TEST_F(OnlineMatch, LosingTheNetworkLeavesForTheHubWithTheAdCounterStep) {
    load();
    store->setInt(keys::kAdsCount, 3);
    // The match runs on a working network first, so that leaving is the answer to the loss and not
    // to the state at loading.
    frames(5);
    network->set(Reachability::NotReachable);
    frames(1);
    EXPECT_EQ(world.activeScene(), "Menu");
    // The counter stood at 3, from where its next step goes back to 0.
    EXPECT_EQ(store->getInt(keys::kAdsCount), 0);
}

TEST_F(OnlineMatch, PauseLetsTheMatchRunOnBehindIt) {
    playMatch(0);
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(online->PausePanel));
    // Time is not stopped here, unlike in the gold mode, where pausing sets the scale to 0.
    EXPECT_EQ(world.time().timeScale, 1);
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(online->PausePanel));
    online->PauseBTN();
    // Pausing leaves the scale at 1, so it is moved away by hand to show that Continue writes 1
    // itself.
    world.time().timeScale = 0.5f;
    online->Continue();
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_FALSE(shown(online->PausePanel));
}

// The result, settled on the first death reported; the reports in order, each a pair of health
// values as they stand when it is made.
struct DeathOrderCase {
    const char* name;
    int playerCount;
    // Health of side one, then side two. A value at or below zero means that side is dead.
    std::vector<std::pair<int, int>> reports;
    const char* storedName;
    bool playerWins;
};

void PrintTo(const DeathOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class DeathOrder : public OnlineMatch, public ::testing::WithParamInterface<DeathOrderCase> {};

TEST_P(DeathOrder, NamesTheFirstSurvivorAndPaysOnlyAPlayerNamedWinnerOnce) {
    const DeathOrderCase& c = GetParam();
    store->setString(keys::kMyName, c.storedName);
    store->setInt(keys::kMoney, 40);
    playMatch(c.playerCount);
    // The reports go in one at a time, each taken by the controller in a frame of its own, so the
    // later ones meet a result that is already settled.
    for (auto [p1, p2] : c.reports) report(p1, p2);
    EXPECT_TRUE(shown(online->PanelWin));
    // An empty stored name falls back to the word for "you" in the default language.
    std::string player = *c.storedName ? c.storedName : "Ты";
    EXPECT_EQ(online->Winer->text,
              c.playerWins ? player : online->Names[size_t(online->NameCount)]);
    EXPECT_EQ(online->WinM->gameObject().activeSelf(), c.playerWins);
    // A case may hold up to three reports, yet the wallet must show a single prize on top of the
    // 40.
    EXPECT_EQ(store->getInt(keys::kMoney), c.playerWins ? 40 + MPModeUI::kPrize : 40);
    EXPECT_EQ(online->outcome(), c.playerWins ? MPModeUI::Outcome::Won : MPModeUI::Outcome::Lost);
}

// When both sides are dead in the first report, the player wins on either side: {0, -2} on side
// one and {-2, 0} on side two. Otherwise the first report decides for good. {50, 0} followed by
// {0, 0} stays a win for side one, and {0, 50} followed by {0, 0} stays a loss for it, though the
// same numbers are a win for a player on side two.
INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, DeathOrder,
    ::testing::Values(
        DeathOrderCase{"SideOneBeatsTheOpponent", 0, {{60, 0}}, "Вася", true},
        DeathOrderCase{"SideOneBeaten", 0, {{0, 40}}, "Вася", false},
        DeathOrderCase{"SideOneBothInOneReport", 0, {{0, -2}}, "", true},
        DeathOrderCase{"SideTwoBothInOneReport", 1, {{-2, 0}}, "", true},
        DeathOrderCase{"SideTwoBeatsTheOpponent", 1, {{0, 30}}, "", true},
        DeathOrderCase{"SideTwoBeaten", 1, {{30, 0}}, "", false},
        DeathOrderCase{"WinnerFallsBehindTheResult", 0, {{50, 0}, {0, 0}}, "", true},
        DeathOrderCase{"LoserTakesTheOpponentWithHim", 0, {{0, 50}, {0, 0}}, "", false},
        DeathOrderCase{"SideTwoWinnerFallsLater", 1, {{0, 50}, {0, 0}, {0, 0}}, "Knödel", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineMatch, TheUnnamedPlayerIsCalledYouInTheChosenLanguage) {
    store->setInt(keys::kLanguage, 1);
    playMatch(1);
    // Side one is dead and the player is on side two, so the winner's text is the player's name,
    // which was never stored.
    report(0, 100);
    EXPECT_EQ(online->Winer->text, "You");
    EXPECT_EQ(online->playerName(), "You");
}

TEST_F(OnlineMatch, PlayerCountOnePutsThePlayerOnSideTwoInTheShopSkinUnderNameTwo) {
    // Skin and name are stored before the scene loads, so that the spawner and the controller find
    // them there.
    store->setInt(keys::kSkin, 5);
    store->setString(keys::kMyName, "Вася");
    // The side is drawn during the load, so the scene is loaded with one seed after another until
    // the player lands on side two. The assertion after the loop catches the case that no seed
    // does it.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        eng::Random::seed(seed);
        load(true);
        if (match().online.PlayerCount == 1) break;
    }
    ASSERT_EQ(match().online.PlayerCount, 1);
    // The spawner only asks for the names; the controller writes them in the frame that follows.
    frames(1);
    EXPECT_EQ(online->Name2->text, "Вася");
    EXPECT_EQ(online->Name1->text, online->Names[size_t(online->NameCount)]);
    ASSERT_TRUE(spawner->p2);
    EXPECT_NEAR(spawner->p2->position().x, 4, 1e-3);
    auto* head = spawner->p2->findChild("P2Head")->getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(head->texture->name(), "fighter5-head") << "the skin worn in the shop";
    auto* other = spawner->p1->findChild("P1Head")->getComponent<eng::SpriteRenderer>();
    // The other fighter wears the skin the spawner drew for the opponent, and the stored one stays
    // with the player.
    EXPECT_EQ(other->texture->name(), "fighter" + std::to_string(spawner->OPCount) + "-head");
}

TEST_F(OnlineMatch, NamesAreWrittenOnlyWhenTheSpawnerIsCreatedAfterTheController) {
    store->setString(keys::kMyName, "Вася");
    // Both orders are built from the same parts. A controller created second wipes the request the
    // spawner has already made, and nothing makes it again; created first, it finds the request
    // waiting in its first frame.
    load(true, true);
    frames(1);
    EXPECT_TRUE(online->Name1->text.empty()) << "the controller cleared the spawner's request";
    load(true, false);
    frames(1);
    EXPECT_FALSE(online->Name1->text.empty());
}

}  // namespace
}  // namespace hf
