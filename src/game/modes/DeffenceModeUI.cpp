#include "game/modes/DeffenceModeUI.hpp"

#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/FightExit.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

constexpr int kSecondsPerMinute = 60;

void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

int readInt(const eng::World& w, std::string_view key) {
    return w.store() ? w.store()->getInt(key) : 0;
}

}  // namespace

void DeffenceModeUI::registerHandlers() {
    using H = eng::Handlers;
    using C = DeffenceModeUI;
    constexpr const char* kType = "DeffenceModeUI";
    struct Op {
        const char* name;
        void (C::*method)();
    };
    static constexpr Op kOps[] = {
        {"CloseToStart1", &C::CloseToStart1},
        {"Pause", &C::Pause},
        {"Continue", &C::Continue},
        {"Restart", &C::Restart},
        {"BackToMenu", &C::BackToMenu},
        {"Booster1", &C::Booster1},
        {"Booster2", &C::Booster2},
        {"Booster3", &C::Booster3},
        {"Booster4", &C::Booster4},
        {"Booster5", &C::Booster5},
        {"Weapon1", &C::Weapon1},
        {"Weapon2", &C::Weapon2},
        {"Weapon3", &C::Weapon3},
        {"Weapon4", &C::Weapon4},
        {"Weapon5", &C::Weapon5},
        {"Weapon6", &C::Weapon6},
        {"Weapon7", &C::Weapon7},
        {"Weapon8", &C::Weapon8},
        {"Weapon9", &C::Weapon9},
    };
    for (const Op& op : kOps) H::add<C>(kType, op.name, op.method);
}

void DeffenceModeUI::onCreated() {
    // The attackers may crowd the object without piling onto each other.
    world().physics().ignoreLayerCollision(layers::kLayer8, layers::kLayer8);
    m = s = 0;
    ss = 0;
    minuts = seconds = 0;
    setMoney = false;
    stopGame = false;
    match().defence.SetWeapon = 0;
    clearMatchStart(world());  // every start and fight flag, this one's too, and time scale 1
    setShown(StartPanel, true);
    for (auto* o : {&ImgTimer, &PausePanel, &PanelLose}) setShown(*o, false);
    offerOwned();
    player = {};
    setFightEndRoutine(FightEndMode::Defence, [](eng::World& w) { DeffenceModeUI::WinLose(w); });
    requestInterstitialAt(AdBreak::SceneStart, &gameObject());
}

// Hide every control, then offer what the player owns.
void DeffenceModeUI::offerOwned() {
    for (auto& control : Boosters) setShown(control, false);
    for (auto& control : Weapons) setShown(control, false);
    for (int slot = 0; slot < kBoosterSlots; ++slot) {
        int count = readInt(world(), *keys::boosterKeyForSlot(slot));
        // Invulnerability is offered on any count but 0, the others on a positive one.
        bool offer =
            keys::kBoosterSlots[size_t(slot)] == keys::kInvulnerability ? count != 0 : count > 0;
        if (offer) setShown(Boosters[size_t(slot)], true);
    }
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (readInt(world(), *keys::weaponKeyForSlot(slot)) > 0)
            setShown(Weapons[size_t(slot)], true);
}

void DeffenceModeUI::onAppFocus(bool focused) {
    away_.focus(
        focused, [this] { Pause(); }, [this] { return isShown(PausePanel); });
}

void DeffenceModeUI::onAppPause(bool paused) {
    onAppFocus(!paused);
}

void DeffenceModeUI::onFrame() {
    away_.tick([this] { Pause(); }, [this] { return isShown(PausePanel); });
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    if (!player) player = world().findWithTag(tags::kPlayer);
    if (stopGame) {
        // The clock stands still from the end of the game; the reward is paid once.
        if (!setMoney) {
            int coins = reward(m, s);
            if (auto* store = world().store()) addMoney(*store, coins);
            if (MoneyWinText) MoneyWinText->text = std::to_string(coins);
            setMoney = true;
        }
    } else if (match().fightOf(CountdownKind::Defence)) {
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

void DeffenceModeUI::CloseToStart1() {
    world().time().timeScale = 1;
    setShown(StartPanel, false);
    match().defence.isStart = true;
    setShown(ImgTimer, true);
}

void DeffenceModeUI::Pause() {
    if (!match().fightOf(CountdownKind::Defence)) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

void DeffenceModeUI::Continue() {
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

void DeffenceModeUI::Restart() {
    setShown(PanelLose, false);
    leaveFight(world(), scenes::kDefence);
}

void DeffenceModeUI::BackToMenu() {
    match().defence.SetWeapon = 0;
    leaveFight(world(), scenes::kMenu);
}

void DeffenceModeUI::useBooster(int slot) {
    setShown(Boosters[size_t(slot - 1)], false);
}

void DeffenceModeUI::chooseWeapon(int slot) {
    setShown(Weapons[size_t(slot - 1)], false);
    match().defence.SetWeapon = slot;
    match().level.equipWeapon = true;
}

}  // namespace hf
