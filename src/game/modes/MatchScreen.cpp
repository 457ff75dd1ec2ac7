/*
 * Drives a match scene from its opening panel through the count-in to the fight, a pause or an
 * exit. The button handlers swap panels and raise the start flag that the mode's count-in waits
 * for, and fightOn() then asks the match state whether that fight is on, which by default decides
 * if a pause is allowed. Screens add their own behaviour through virtual hooks, called at fixed
 * points of onCreated() and onFrame(). A pause works through the time scale, so whatever counts
 * scaled time stops with it.
 */
#include "game/modes/MatchScreen.hpp"

#include <algorithm>
#include <iterator>

#include "engine/GameObject.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/FightExit.hpp"
#include "game/services/AdBreaks.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/Settings.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {

void MatchScreen::setShown(const eng::ObjectRef& o, bool shown) {
    if (o) o->setActive(shown);
}

bool MatchScreen::isShown(const eng::ObjectRef& o) {
    return o && o->activeSelf();
}

// Exactly one opening panel: the start panel, or the rules where the player asked to skip it.
void MatchScreen::onCreated() {
    prepareMatch();
    clearMatchStart(world());  // every start and fight flag, and the time scale back to 1
    for (auto* o : {&ImgTimer, &PanelInfo, &PausePanel}) setShown(*o, false);
    const bool rulesFirst = startsOnRules();
    // Cleared only after startsOnRules() has read it, so the request holds for a single scene
    // start.
    match().process.opensOnInfo = false;
    setShown(StartPanel, !rulesFirst);
    setShown(PanelInfo, rulesFirst);
    // Runs after the panels are set, so a screen can still change what the base has shown or
    // hidden.
    openMatch();
    if (def_.adAtStart) requestInterstitialAt(AdBreak::SceneStart, &gameObject());
}

bool MatchScreen::startsOnRules() const {
    return def_.rulesPanel &&
           (match().process.opensOnInfo || storedInt(world(), keys::kDShow) != 0);
}

void MatchScreen::onAppFocus(bool focused) {
    away_.focus(
        focused, [this] { pauseWhileAway(); }, [this] { return pausedWhileAway(); });
}

void MatchScreen::onAppPause(bool paused) {
    onAppFocus(!paused);
}

void MatchScreen::onFrame() {
    away_.tick([this] { pauseWhileAway(); }, [this] { return pausedWhileAway(); });
    const eng::Input* input = world().input();
    if (input && input->keyDown(eng::Key::Escape)) {
        if (isShown(PausePanel))
            Continue();
        else
            Pause();
    }
    // Called during a pause too; a clock moved by runClock() stands still then because the scaled
    // frame time is 0.
    matchFrame();
}

bool MatchScreen::fightOn() const {
    return match().fightOf(def_.countIn);
}

void MatchScreen::CloseToStart1() {
    world().time().timeScale = 1;
    if (!def_.rulesPanel) {
        startCountIn(StartPanel);
        return;
    }
    setShown(StartPanel, false);
    setShown(PanelInfo, true);
}

void MatchScreen::DontShow() {
    // startsOnRules() reads this on later starts; it has an effect only in modes with a rules
    // panel.
    if (auto* store = world().store()) store->setInt(keys::kDShow, 1);
    CloseToStart1();
}

void MatchScreen::CloseToStart() {
    startCountIn(StartPanel);
}

void MatchScreen::CloseToStart2() {
    startCountIn(PanelInfo);
}

void MatchScreen::startCountIn(const eng::ObjectRef& panel) {
    setShown(panel, false);
    *countDownWiring(def_.countIn).start = true;
    setShown(ImgTimer, true);
}

void MatchScreen::runClock(float direction) {
    // Counting down from 60, a first frame of 0.02 s leaves 59.98 and already shows 59.
    timer += direction * world().time().deltaTime;
    if (TimeText) TimeText->text = std::to_string(int(timer));  // truncated toward zero
}

// Invulnerability is offered on any count but 0, the other boosters on a positive one.
void MatchScreen::offerOwned(size_t offered) {
    // A screen that does not override these gets empty spans, and the loops below do nothing.
    std::span<eng::ObjectRef> boosters = boosterControls(), weapons = weaponControls();
    for (auto& control : boosters) setShown(control, false);
    for (auto& control : weapons) setShown(control, false);
    for (size_t slot = 0; slot < weapons.size(); ++slot)
        if (storedInt(world(), *keys::weaponKeyForSlot(int(slot))) > 0)
            setShown(weapons[slot], true);
    // The smaller number wins: with 3 offered and 5 controls, the last two stay hidden even if
    // owned.
    for (size_t slot = 0; slot < std::min(offered, boosters.size()); ++slot) {
        int count = storedInt(world(), *keys::boosterKeyForSlot(int(slot)));
        bool offer = keys::kBoosterSlots[slot] == keys::kInvulnerability ? count != 0 : count > 0;
        if (offer) setShown(boosters[slot], true);
    }
}

void MatchScreen::useBooster(int slot) {
    std::span<eng::ObjectRef> controls = boosterControls();
    // Slots count from 1, so slot 1 hides controls[0]; a slot without a control hides nothing.
    if (slot >= 1 && size_t(slot) <= controls.size()) setShown(controls[size_t(slot - 1)], false);
}

void MatchScreen::chooseWeapon(int slot) {
    std::span<eng::ObjectRef> controls = weaponControls();
    if (slot >= 1 && size_t(slot) <= controls.size()) setShown(controls[size_t(slot - 1)], false);
    // Set even when the screen has no control for the slot; modes without a weapon slot leave the
    // pointer null.
    if (def_.weaponChoice) *def_.weaponChoice = slot;
    match().level.equipWeapon = true;
}

void MatchScreen::forEachSlotHandler(int boosters, const SlotHandler& add) {
    using Method = void (MatchScreen::*)();
    static constexpr Method kBoosters[] = {&MatchScreen::Booster1, &MatchScreen::Booster2,
                                           &MatchScreen::Booster3, &MatchScreen::Booster4,
                                           &MatchScreen::Booster5, &MatchScreen::Booster6};
    static constexpr Method kWeapons[] = {
        &MatchScreen::Weapon1, &MatchScreen::Weapon2, &MatchScreen::Weapon3,
        &MatchScreen::Weapon4, &MatchScreen::Weapon5, &MatchScreen::Weapon6,
        &MatchScreen::Weapon7, &MatchScreen::Weapon8, &MatchScreen::Weapon9};
    // A count above the six booster methods is cut to six, so the table is never read past its
    // end.
    for (int slot = 1; slot <= boosters && slot <= int(std::size(kBoosters)); ++slot)
        add("Booster" + std::to_string(slot), kBoosters[slot - 1]);
    for (int slot = 1; slot <= int(std::size(kWeapons)); ++slot)
        add("Weapon" + std::to_string(slot), kWeapons[slot - 1]);
}

void MatchScreen::Pause() {
    // Escape and, by default, looking away also come through here, so neither opens the pause
    // panel before mayPause() agrees.
    if (!mayPause()) return;
    setShown(PausePanel, true);
    world().time().timeScale = 0;
}

void MatchScreen::Continue() {
    // Unconditional, so it also brings back normal speed when no pause panel was open.
    world().time().timeScale = 1;
    setShown(PausePanel, false);
}

void MatchScreen::Restart() {
    // A hook, because a screen may restart from another panel than the pause panel.
    setShown(restartCloses(), false);
    leaveFight(world(), restartScene());
}

std::string MatchScreen::restartScene() const {
    return std::string(rulesOf(def_.countIn).scene);
}

void MatchScreen::BackToMenu() {
    // The slot lies outside this component, so it is reset by hand before the scene goes;
    // Restart() does not touch it.
    if (def_.weaponChoice) *def_.weaponChoice = 0;
    if (def_.menuThroughFader)
        leaveFightForMenu(world());
    else
        leaveFight(world(), scenes::kMenu);
}

}  // namespace hf
