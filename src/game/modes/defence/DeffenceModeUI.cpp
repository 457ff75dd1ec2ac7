#include "game/modes/defence/DeffenceModeUI.hpp"

#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void DeffenceModeUI::registerHandlers() {
    using C = DeffenceModeUI;
    static constexpr Handler<C> kHandlers[] = {
        {"CloseToStart1", &C::CloseToStart1}, {"Pause", &C::Pause},
        {"Continue", &C::Continue},           {"Restart", &C::Restart},
        {"BackToMenu", &C::BackToMenu},
    };
    addHandlers("DeffenceModeUI", kHandlers);
    addSlotHandlers<C>("DeffenceModeUI", kBoosterSlots);
}

void DeffenceModeUI::prepareMatch() {
    // The attackers may crowd the object without piling onto each other.
    world().physics().ignoreLayerCollision(layers::kLayer8, layers::kLayer8);
    m = s = 0;
    ss = 0;
    minuts = seconds = 0;
    setMoney = false;
    stopGame = false;
    match().defence.SetWeapon = 0;
}

void DeffenceModeUI::openMatch() {
    setShown(PanelLose, false);
    offerOwned(kBoosterSlots);
    player = {};
    setFightEndRoutine(FightEndMode::Defence, [](eng::World& w) { DeffenceModeUI::WinLose(w); });
}

void DeffenceModeUI::matchFrame() {
    if (!player) player = world().findWithTag(tags::kPlayer);
    if (stopGame) {
        // The clock stands still from the end of the game; the reward is paid once.
        if (!setMoney) {
            int coins = reward(m, s);
            if (auto* store = world().store()) addMoney(*store, coins);
            showCoinsPaid(world(), coins);
            if (MoneyWinText) MoneyWinText->text = std::to_string(coins);
            setMoney = true;
        }
    } else if (fightOn()) {
        advanceClock();
    }
    seconds = s;
    minuts = m;
}

// A displayed minute runs from ss = 0 until ss rounds to 60 (at 59.5), shows "60s" for that
// frame and rolls over on the next one.
void DeffenceModeUI::advanceClock() {
    if (s < kSecondsPerMinute) {
        ss += world().time().deltaTime;
        s = int(std::nearbyint(ss));  // halves to the even neighbour
    } else {
        ss = 0;
        m += 1;
        s = 0;
    }
    std::string clock = clockText(m, s);
    if (TimeText1) TimeText1->text = clock;
    if (TimeText2) TimeText2->text = clock;
}

std::string DeffenceModeUI::clockText(int minutes, int secs) {
    if (minutes == 0) return std::to_string(secs) + "s";
    return std::to_string(minutes) + "m " + std::to_string(secs) + "s";
}

int DeffenceModeUI::reward(int minutes, int secs) {
    return minutes * kCoinsPerMinute + secs * kCoinsPerSecond;
}

void DeffenceModeUI::WinLose(eng::World& world) {
    if (DeffenceModeUI* controller = world.findComponent<DeffenceModeUI>()) controller->endGame();
}

// Latched only once a side is really beaten: a report while both still stand must not stop the
// clock and pay out behind a game that goes on.
void DeffenceModeUI::endGame() {
    if (stopGame) return;
    if (match().defence.HealthS > 0 && playerAlive()) return;
    stopGame = true;
    match().defence.SetWeapon = 0;
    world().time().timeScale = 0;
    requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    // The record first: the panel shows it as it opens.
    writeRecord();
    setShown(PanelLose, true);
}

bool DeffenceModeUI::playerAlive() const {
    const PlayerHealth* health = player ? player->getComponentInParent<PlayerHealth>() : nullptr;
    return health && health->iHealth > 0;
}

// Both keys together, when the new time has more minutes, or as many and more seconds.
void DeffenceModeUI::writeRecord() {
    eng::ProgressStore* store = world().store();
    if (!store) return;
    int bestMinutes = store->getInt(keys::kDeffTimeMin);
    int bestSeconds = store->getInt(keys::kDeffTimeSec);
    bool better = bestMinutes < minuts || (bestMinutes == minuts && bestSeconds < seconds);
    if (!better) return;
    store->setInt(keys::kDeffTimeMin, minuts);
    store->setInt(keys::kDeffTimeSec, seconds);
}

}  // namespace hf
