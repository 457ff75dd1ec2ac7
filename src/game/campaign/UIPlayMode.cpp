/*
 * Runs one campaign level from its opening panels to the change of scene. Creation resets the
 * shared match state, hides the panels and installs the routine that reports the end of a fight.
 * Closing the info panel raises the start flag, and from then on each frame looks after the
 * fighters, the Escape key and the stars. Results go to result_ and the prize to prize_, while the
 * exit buttons count towards the ads and load the next scene.
 */
#include "game/campaign/UIPlayMode.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/WeaponLVL.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "game/state/StoreOps.hpp"

namespace hf {
namespace {

// The pointer type allows only methods without arguments, which is why each numbered booster and
// weapon button has a method of its own.
struct Handler {
    const char* name;
    void (UIPlayMode::*method)();
};

// Every button of a level scene, by the name its button and the automation scripts call.
constexpr Handler kHandlers[] = {
    {"CloseToStart1", &UIPlayMode::CloseToStart1},
    {"DontShow", &UIPlayMode::DontShow},
    {"CloseToStart2", &UIPlayMode::CloseToStart2},
    {"CloseToLVL", &UIPlayMode::CloseToLVL},
    {"Pause", &UIPlayMode::Pause},
    {"Continue", &UIPlayMode::Continue},
    {"Restart", &UIPlayMode::Restart},
    {"BackToMenu", &UIPlayMode::BackToMenu},
    {"OpenMoneyWin", &UIPlayMode::OpenMoneyWin},
    {"CloseMoney", &UIPlayMode::CloseMoney},
    {"X2MoneyWin", &UIPlayMode::X2MoneyWin},
    {"NextWin", &UIPlayMode::NextWin},
    {"BackToMenuWin", &UIPlayMode::BackToMenuWin},
    {"Next", &UIPlayMode::Next},
    {"RestartLose", &UIPlayMode::RestartLose},
    {"BackToMenuLose", &UIPlayMode::BackToMenuLose},
    {"Booster1", &UIPlayMode::Booster1},
    {"Booster2", &UIPlayMode::Booster2},
    {"Booster3", &UIPlayMode::Booster3},
    {"Booster4", &UIPlayMode::Booster4},
    {"Booster5", &UIPlayMode::Booster5},
    {"Weapon1", &UIPlayMode::Weapon1},
    {"Weapon2", &UIPlayMode::Weapon2},
    {"Weapon3", &UIPlayMode::Weapon3},
    {"Weapon4", &UIPlayMode::Weapon4},
    {"Weapon5", &UIPlayMode::Weapon5},
    {"Weapon6", &UIPlayMode::Weapon6},
    {"Weapon7", &UIPlayMode::Weapon7},
    {"Weapon8", &UIPlayMode::Weapon8},
    {"Weapon9", &UIPlayMode::Weapon9},
};

}  // namespace

void UIPlayMode::registerHandlers() {
    for (const Handler& h : kHandlers)
        eng::Handlers::add<UIPlayMode>("UIPlayMode", h.name, h.method);
}

// An empty reference is passed over, so a scene may leave out panels or controls it does not use.
void UIPlayMode::setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool UIPlayMode::isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

bool UIPlayMode::twoPlayer() const {
    return twoPlayerMode(world());
}

void UIPlayMode::onCreated() {
    isAdShown = false;
    prize_.showPrize();
    match().level.SetWeapon = 0;
    offerOwned();
    isBooster = false;
    clearMatchStart(world());  // every start and fight flag, and the time scale back to 1
    // A win left over from the previous level would light the stars on the first frame and make
    // the first report record a win.
    match().level.isWin = false;
    for (auto* o : {&ok1, &ok2, &ok3, &ImgTimer, &PanelInfo, &PausePanel, &PanelWin, &PanelLose,
                    &PanelMoney, &X2BTN})
        setShown(*o, false);
    // Exactly one of the two opening panels, whichever the scene had shown.
    bool skipIntro = storedInt(world(), keys::kDShow) != 0;
    // A stored 0, or nothing stored, opens on the start panel; any other value goes straight to
    // the info panel, which is the next step in either case.
    setShown(StartPanel, !skipIntro);
    setShown(PanelInfo, skipIntro);
    // Found below, every frame.
    Player1 = {};
    Player2 = {};
    setFightEndRoutine(FightEndMode::Campaign, [](eng::World& w) { UIPlayMode::WinLose(w); });
    requestInterstitialAt(AdBreak::SceneStart, &gameObject());
}

// The routine reaches into this scene's controller; the scenes after it bring their own or none.
void UIPlayMode::onDestroyed() {
    setFightEndRoutine(FightEndMode::Campaign, {});
}

// Hide every control, then offer what the player owns.
void UIPlayMode::offerOwned() {
    for (auto& control : Boosters) setShown(control, false);
    for (auto& control : Weapons) setShown(control, false);
    // Slots count from 0 here, while useBooster and chooseWeapon take numbers from 1, so
    // Weapons[0] belongs to weapon 1.
    for (int slot = 0; slot < kWeaponSlots; ++slot)
        if (storedInt(world(), *keys::weaponKeyForSlot(slot)) > 0) setShown(Weapons[slot], true);
    // Booster controls beyond this limit stay hidden, whatever the player owns.
    int offered = twoPlayer() ? kTwoPlayerBoosterSlots : kBoosterSlots;
    for (int slot = 0; slot < offered; ++slot) {
        int count = storedInt(world(), *keys::boosterKeyForSlot(slot));
        // Invulnerability is offered on any count but 0, the others on a positive one.
        bool offer = keys::kBoosterSlots[slot] == keys::kInvulnerability ? count != 0 : count > 0;
        if (offer) setShown(Boosters[slot], true);
    }
}

void UIPlayMode::onAppFocus(bool focused) {
    // Pause can decline, so away_ is also given a test that tells whether the pause panel is
    // really up.
    away_.focus(
        focused, [this] { Pause(); }, [this] { return isShown(PausePanel); });
}

void UIPlayMode::onAppPause(bool paused) {
    // The two signals have opposite senses: being paused counts as having lost the focus.
    onAppFocus(!paused);
}

void UIPlayMode::onFrame() {
    away_.tick([this] { Pause(); }, [this] { return isShown(PausePanel); });
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    // Comes before the result checks because in a one-player level the health star is worked out
    // from Player1.
    findFighters();
    // Needs both sides down: health of 0 and 0 reports from here, 0 and 5 does not.
    if (twoPlayer() && match().p1Health <= 0 && match().p2Health <= 0) result_.report();
    if (match().level.isWin) result_.showStars();
}

// Searches only for references that are empty, so a fighter who appears after the level was
// created is picked up on a later frame, and one already found costs no further search.
void UIPlayMode::findFighters() {
    if (twoPlayer()) {
        if (!Player1) Player1 = world().find(names::kP1Head);
        if (!Player2) Player2 = world().find(names::kP2Head);
    } else if (!Player1) {
        Player1 = world().findWithTag(tags::kPlayer);
    }
}

// Static because the fight-end routine is handed only a world; in a scene without a level
// controller it does nothing.
void UIPlayMode::WinLose(eng::World& w) {
    if (UIPlayMode* level = w.findComponent<UIPlayMode>()) level->result_.report();
}

void UIPlayMode::CloseToStart1() {
    world().time().timeScale = 1;
    setShown(StartPanel, false);
    setShown(PanelInfo, true);
}

// The stored 1 is what onCreated reads the next time a level opens, so the start panel is then
// skipped.
void UIPlayMode::DontShow() {
    if (auto* store = world().store()) store->setInt(keys::kDShow, 1);
    CloseToStart1();
}

void UIPlayMode::CloseToStart2() {
    // The watcher collects its enemies before the start flag goes up. The hf:: is needed because
    // inside this class plain WinLose names the static method.
    if (eng::Camera* camera = eng::Camera::main(world()))
        if (auto* watcher = camera->gameObject().getComponent<hf::WinLose>()) watcher->GetEnemy();
    setShown(PanelInfo, false);
    // The campaign count-in waits for this flag; the fight flag follows a little over 4 s of
    // scaled time later.
    match().level.isStart = true;
    setShown(ImgTimer, true);
}

void UIPlayMode::CloseToLVL() {
    if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scenes::kMenu);
}

void UIPlayMode::Pause() {
    // Until the count-in has opened the fight, neither Escape nor a loss of focus can pause, so
    // the opening panels and the count-in run undisturbed. One-player and two-player levels have
    // separate fight flags, hence the choice of kind.
    CountdownKind own = twoPlayer() ? CountdownKind::Campaign2P : CountdownKind::Campaign;
    if (!match().fightOf(own)) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

void UIPlayMode::Continue() {
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

// SetWeapon is not cleared here; onCreated sets it to 0 when the level's scene comes up again.
void UIPlayMode::Restart() {
    world().time().timeScale = 1;
    if (auto* store = world().store()) advanceAdsCount(*store);
    setShown(PausePanel, false);
    world().loadScene(levelScene());
}

void UIPlayMode::BackToMenu() {
    match().level.SetWeapon = 0;
    leaveTo(std::string(scenes::kMenu));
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
    match().level.SetWeapon = 0;
    leaveTo(std::string(scenes::kMenu));
}

// Pausing and the result panels leave the time scale at 0, so it is put back to 1 before the next
// scene is loaded.
void UIPlayMode::leaveTo(const std::string& scene) {
    world().time().timeScale = 1;
    if (auto* store = world().store()) advanceAdsCount(*store);
    world().loadScene(scene);
}

// Uses myLvl, not myLevel, the number under which the result is stored. A myLvl of 7 gives the
// prefix followed by 7.
std::string UIPlayMode::levelScene() const {
    return std::string(scenes::kLevelPrefix) + std::to_string(myLvl);
}

void UIPlayMode::useBooster(int slot) {
    setShown(Boosters[size_t(slot - 1)], false);
    // Costs the star for winning without help: a healthy win then earns 1 + 0 + 1 = 2 stars
    // instead of 3.
    isBooster = true;
}

void UIPlayMode::chooseWeapon(int slot) {
    setShown(Weapons[size_t(slot - 1)], false);
    isBooster = true;
    // Holds the number counted from 1, since 0 is the value the resets use.
    match().level.SetWeapon = slot;
    // With one fighter a single request flag in the match state is enough, and the method ends
    // here.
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
