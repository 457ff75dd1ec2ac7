#include "game/modes/online/MPModeUI.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/online/OnlineNetwork.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

// The opponent gets ready at once on 7 draws of r1 in 10; after a wait, it stays on 6 of r2.
constexpr int kReadyAtOnceAbove = 2;
constexpr int kStaysBelow = 6;

bool inside(float v, float low, float high) {
    return low < v && v < high;
}

bool playerHoldsP1() {
    return match().online.PlayerCount != 1;
}

}  // namespace

void MPModeUI::registerHandlers() {
    using M = MPModeUI;
    static constexpr Handler<M> kHandlers[] = {
        {"PanelReadyF", &M::PanelReadyF},
        {"PauseBTN", &M::PauseBTN},
        {"Continue", &M::Continue},
        {"Disconnect", &M::Disconnect},
    };
    addHandlers("MPModeUI", kHandlers);
}

void MPModeUI::prepareMatch() {
    isActivePlayer = isWaitOp = isOpDisconected = false;
    match().online.Win = false;
    match().online.nameB = false;
    timeToDisconect = timeWaitOp = timerTxtCon = 0;
    outcome_ = Outcome::None;
    TimeToDisInt = eng::Random::range(0, 30);
    TimeToWaiteOp = eng::Random::range(0, 10);
    // Every name of the table can come up; without a table the draw keeps its usual range and
    // the opponent is shown under a translated "Opponent".
    NameCount = eng::Random::range(0, Names.empty() ? kNameDraws : int(Names.size()));
    r1 = eng::Random::range(0, 10);
    r2 = eng::Random::range(0, 10);
    eng::Log::info(std::to_string(r2));
}

void MPModeUI::openMatch() {
    if (WinM) WinM->gameObject().setActive(false);
    for (auto* o : {&PanelWin, &PanelToReadyOpponent, &PanelOpDisconected}) setShown(*o, false);
}

void MPModeUI::pauseWhileAway() {
    if (!fightOn()) return;
    Pause();
    world().time().timeScale = 0;
}

bool MPModeUI::pausedWhileAway() const {
    return isShown(PausePanel) && world().time().timeScale == 0;
}

void MPModeUI::matchFrame() {
    if (match().online.Win) {
        WinLoseF();
        match().online.Win = false;
    }
    if (match().online.nameB) {
        writeNames();
        match().online.nameB = false;
    }
    if (!deviceOnline()) {
        Disconnect();
        return;
    }
    idleLimit();
    if (isWaitOp) waitForOpponent();
    if (isOpDisconected) settleWaitOutcome();
}

std::string MPModeUI::playerName() const {
    std::string name = storedPlayerName(world());
    return name.empty() ? tr("online.you", world().store()) : name;
}

std::string MPModeUI::opponentName() const {
    if (NameCount >= 0 && size_t(NameCount) < Names.size()) return Names[size_t(NameCount)];
    return tr("online.opponent", world().store());
}

// Without a stored name the label follows the language setting, as "You" is a translated word.
void MPModeUI::showPlayerName(eng::Text& label) const {
    std::string name = storedPlayerName(world());
    if (name.empty())
        localize(label, "online.you");
    else
        label.text = name;
}

void MPModeUI::writeNames() {
    eng::Text* player = playerHoldsP1() ? Name1.get() : Name2.get();
    eng::Text* opponent = playerHoldsP1() ? Name2.get() : Name1.get();
    if (player) showPlayerName(*player);
    if (opponent) opponent->text = opponentName();
    if (OpponentName) OpponentName->text = opponentName();
}

// A player who does not press ready in time is told that the opponent has left.
void MPModeUI::idleLimit() {
    if (isActivePlayer) return;
    timeToDisconect += world().time().deltaTime;
    if (timeToDisconect > float(TimeToDisInt)) {
        OpponentDisconected();
        isActivePlayer = true;
    }
}

void MPModeUI::waitForOpponent() {
    if (r1 > kReadyAtOnceAbove) {
        startCountIn(PanelToReadyOpponent);
        isWaitOp = false;
        return;
    }
    timeWaitOp += world().time().deltaTime;
    if (timeWaitOp > float(TimeToWaiteOp)) {
        setShown(PanelToReadyOpponent, false);
        isWaitOp = false;
        isOpDisconected = true;
    }
    animateDots();
}

// A frame that jumps over a window skips its step; one that jumps over the last window stops
// the animation for the rest of the wait.
void MPModeUI::animateDots() {
    timerTxtCon += world().time().deltaTime;
    const char* dots = nullptr;
    if (inside(timerTxtCon, 0.2f, 0.3f)) dots = ".";
    if (inside(timerTxtCon, 0.5f, 0.6f)) dots = "..";
    if (inside(timerTxtCon, 0.8f, 0.9f)) dots = "...";
    if (inside(timerTxtCon, 1.0f, 1.1f)) {
        dots = "";
        timerTxtCon = 0;
    }
    if (dots && ConnectionTxt) ConnectionTxt->text = dots;
}

void MPModeUI::settleWaitOutcome() {
    if (r2 < kStaysBelow) {
        startCountIn(PanelOpDisconected);
    } else {
        OpponentDisconected();
    }
    isOpDisconected = false;
}

void MPModeUI::PanelReadyF() {
    setShown(StartPanel, false);
    setShown(PanelToReadyOpponent, true);
    isActivePlayer = true;
    isWaitOp = true;
}

void MPModeUI::Pause() {
    setShown(PausePanel, true);
}

void MPModeUI::Disconnect() {
    if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scenes::kMenu);
}

// The panels of the handshake go, so that the one way on, leaving, is all that shows.
void MPModeUI::OpponentDisconected() {
    setShown(StartPanel, false);
    setShown(PanelToReadyOpponent, false);
    setShown(PanelOpDisconected, true);
}

void MPModeUI::WinLoseF() {
    if (outcome_ == Outcome::None) settle();
    if (outcome_ != Outcome::None) setShown(PanelWin, true);
}

void MPModeUI::settle() {
    bool p1Down = match().p1Health <= 0, p2Down = match().p2Health <= 0;
    bool playerDown = playerHoldsP1() ? p1Down : p2Down;
    bool opponentDown = playerHoldsP1() ? p2Down : p1Down;
    if (!playerDown && !opponentDown) return;  // not a death: nothing to settle yet
    outcome_ = opponentDown ? Outcome::Won : Outcome::Lost;
    if (outcome_ == Outcome::Won) {
        if (Winer) showPlayerName(*Winer);
        if (auto* store = world().store()) addMoney(*store, kPrize);
        showCoinsPaid(world(), kPrize);
    } else if (Winer) {
        Winer->text = opponentName();
    }
    if (WinM) WinM->gameObject().setActive(outcome_ == Outcome::Won);
}

}  // namespace hf
