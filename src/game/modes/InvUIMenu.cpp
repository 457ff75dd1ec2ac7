#include "game/modes/InvUIMenu.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/FightExit.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

struct Handler {
    const char* name;
    void (InvUIMenu::*method)();
};

constexpr Handler kHandlers[] = {
    {"CloseToStart", &InvUIMenu::CloseToStart}, {"Pause", &InvUIMenu::Pause},
    {"Continue", &InvUIMenu::Continue},         {"Restart", &InvUIMenu::Restart},
    {"BackToMenu", &InvUIMenu::BackToMenu},
};

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

}  // namespace

void InvUIMenu::registerHandlers() {
    for (const Handler& h : kHandlers) eng::Handlers::add<InvUIMenu>("InvUIMenu", h.name, h.method);
}

// clearMatchStart also puts back this mode's own start flag and the time scale.
void InvUIMenu::onCreated() {
    clearMatchStart(world());
    match().duel.isTime = false;
    timer = 0;
    isAdShown = false;
    winner_.clear();
    setShown(ImgTimer, false);
    setShown(PanelToStart, true);
    requestInterstitialAt(AdBreak::SceneStart, &gameObject());
}

void InvUIMenu::onAppFocus(bool focused) {
    away_.focus(
        focused, [this] { Pause(); }, [this] { return isShown(PausePanel); });
}

void InvUIMenu::onAppPause(bool paused) {
    onAppFocus(!paused);
}

void InvUIMenu::onFrame() {
    away_.tick([this] { Pause(); }, [this] { return isShown(PausePanel); });
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    if (match().duel.isTime) {
        timer += world().time().deltaTime;
        if (TimeText) TimeText->text = std::to_string(int(timer));
    }
    if (!match().duel.isStart) return;
    if (match().p1Health <= 0 || match().p2Health <= 0) declareWinner();
}

// A health of 0 or less already when the duel is started ends it on that frame, before the
// count-in is over: the check needs only the start flag.
void InvUIMenu::declareWinner() {
    if (winner_.empty()) {
        // Both beaten in the same frame: fighter one wins, as the later test of the two decides.
        winner_ = match().p2Health <= 0 ? std::string(names::kP1) : std::string(names::kP2);
        showWinner();
    }
    world().time().timeScale = kResultTimeScale;
    setShown(PanelWin, true);
    if (P1P2) P1P2->text = winner_;
    if (!isAdShown) requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    isAdShown = true;
}

void InvUIMenu::showWinner() {
    bool first = winner_ == names::kP1;
    if (WinnerLine) localize(*WinnerLine, first ? "fight.player1_wins" : "fight.player2_wins");
    if (!WinnerSkin || SkinPictures.empty()) return;
    int skin = storedInt(world(), first ? keys::kP1 : keys::kP2);
    // A stored skin outside the list is fought in the default skin; show that one.
    if (skin < 0 || size_t(skin) >= SkinPictures.size()) skin = 0;
    WinnerSkin->texture = SkinPictures[size_t(skin)];
    // The default skin fights tinted by its side, so it is shown so.
    WinnerSkin->color = skin != 0 ? eng::Color::white()
                        : first   ? DuelFighter::kGreen
                                  : DuelFighter::kRed;
}

void InvUIMenu::CloseToStart() {
    setShown(PanelToStart, false);
    match().duel.isStart = true;
    setShown(ImgTimer, true);
}

void InvUIMenu::Pause() {
    if (!match().fightOf(CountdownKind::Duel)) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

void InvUIMenu::Continue() {
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

void InvUIMenu::Restart() {
    setShown(PanelWin, false);
    leaveFight(world(), scenes::kTwoPlayerDuel);
}

void InvUIMenu::BackToMenu() {
    leaveFight(world(), scenes::kMenu);
}

}  // namespace hf
