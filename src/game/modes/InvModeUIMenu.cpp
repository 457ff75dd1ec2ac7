/*
 * Runs a kill-count game from its start panel to its payout. onCreated resets the shared zombie
 * state, lays out the panels and registers WinLose as the zombie end-of-fight routine;
 * CloseToStart1 then raises the start flag. While the game runs, onFrame copies the kill count
 * from the match state to the live texts. Once the registered routine finds the fighter without
 * health, endOfGame stops time, opens the game-over panel and stores record and coins. Panel
 * visibility doubles as state: Escape, Pause and endOfGame choose their path by which panel is
 * active.
 */
#include "game/modes/InvModeUIMenu.hpp"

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
#include "game/state/Settings.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

// An unset reference is skipped, so callers need no test of their own.
void setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

// An unset panel counts as hidden.
bool isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

void writeNumber(const eng::Ref<eng::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

// Only a strictly higher count is written: a stored 12 stays after 9 or 12 kills and becomes 15
// after 15.
void keepRecord(eng::ProgressStore& store, int kills) {
    if (store.getInt(keys::kInvScore) < kills) store.setInt(keys::kInvScore, kills);
}

}  // namespace

void InvModeUIMenu::registerHandlers() {
    using H = eng::Handlers;
    using M = InvModeUIMenu;
    constexpr const char* kType = "InvModeUIMenu";
    H::add<M>(kType, "CloseToStart1", &M::CloseToStart1);
    H::add<M>(kType, "Pause", &M::Pause);
    H::add<M>(kType, "Continue", &M::Continue);
    H::add<M>(kType, "Restart", &M::Restart);
    H::add<M>(kType, "BackToMenu", &M::BackToMenu);
    // The first entry spells out std::pair to fix the element type of the list; the plain braces
    // after it convert to that type.
    for (auto [name, method] : {std::pair{"Booster1", &M::Booster1},
                                {"Booster2", &M::Booster2},
                                {"Booster3", &M::Booster3},
                                {"Booster4", &M::Booster4},
                                {"Booster5", &M::Booster5},
                                {"Booster6", &M::Booster6},
                                {"Weapon1", &M::Weapon1},
                                {"Weapon2", &M::Weapon2},
                                {"Weapon3", &M::Weapon3},
                                {"Weapon4", &M::Weapon4},
                                {"Weapon5", &M::Weapon5},
                                {"Weapon6", &M::Weapon6},
                                {"Weapon7", &M::Weapon7},
                                {"Weapon8", &M::Weapon8},
                                {"Weapon9", &M::Weapon9}})
        H::add<M>(kType, name, method);
}

void InvModeUIMenu::onCreated() {
    world().physics().ignoreLayerCollision(layers::kLayer8, layers::kLayer8);
    // The count lives in the shared match state, not in this component, so a value left from an
    // earlier game would be shown and paid again if it were not zeroed here.
    match().zombie.CountAIDes = 0;
    match().zombie.SetWeapon = 0;
    offerOwned();
    isMoneySet = false;
    clearMatchStart(world());  // every start and fight flag, and the time scale back to 1
    setShown(StartPanel, true);
    for (auto* o : {&ImgTimer, &PausePanel, &PanelLose}) setShown(*o, false);
    // The lambda captures nothing and WinLose looks the controller up at each call, so the routine
    // holds no pointer to this object.
    setFightEndRoutine(FightEndMode::Zombie, [](eng::World& w) { InvModeUIMenu::WinLose(w); });
    requestInterstitialAt(AdBreak::SceneStart, &gameObject());
}

// Hide every control, then offer what the player owns. Invulnerability is offered on any count
// but 0, the other boosters on a positive one; the sixth control is never offered here.
void InvModeUIMenu::offerOwned() {
    for (auto& control : Boosters) setShown(control, false);
    for (auto& control : Weapons) setShown(control, false);
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (storedInt(world(), *keys::weaponKeyForSlot(slot)) > 0) setShown(Weapons[slot], true);
    // The key is dereferenced without a test, so kOfferedBoosters must not exceed the number of
    // slots that have one.
    for (int slot = 0; slot < kOfferedBoosters; ++slot) {
        int count = storedInt(world(), *keys::boosterKeyForSlot(slot));
        // A stored -1 still offers invulnerability but hides a shield.
        bool offer = keys::kBoosterSlots[slot] == keys::kInvulnerability ? count != 0 : count > 0;
        if (offer) setShown(Boosters[slot], true);
    }
}

// The routine reaches into this scene's controller; the scenes after it bring their own or none.
void InvModeUIMenu::onDestroyed() {
    setFightEndRoutine(FightEndMode::Zombie, {});
}

void InvModeUIMenu::onAppFocus(bool focused) {
    away_.focus(
        focused, [this] { Pause(); }, [this] { return isShown(PausePanel); });
}

// Being paused is handled as losing focus, hence the negation.
void InvModeUIMenu::onAppPause(bool paused) {
    onAppFocus(!paused);
}

void InvModeUIMenu::onFrame() {
    away_.tick([this] { Pause(); }, [this] { return isShown(PausePanel); });
    const eng::Input* input = world().input();
    // Pause may refuse, so Escape changes nothing before the fight or over the game-over panel.
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    // Retried on each frame until an object with the tag turns up, then kept.
    if (!player) player = world().findWithTag(tags::kPlayer);
    const int kills = match().zombie.CountAIDes;
    writeNumber(MoneyWinText, kills * kCoinsPerKill);
    writeNumber(CountAIText, kills);
}

void InvModeUIMenu::CloseToStart1() {
    world().time().timeScale = 1;
    setShown(StartPanel, false);
    match().zombie.isStart = true;
    setShown(ImgTimer, true);
}

// Not over the game-over panel: continuing from there would set time running behind it, and the
// dead fighter's next physics step would end the game a second time.
void InvModeUIMenu::Pause() {
    if (!match().fightOf(CountdownKind::Zombie) || isShown(PanelLose)) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

// Sets the scale to 1 outright; Pause saves no earlier value to return to.
void InvModeUIMenu::Continue() {
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

void InvModeUIMenu::Restart() {
    setShown(PanelLose, false);
    // leaveFight also puts the time scale back to 1, which endOfGame had left at 0.
    leaveFight(world(), scenes::kZombie);
}

void InvModeUIMenu::BackToMenu() {
    match().zombie.SetWeapon = 0;
    leaveFightForMenu(world());
}

// Slots count from 1 and the array from 0: Booster3 hides Boosters[2]. The stored count is not
// touched here.
void InvModeUIMenu::useBooster(int slot) {
    setShown(Boosters[size_t(slot - 1)], false);
}

// SetWeapon keeps the number counted from 1, as 0 is its reset value: Weapon4 hides Weapons[3] and
// stores 4.
void InvModeUIMenu::chooseWeapon(int slot) {
    setShown(Weapons[size_t(slot - 1)], false);
    match().zombie.SetWeapon = slot;
    match().level.equipWeapon = true;
}

void InvModeUIMenu::WinLose(eng::World& w) {
    if (InvModeUIMenu* game = w.findComponent<InvModeUIMenu>()) game->endOfGame();
}

void InvModeUIMenu::endOfGame() {
    match().zombie.SetWeapon = 0;
    // The end may be reported before onFrame has found the fighter.
    if (!player) player = world().findWithTag(tags::kPlayer);
    const PlayerHealth* health = player ? player->getComponentInParent<PlayerHealth>() : nullptr;
    // A fighter that is missing or has no PlayerHealth does not end the game.
    if (!health || health->iHealth > 0) return;
    // One interstitial for the game: several physics steps of the frame in which the fighter
    // fell may call this before the stopped clock ends them.
    bool firstCall = !isShown(PanelLose);
    world().time().timeScale = 0;
    setShown(PanelLose, true);
    if (firstCall) requestInterstitialAt(AdBreak::FightEnd, &gameObject());
    const int kills = match().zombie.CountAIDes;
    writeNumber(CountAIText22, kills);
    eng::ProgressStore* store = world().store();
    if (store) keepRecord(*store, kills);
    // The steps above can be repeated with the same result, but a payment adds to the balance, so
    // it has its own latch: 7 kills pay 700 once.
    if (isMoneySet) return;
    if (store) addMoney(*store, kills * kCoinsPerKill);
    isMoneySet = true;
}

}  // namespace hf
