/*
 * Runs one two-player zombie game on flags kept in the match state. Creation clears them and shows
 * the start panel, CloseToStart sets isStart, and from then on each frame checks both healths and
 * calls endGame while either is at zero or below. Being paused is not a flag of its own: it is the
 * pause panel showing, which Escape, the focus handling and endGame read, together with a time
 * scale of 0. Two latches, isAdShown and isMoneySet, keep the repeated endGame from asking for an
 * ad or paying twice.
 */
#include "game/modes/Zom2PModeUI.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/FightExit.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

}  // namespace

void Zom2PModeUI::registerHandlers() {
    using H = eng::Handlers;
    using M = Zom2PModeUI;
    constexpr const char* kType = "Zom2PModeUI";
    H::add<M>(kType, "CloseToStart", &M::CloseToStart);
    H::add<M>(kType, "Pause", &M::Pause);
    H::add<M>(kType, "Continue", &M::Continue);
    H::add<M>(kType, "Restart", &M::Restart);
    H::add<M>(kType, "BackToMenu", &M::BackToMenu);
}

bool Zom2PModeUI::fighterDown() {
    return match().p1Health <= 0 || match().p2Health <= 0;
}

void Zom2PModeUI::onCreated() {
    match().zombie2P.isStart = false;
    isMoneySet = false;
    match().zombie2P.isTime = false;
    // The counter lives in the shared match state, so kills left in it would be paid again at the
    // end of this game.
    match().zombie2P.CountAIDes = 0;
    setShown(ImgTimer, false);
    setShown(PanelToStart, true);
    clearMatchStart(world());  // every start and fight flag, and the time scale back to 1
    requestInterstitialAt(AdBreak::SceneStart, &gameObject());
}

void Zom2PModeUI::onAppFocus(bool focused) {
    away_.focus(
        focused, [this] { Pause(); }, [this] { return isShown(PausePanel); });
}

void Zom2PModeUI::onAppPause(bool paused) {
    onAppFocus(!paused);
}

void Zom2PModeUI::onFrame() {
    away_.tick([this] { Pause(); }, [this] { return isShown(PausePanel); });
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    // The frame time is scaled, so the clock stops in a pause and runs at 0.4 speed in slow
    // motion. The text drops the fraction: 59.9 seconds shows as 59.
    if (match().zombie2P.isTime) {
        timer += world().time().deltaTime;
        if (TimeText) TimeText->text = std::to_string(int(timer));
    }
    if (!match().zombie2P.isStart) return;
    if (fighterDown()) endGame();
}

// Repeated on every frame while a fighter is down, so that the end stays in slow motion whatever
// lifts the time scale meanwhile (a hit picture's end sets it back to 1). While the pause panel
// shows, time stands still instead: pausing must pause, also behind the result.
void Zom2PModeUI::endGame() {
    if (!isShown(PausePanel)) world().time().timeScale = kSlowMotion;
    // Asked once only: a repeat on every frame would replace the waiting request and restart its
    // wait, so the ad's break would not come.
    if (!isAdShown) requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    isAdShown = true;
    setShown(PanelWin, true);
    if (isMoneySet) return;
    // With WinMoney at 20 and 7 kills this pays 140 coins; kills after this frame add nothing.
    int coins = WinMoney * match().zombie2P.CountAIDes;
    if (MoneyWin) MoneyWin->text = std::to_string(coins);
    if (eng::ProgressStore* store = world().store()) addMoney(*store, coins);
    isMoneySet = true;
}

void Zom2PModeUI::CloseToStart() {
    setShown(PanelToStart, false);
    match().zombie2P.isStart = true;
    setShown(ImgTimer, true);
}

void Zom2PModeUI::Pause() {
    if (!match().fightOf(CountdownKind::Zombie2P)) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

// If the game has already ended, the next endGame finds the panel hidden and puts the slow motion
// back.
void Zom2PModeUI::Continue() {
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

void Zom2PModeUI::Restart() {
    setShown(PanelWin, false);
    leaveFight(world(), scenes::kTwoPlayerZombie);
}

void Zom2PModeUI::BackToMenu() {
    leaveFightForMenu(world());
}

}  // namespace hf
