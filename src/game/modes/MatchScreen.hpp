#pragma once
#include <functional>
#include <span>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Handlers.hpp"
#include "game/state/AwayPause.hpp"
#include "game/state/MatchState.hpp"

namespace eng {
class Text;
}

namespace hf {

// What a mode screen tells its base about itself.
struct MatchScreenDef {
    CountdownKind countIn;          // the mode's own count-in
    bool rulesPanel = false;        // the start panel leads to a rules panel, not to the count-in
    bool adAtStart = true;          // an interstitial may come as the scene starts
    bool menuThroughFader = false;  // the way to the hub fades out where the scene has a fader
    int* weaponChoice = nullptr;    // the mode's weapon slot in the match state, cleared on leaving
};

// The base of every mode's screen, from the scene start until the player leaves. It owns what
// every mode does alike: the start panel and the optional rules panel after it, the count-in's
// start, the pause panel with Escape/Back, the pause when the player looks away (AwayPause),
// continue, restart, the way back to the hub, and the interstitial at the scene start. A screen
// keeps what is its own: its start and end, its result and its reward.
//
// The scene's buttons and the automation name the handlers as "<Screen>.<name>"; each screen
// registers its list, the base's operations among them, under its own class name.
class MatchScreen : public eng::Component {
  public:
    // Scene objects.
    eng::ObjectRef StartPanel;  // shown as the scene starts
    // Between the start panel and the count-in where the mode explains its rules; the player may
    // skip it on later starts ("DShow").
    eng::ObjectRef PanelInfo;
    eng::ObjectRef PausePanel;
    eng::ObjectRef ImgTimer;  // the count-in picture, shown when the count-in starts
    // The match clock, in seconds, and where it shows in whole seconds.
    float timer = 0;
    eng::Ref<eng::Text> TimeText;

    void onCreated() final;
    void onFrame() final;
    // Looking away (focus lost, minimised, sent to the background) pauses the fight.
    void onAppFocus(bool focused) override;
    void onAppPause(bool paused) override;

    // Start panel: on to the rules panel where there is one, else to the count-in, the clock
    // back to normal speed. DontShow does the same and skips the start panel from now on.
    void CloseToStart1();
    void DontShow();
    // The count-in starts: from the start panel, or from the rules panel.
    void CloseToStart();
    void CloseToStart2();
    // Pause panel. The pause is refused until the fight is on.
    virtual void Pause();
    void Continue();
    // The mode again, from its scene start.
    virtual void Restart();
    void BackToMenu();
    // Booster and weapon controls, as their slots number them.
    void Booster1() { useBooster(1); }
    void Booster2() { useBooster(2); }
    void Booster3() { useBooster(3); }
    void Booster4() { useBooster(4); }
    void Booster5() { useBooster(5); }
    void Booster6() { useBooster(6); }
    void Weapon1() { chooseWeapon(1); }
    void Weapon2() { chooseWeapon(2); }
    void Weapon3() { chooseWeapon(3); }
    void Weapon4() { chooseWeapon(4); }
    void Weapon5() { chooseWeapon(5); }
    void Weapon6() { chooseWeapon(6); }
    void Weapon7() { chooseWeapon(7); }
    void Weapon8() { chooseWeapon(8); }
    void Weapon9() { chooseWeapon(9); }

    // Shows or hides a scene object that may be missing.
    static void setShown(const eng::ObjectRef& object, bool shown);
    static bool isShown(const eng::ObjectRef& object);

  protected:
    explicit MatchScreen(MatchScreenDef def) : def_(def) {}

    // The argument-less operations of `Screen` as "<type>.<name>", for its scene's buttons.
    template <class Screen>
    struct Handler {
        const char* name;
        void (Screen::*method)();
    };
    template <class Screen, size_t N>
    static void addHandlers(const char* type, const Handler<Screen> (&handlers)[N]) {
        for (const Handler<Screen>& h : handlers)
            eng::Handlers::add<Screen>(type, h.name, h.method);
    }
    // "<type>.Booster1" to "Booster<boosters>" and "<type>.Weapon1" to "Weapon9".
    template <class Screen>
    static void addSlotHandlers(const char* type, int boosters) {
        forEachSlotHandler(
            boosters, [type](const std::string& name, void (MatchScreen::*method)()) {
                eng::Handlers::add<Screen>(type, name, static_cast<void (Screen::*)()>(method));
            });
    }

    // The scene start, around what the base does (the flags of the last match back, the count-in
    // picture and the pause panel hidden, the opening panel shown): what the screen resets
    // first, and what it shows and plugs in after.
    virtual void prepareMatch() {}
    virtual void openMatch() {}
    // Every frame after the pause and Escape have been seen to.
    virtual void matchFrame() {}

    // This mode's count-in is over: its fight is on.
    virtual bool fightOn() const;
    // The pause control may pause now.
    virtual bool mayPause() const { return fightOn(); }
    // While away: how the fight is paused, and whether it is.
    virtual void pauseWhileAway() { Pause(); }
    virtual bool pausedWhileAway() const { return isShown(PausePanel); }
    // The panel that the restart closes as it leaves.
    virtual eng::ObjectRef restartCloses() const { return PausePanel; }
    // The scene the restart loads: the mode's own.
    virtual std::string restartScene() const;

    // Hides `panel`, raises the mode's start flag and shows the count-in picture.
    void startCountIn(const eng::ObjectRef& panel);
    // Moves the clock on by this frame's time, forwards or (-1) backwards, and shows it.
    void runClock(float direction = 1);
    // The screen's booster and weapon controls, in slot order; none where the mode has none.
    virtual std::span<eng::ObjectRef> boosterControls() { return {}; }
    virtual std::span<eng::ObjectRef> weaponControls() { return {}; }
    // Hides every booster and weapon control, then shows the owned weapons and those of the
    // first `offered` boosters the player owns.
    void offerOwned(size_t offered);
    // A used booster's control goes.
    virtual void useBooster(int slot);
    // A chosen weapon's control goes, the mode's weapon slot names it, and the first fighter to
    // see the request takes it.
    virtual void chooseWeapon(int slot);

  private:
    using SlotHandler = std::function<void(const std::string&, void (MatchScreen::*)())>;
    static void forEachSlotHandler(int boosters, const SlotHandler& add);
    bool startsOnRules() const;

    MatchScreenDef def_;
    AwayPause away_;
};

}  // namespace hf
