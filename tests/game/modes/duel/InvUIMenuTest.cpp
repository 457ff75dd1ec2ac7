/*
 * Follows a two-player duel from the start panel through the count-in and the fight to the result,
 * pause and exit. The scene has the controller and the real count-in but no fighters, so a test
 * writes both healths into the shared match state and the controller judges them in the next
 * frame. The first result stays fixed until the scene is loaded again and slows the game. Tests
 * that count ads start the ad front before the duel's scene, since that start already makes a
 * request.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/modes/ModeFixture.hpp"
#include "game/modes/duel/CountDownInv.hpp"
#include "game/modes/duel/InvUIMenu.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

class Duel : public test::ModeWorld {
  protected:
    InvUIMenu* duel = nullptr;
    CountDownInv* countIn = nullptr;

    void load() {
        // The builder runs again at each load and replaces duel and countIn; pointers taken from
        // an earlier scene are stale afterwards.
        world.registerScene("2PMode", [this](eng::World& w) {
            // The count-in first, as the scene builds it.
            eng::GameObject& timer = w.create("ImgTimer");
            countIn = &timer.addComponent<CountDownInv>();
            eng::GameObject& ui = w.create("UI");
            duel = &ui.addComponent<InvUIMenu>();
            duel->ImgTimer = &timer;
            duel->PausePanel = &part(w, "PausePanel", &ui);
            duel->StartPanel = &part(w, "PanelToStart", &ui);
            duel->PanelWin = &part(w, "PanelWin", &ui);
            duel->PanelWin->setActive(false);
            duel->PausePanel->setActive(false);
            duel->TimeText = &text(w, "TimeText", &ui);
            duel->P1P2 = &text(w, "P1P2", &ui);
            duel->WinnerLine = &text(w, "WinnerLine", &ui);
            duel->WinnerSkin = &part(w, "WinnerSkin", &ui).addComponent<eng::Image>();
            for (int s = 0; s < 4; ++s)
                duel->SkinPictures.push_back(eng::Texture::make("skin" + std::to_string(s), 2, 2));
        });
        ASSERT_TRUE(world.loadSceneNow("2PMode"));
        // There are no fighters here to set these. A value left at 0 by an earlier case would end
        // the new duel as soon as its start panel closes.
        match().p1Health = 100;  // as the fighters set it when they are created
        match().p2Health = 100;
    }
    // Through the start panel and the four-second count-in.
    void startFight() {
        duel->CloseToStart();
        seconds(4.1f);
        ASSERT_TRUE(match().fightOf(CountdownKind::Duel));
    }
    std::string label() const { return duel->P1P2->text; }
};

TEST_F(Duel, OpensOnTheStartPanelWithEveryFlagOfAnEarlierMatchCleared) {
    startAdFront();
    match().level.isStart = true;
    match().online.isStart = true;
    match().fightOf(CountdownKind::Duel) = true;
    match().fightOf(CountdownKind::Campaign) = true;
    match().duel.isTime = true;
    // Set after the ad front's scene has been loaded, so that the duel's own start has to clear
    // the flags and restore the speed.
    world.time().timeScale = 0.4f;
    load();
    frames(1);
    EXPECT_TRUE(shown(duel->StartPanel));
    EXPECT_FALSE(shown(duel->ImgTimer));
    EXPECT_FALSE(anyControllerStarted());
    EXPECT_FALSE(anyFightOn());
    EXPECT_FALSE(match().duel.isTime);
    EXPECT_EQ(world.time().timeScale, 1);
    frames(1);
    EXPECT_EQ(adsShown(), 1) << "the duel's start asks for an interstitial, once it is drawn";
}

TEST_F(Duel, TheStartPanelOpensTheCountInAndItsEndStartsTheClock) {
    load();
    seconds(2);
    EXPECT_FALSE(countIn->gameObject().activeSelf());
    EXPECT_EQ(duel->timer, 0) << "no clock behind the start panel";
    duel->CloseToStart();
    EXPECT_FALSE(shown(duel->StartPanel));
    EXPECT_TRUE(match().duel.isStart);
    EXPECT_TRUE(shown(duel->ImgTimer));
    // The count-in lasts four seconds; 3.9 s and then 0.2 s more stop on either side of its end,
    // where the fight flag and the clock flag rise together.
    seconds(3.9f);
    EXPECT_FALSE(match().fightOf(CountdownKind::Duel));
    EXPECT_FALSE(match().duel.isTime);
    seconds(0.2f);
    EXPECT_TRUE(match().fightOf(CountdownKind::Duel));
    EXPECT_TRUE(match().duel.isTime);
    // About 2.6 s have been counted, which rounding would show as 3.
    seconds(2.5f);
    EXPECT_EQ(duel->TimeText->text, "2") << "whole seconds, truncated";
    world.time().timeScale = 0.5f;
    // Two seconds at half speed add one, giving about 3.6; a clock on real time would already show
    // 4.
    seconds(2);
    EXPECT_EQ(duel->TimeText->text, "3") << "the clock runs on scaled time";
}

struct WinnerCase {
    const char* name;
    int p1, p2;
    const char* winner;
};

// GoogleTest finds this by the type's namespace and prints the case's name in messages; without it
// the struct would appear as raw bytes.
void PrintTo(const WinnerCase& c, std::ostream* os) {
    *os << c.name;
}

class DuelWinner : public Duel, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(DuelWinner, TheBeatenSideLosesInSlowMotionWithOneInterstitial) {
    const WinnerCase& c = GetParam();
    startAdFront();
    load();
    // The ad asked for at the duel's start is closed first, and the wait inside lets the next one
    // load for the result.
    closeAd();
    startFight();
    match().p1Health = c.p1;
    match().p2Health = c.p2;
    frames(1);
    EXPECT_TRUE(shown(duel->PanelWin));
    EXPECT_EQ(label(), c.winner);
    EXPECT_FLOAT_EQ(world.time().timeScale, InvUIMenu::kResultTimeScale);
    EXPECT_EQ(adsShown(), 1) << "the knockout is seen first";
    closeAd();
    EXPECT_EQ(adsShown(), 2);
    frames(30);
    EXPECT_EQ(adsShown(), 2) << "the end asks for one interstitial, however long it shows";
    EXPECT_EQ(label(), c.winner);
}

// Health below zero counts as beaten just like zero. When both fall in one frame the win goes to
// P1, so the second fighter's defeat takes precedence.
INSTANTIATE_TEST_SUITE_P(Duel, DuelWinner,
                         ::testing::Values(WinnerCase{"FighterOneBeaten", 0, 100, "P2"},
                                           WinnerCase{"FighterTwoBelowZero", 100, -5, "P1"},
                                           WinnerCase{"BothInOneFrame", 0, -2, "P1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Duel, TheFirstDeathDecidesEvenIfTheWinnerFallsBehindTheResult) {
    load();
    startFight();
    match().p1Health = 0;
    frames(2);
    EXPECT_EQ(label(), "P2");
    // Both healths are now at or below zero, the state that would give P1 if it were judged
    // afresh.
    match().p2Health = -4;  // a hazard finishes the winner off in the slowed arena
    frames(2);
    EXPECT_EQ(label(), "P2");
    EXPECT_EQ(duel->winner(), "P2");
}

TEST_F(Duel, ABeatenFighterEndsTheDuelEvenBeforeTheCountInIsOver) {
    load();
    frames(1);
    // The defeat is already there while the start panel is open and is judged once that closes,
    // without waiting for the fight flag.
    match().p2Health = 0;
    frames(3);
    EXPECT_FALSE(shown(duel->PanelWin)) << "nothing is decided behind the start panel";
    duel->CloseToStart();
    frames(1);
    EXPECT_TRUE(shown(duel->PanelWin));
    EXPECT_EQ(label(), "P1");
    EXPECT_FALSE(match().fightOf(CountdownKind::Duel));
}

TEST_F(Duel, PauseWorksOnlyDuringTheFightAndTheResultKeepsItsSlowMotion) {
    load();
    duel->CloseToStart();
    seconds(1);
    duel->Pause();
    EXPECT_FALSE(shown(duel->PausePanel)) << "no pause during the count-in";
    EXPECT_EQ(world.time().timeScale, 1);
    // With the second before it this makes 4.2 s, just past the count-in, so pausing is now
    // allowed.
    seconds(3.2f);
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_TRUE(shown(duel->PausePanel));
    EXPECT_EQ(world.time().timeScale, 0);
    float stopped = duel->timer;
    frames(10);
    EXPECT_EQ(duel->timer, stopped) << "the clock stands still while paused";
    input.pressKey(eng::Key::Escape);
    frames(1);
    EXPECT_FALSE(shown(duel->PausePanel));
    EXPECT_EQ(world.time().timeScale, 1);

    match().p1Health = 0;
    frames(1);
    // Pausing sets the scale to 0 at once, but the decided duel writes its slow motion back in the
    // next frame while the pause panel stays open.
    duel->Pause();
    EXPECT_EQ(world.time().timeScale, 0);
    frames(1);
    EXPECT_TRUE(shown(duel->PausePanel));
    EXPECT_FLOAT_EQ(world.time().timeScale, InvUIMenu::kResultTimeScale)
        << "the slowed fight goes on behind the pause panel";
}

TEST_F(Duel, RestartAndMenuAdvanceTheAdCounterAndLeaveAtFullSpeed) {
    struct Case {
        bool restart;  // else back to the hub
        int before, after;
        const char* scene;
    };
    // The counter runs from 0 to 3 and wraps: an exit at 2 stores 3, and one at 3 stores 0. Both
    // ways out advance it alike.
    const Case cases[] = {{true, 0, 1, "2PMode"},
                          {true, 3, 0, "2PMode"},
                          {false, 2, 3, "Menu"},
                          {false, 3, 0, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(" from ") + std::to_string(c.before));
        load();
        startFight();
        // Ending the duel first puts the game in slow motion, so the exit has a speed to restore.
        match().p2Health = 0;
        frames(1);
        // Written just before the exit, so that nothing earlier in the case can have moved the
        // counter.
        store->setInt(keys::kAdsCount, c.before);
        if (c.restart)
            duel->Restart();
        else
            duel->BackToMenu();
        // The speed and the counter change inside the call; the scene follows in the next frame.
        EXPECT_EQ(world.time().timeScale, 1);
        EXPECT_EQ(store->getInt(keys::kAdsCount), c.after);
        frames(1);
        EXPECT_EQ(world.activeScene(), c.scene);
    }
}

TEST_F(Duel, TheResultShowsTheWinnersSkinAsItFought) {
    // The players have different skins, so showing the loser's picture would fail the check.
    store->setInt(keys::kP1, 0);
    store->setInt(keys::kP2, 3);
    load();
    startFight();
    match().p1Health = 0;
    frames(1);
    EXPECT_EQ(duel->WinnerSkin->texture, duel->SkinPictures[3]);
    // White leaves the picture untinted.
    EXPECT_EQ(duel->WinnerSkin->color, eng::Color::white());
    EXPECT_EQ(duel->WinnerLine->text, "Победил игрок 2!");

    store->setInt(keys::kP2, 99);  // outside the list: fought in the default skin
    // The decided result stays as it is within a scene, so the changed skin needs a new duel.
    load();
    startFight();
    match().p1Health = 0;
    frames(1);
    EXPECT_EQ(duel->WinnerSkin->texture, duel->SkinPictures[0]);
    EXPECT_EQ(duel->WinnerSkin->color, DuelFighter::kRed) << "the default skin in its side's tint";
}

}  // namespace
}  // namespace hf
