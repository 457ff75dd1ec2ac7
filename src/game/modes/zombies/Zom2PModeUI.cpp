#include "game/modes/zombies/Zom2PModeUI.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {

void Zom2PModeUI::registerHandlers() {
    using M = Zom2PModeUI;
    static constexpr Handler<M> kHandlers[] = {
        {"CloseToStart", &M::CloseToStart}, {"Pause", &M::Pause},
        {"Continue", &M::Continue},         {"Restart", &M::Restart},
        {"BackToMenu", &M::BackToMenu},
    };
    addHandlers("Zom2PModeUI", kHandlers);
}

bool Zom2PModeUI::fighterDown() {
    return match().p1Health <= 0 || match().p2Health <= 0;
}

void Zom2PModeUI::prepareMatch() {
    isMoneySet = false;
    match().zombie2P.isTime = false;
    match().zombie2P.CountAIDes = 0;
}

void Zom2PModeUI::matchFrame() {
    if (match().zombie2P.isTime) runClock();
    if (!match().zombie2P.isStart) return;
    if (fighterDown()) endGame();
}

// Repeated on every frame while a fighter is down, so that the end stays in slow motion whatever
// lifts the time scale meanwhile (a hit picture's end sets it back to 1). While the pause panel
// shows, time stands still instead: pausing must pause, also behind the result.
void Zom2PModeUI::endGame() {
    if (!isShown(PausePanel)) world().time().timeScale = kSlowMotion;
    if (!isAdShown) requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    isAdShown = true;
    setShown(PanelWin, true);
    if (isMoneySet) return;
    int coins = WinMoney * match().zombie2P.CountAIDes;
    if (MoneyWin) MoneyWin->text = std::to_string(coins);
    if (eng::ProgressStore* store = world().store()) addMoney(*store, coins);
    showCoinsPaid(world(), coins);
    isMoneySet = true;
}

}  // namespace hf
