#include "game/modes/duel/InvUIMenu.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void InvUIMenu::registerHandlers() {
    using M = InvUIMenu;
    static constexpr Handler<M> kHandlers[] = {
        {"CloseToStart", &M::CloseToStart}, {"Pause", &M::Pause},
        {"Continue", &M::Continue},         {"Restart", &M::Restart},
        {"BackToMenu", &M::BackToMenu},
    };
    addHandlers("InvUIMenu", kHandlers);
}

void InvUIMenu::prepareMatch() {
    match().duel.isTime = false;
    timer = 0;
    isAdShown = false;
    winner_.clear();
}

void InvUIMenu::matchFrame() {
    if (match().duel.isTime) runClock();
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

}  // namespace hf
