/*
 * Drives a campaign level's panels, its fighters' handles and its ways out on top of MatchScreen,
 * handing the end of the fight to result_ and the prize to prize_. Opening the match registers a
 * fight-end routine that finds the controller in the given world and has result_ report. After
 * that matchFrame does the polling: a scene load that is due, fighters not found yet, two players
 * both down, and the stars of a won level. The weapon choice and the win flag live in the shared
 * match state, so they are reset here.
 */
#include "game/campaign/UIPlayMode.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/modes/FightExit.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {

// Every button of a level scene, by the name its button and the automation scripts call.
void UIPlayMode::registerHandlers() {
    using M = UIPlayMode;
    static constexpr Handler<M> kHandlers[] = {
        {"CloseToStart1", &M::CloseToStart1},
        {"DontShow", &M::DontShow},
        {"CloseToStart2", &M::CloseToStart2},
        {"CloseToLVL", &M::CloseToLVL},
        {"Pause", &M::Pause},
        {"Continue", &M::Continue},
        {"Restart", &M::Restart},
        {"BackToMenu", &M::BackToMenu},
        {"OpenMoneyWin", &M::OpenMoneyWin},
        {"CloseMoney", &M::CloseMoney},
        {"X2MoneyWin", &M::X2MoneyWin},
        {"NextWin", &M::NextWin},
        {"BackToMenuWin", &M::BackToMenuWin},
        {"Next", &M::Next},
        {"RestartLose", &M::RestartLose},
        {"BackToMenuLose", &M::BackToMenuLose},
    };
    addHandlers("UIPlayMode", kHandlers);
    addSlotHandlers<M>("UIPlayMode", kBoosterSlots);
}

bool UIPlayMode::twoPlayer() const {
    return twoPlayerMode(world());
}

void UIPlayMode::prepareMatch() {
    isAdShown = false;
    prize_.showPrize();
    match().level.SetWeapon = 0;
    offerOwned(twoPlayer() ? kTwoPlayerBoosterSlots : kBoosterSlots);
    isBooster = false;
}

void UIPlayMode::openMatch() {
    match().level.isWin = false;
    for (auto* o : {&ok1, &ok2, &ok3, &PanelWin, &PanelLose, &PanelMoney, &X2BTN})
        setShown(*o, false);
    // Found below, every frame.
    Player1 = {};
    // Empty handles make findFighters look the fighters up again.
    Player2 = {};
    setFightEndRoutine(FightEndMode::Campaign, [](eng::World& w) { UIPlayMode::WinLose(w); });
}

// The routine reaches into this scene's controller; the scenes after it bring their own or none.
void UIPlayMode::onDestroyed() {
    setFightEndRoutine(FightEndMode::Campaign, {});
}

void UIPlayMode::matchFrame() {
    prize_.tick();
    findFighters();
    // Needs both sides down: healths of 0 and 5 report nothing from here. It repeats every frame
    // while both are down, which report() allows for.
    if (twoPlayer() && match().p1Health <= 0 && match().p2Health <= 0) result_.report();
    if (match().level.isWin) result_.showStars();
}

// A handle is looked up only while it is empty, so a fighter that appears late is picked up on a
// later frame. With one player, Player2 stays empty.
void UIPlayMode::findFighters() {
    if (twoPlayer()) {
        if (!Player1) Player1 = world().find(names::kP1Head);
        if (!Player2) Player2 = world().find(names::kP2Head);
    } else if (!Player1) {
        Player1 = world().findWithTag(tags::kPlayer);
    }
}

void UIPlayMode::WinLose(eng::World& w) {
    if (UIPlayMode* level = w.findComponent<UIPlayMode>()) level->result_.report();
}

// The watcher collects its enemies before the base class goes on with the start. The hf:: is
// needed because inside this class WinLose names the static method.
void UIPlayMode::CloseToStart2() {
    if (eng::Camera* camera = eng::Camera::main(world()))
        if (auto* watcher = camera->gameObject().getComponent<hf::WinLose>()) watcher->GetEnemy();
    MatchScreen::CloseToStart2();
}

// Loads the menu without leaveTo, so it advances the ad count itself.
void UIPlayMode::CloseToLVL() {
    if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scenes::kMenu);
}

bool UIPlayMode::fightOn() const {
    return match().fightOf(twoPlayer() ? CountdownKind::Campaign2P : CountdownKind::Campaign);
}

void UIPlayMode::Next() {
    match().level.SetWeapon = 0;
    leaveTo(nextLVL);
}

void UIPlayMode::RestartLose() {
    match().level.SetWeapon = 0;
    setShown(PanelLose, false);
    leaveTo(levelScene());
}

void UIPlayMode::BackToMenuLose() {
    BackToMenu();
}

void UIPlayMode::leaveTo(const std::string& scene) {
    leaveFight(world(), scene);
}

// Built from myLvl, not from myLevel, which names the result keys: myLvl 7 gives "LVL_7".
std::string UIPlayMode::levelScene() const {
    return std::string(scenes::kLevelPrefix) + std::to_string(myLvl);
}

void UIPlayMode::useBooster(int slot) {
    MatchScreen::useBooster(slot);
    isBooster = true;
}

// Slots count from 1, so slot 1 hides Weapons[0] and slot 9 Weapons[8]; a slot outside 1 to 9
// would index past the array.
void UIPlayMode::chooseWeapon(int slot) {
    setShown(Weapons[size_t(slot - 1)], false);
    isBooster = true;
    match().level.SetWeapon = slot;
    // One player needs a single request in the match state. In both cases SetWeapon already holds
    // the slot when the request goes up.
    if (!twoPlayer()) {
        match().level.equipWeapon = true;
        return;
    }
    if (slot == 6 && Player1) eng::Log::info(Player1->name());
    // Both fighters of a two-player level get the weapon, each through its own request.
    for (const eng::ObjectRef* fighter : {&Player1, &Player2})
        if (*fighter)
            if (auto* weapons = (*fighter)->getComponentInParent<WeaponLVL>())
                weapons->isActive2 = true;
}

}  // namespace hf
