// The defence mode's screen: the fighter's health top left, the chest's top right, the survival
// clock under the pause control, the boosters below it, and the mode's panels.
#include <string>

#include "content/countin/CountIn.hpp"
#include "content/effects/HealthBars.hpp"
#include "content/levels/LevelUi.hpp"
#include "content/modes/ModeArt.hpp"
#include "content/modes/ModeScreens.hpp"
#include "content/modes/ModeScripts.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/modes/defence/DeffObj.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;
using ui::centred;

using matchkit::kSmall;
using matchkit::kWide;
using matchkit::leftLabel;

// Goes into the handler names made below and to the shared weapon, booster and pause builders, so
// that their buttons all name the same controller.
constexpr const char* kOwner = "DeffenceModeUI";
constexpr eng::Color kPlayerColour = matchkit::kSideOne;
constexpr eng::Color kChestColour = eng::Color::rgb(0xFFC928);

std::string handler(const char* op) {
    return matchkit::handler(kOwner, op);
}

// Needs the chest to exist already, as its HealthFill is set here. buildHealthBar() hands back the
// object with the fill's image; size and icon belong to the whole bar, so they go on its parent.
void healthBars(eng::World& w, eng::GameObject& canvas, hf::DeffObj& chest) {
    eng::GameObject& own = buildHealthBar(
        w, canvas, RectDef::at(eng::anchor::topLeft, {30, 24}, {400, 44}), kPlayerColour, "Health");
    own.addComponent<hf::HealthPlayerSlider>();
    // The chest's bar empties towards the right, where it is anchored, with the chest beside it.
    eng::GameObject& bar =
        buildHealthBar(w, canvas, RectDef::at(eng::anchor::topRight, {-30, 24}, {400, 44}),
                       kChestColour, "ChestHealth");
    bar.getComponent<eng::Image>()->fillOrigin = eng::FillOrigin::End;
    chest.HealthFill = bar.getComponent<eng::Image>();
    // On an upright phone the chest beside its bar stays clear of the pause control.
    eng::resizeWhenTall(*bar.parent(), {220, 44});
    // Anchored to the left edge of the bar's parent, the icon stays beside the bar when the tall
    // layout narrows it from 400 to 220.
    ui::picture(w, *bar.parent(), "ChestIcon", RectDef::at(eng::anchor::left, {-46, 0}, {76, 62}),
                modeart::chest(0));
}

// The clock under the pause control, its icon just left of the digits.
void clock(eng::World& w, eng::GameObject& canvas, hf::DeffenceModeUI& controller) {
    matchkit::buildPauseButton(w, canvas, handler("Pause"));
    ui::picture(w, canvas, "ClockIcon", RectDef::at(eng::anchor::top, {-70, 120}, {52, 52}),
                modeart::clockIcon());
    eng::Text& time =
        ui::label(w, canvas, "TimeText1", RectDef::at(eng::anchor::top, {40, 120}, {180, 56}), 44,
                  eng::Color::white(), "");
    time.text = "0s";
    // Left-aligned, so that a longer time grows to the right, away from the icon.
    time.align = eng::TextAlign::Left;
    controller.TimeText1 = &time;
}

// The layout depends on which boosters and weapons the builders report as owned, and is settled
// once, when the panel is built. Positions count from the card's middle, with y growing downwards.
void startPanel(eng::World& w, eng::GameObject& canvas, hf::DeffenceModeUI& controller) {
    eng::GameObject& o = ui::overlay(w, canvas, "StartPanel");
    eng::GameObject& c = ui::card(w, o, {1000, 580}, ui::colour::kGold);
    // On an upright phone the card narrows and what the player brings goes under the task.
    eng::resizeWhenTall(c, {680, 960});
    // The child count taken before a group is made marks where the group starts, and
    // moveWhenTall() shifts the children from that mark on. Each call must come right after its
    // own group, before the next one is begun, or children of another group would move along.
    size_t titles = c.children().size();
    ui::label(w, c, "Title", centred({0, -236}, {900, 60}), 50, eng::Color::white(),
              "defence.title");
    // The tall card is 380 higher, which is 190 more at each end. The title goes from -236 to -426
    // and so stays 54 from the top edge: 290 - 236 before, 480 - 426 after.
    eng::moveWhenTall(c, titles, {0, -190});
    // The chest and the task on the left; what the player brings on the right.
    constexpr float kLeft = -260, kRight = 230;
    size_t left = c.children().size();
    ui::picture(w, c, "Chest", centred({kLeft, -100}, {230, 184}), modeart::chest(0));
    leftLabel(w, c, "Task", {kLeft, 80}, {400, 150}, 22, ui::colour::kMuted, "defence.task").wrap =
        true;
    // Brings the chest's picture from x -260 to -20 and from y -100 to -290, with the task still
    // below it.
    eng::moveWhenTall(c, left, {-kLeft - 20, -190});
    size_t right = c.children().size();
    bool boosters = buildOwnedBoosters(w, c, {kRight - 190, -120}, false);
    // The heading comes after the row because only the builder's result tells whether there is
    // anything to head; with no boosters it is made but hidden.
    leftLabel(w, c, "BoostersHeading", {kRight, -170}, {440, 34}, 26, ui::colour::kGold,
              "panel.info.boosters")
        .gameObject()
        .setActive(boosters);
    // Without boosters the weapons move up into their place: the heading goes to -170 instead of
    // -60, and the controls, 46 lower, to -124 instead of -14.
    float weaponsAt = boosters ? -60 : -170;
    bool weapons =
        buildWeaponControls(w, c, {kRight - 146, weaponsAt + 46}, controller.Weapons, kOwner);
    leftLabel(w, c, "WeaponsHeading", {kRight, weaponsAt}, {440, 34}, 26, ui::colour::kGold,
              "panel.info.weapons")
        .gameObject()
        .setActive(weapons);
    // Shown when at least one kind is missing. With neither owned the line takes the empty space
    // at -120; with one owned it goes below that row, at 130. With both owned it isn't made at
    // all.
    if (!weapons || !boosters)
        leftLabel(w, c, "Shop", {kRight, !weapons && !boosters ? -120.0f : 130.0f}, {440, 60}, 22,
                  ui::colour::kMuted, "panel.info.none_owned")
            .wrap = true;
    eng::Text& controls =
        leftLabel(w, c, "Controls", {kRight, 178}, {440, 50}, 19, ui::colour::kMuted, "");
    controls.wrap = true;
    hf::localizeSteering(controls, "hint.controls");
    // Centres the right column, x 230 to 0, and lowers it by 170 to lie under the task: the
    // boosters heading goes from -170 to 0, the controls hint from 178 to 348.
    eng::moveWhenTall(c, right, {-kRight, 170});
    size_t buttons = c.children().size();
    ui::button(w, c, "CloseToStart1Button", centred({120, 240}, kWide), "defence.start",
               handler("CloseToStart1"), ui::colour::kGo);
    backOnEscape(o, ui::button(w, c, "StartBackToMenuButton", centred({-200, 240}, kSmall),
                               "button.menu", handler("BackToMenu"), ui::colour::kSecondary));
    // The counterpart of the title's shift: the buttons go from 240 to 430 and stay 50 from the
    // bottom edge.
    eng::moveWhenTall(c, buttons, {0, 190});
    controller.StartPanel = &o;
}

// The survival time, the reward and the record; the way back in or out.
void losePanel(eng::World& w, eng::GameObject& canvas, hf::DeffenceModeUI& controller) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelLose");
    eng::GameObject& c = ui::card(w, o, {720, 560}, ui::colour::kRed);
    // Kept to one line, as there is no room for a second: the title's box ends at -192 and the
    // reason's begins at -188.
    ui::label(w, c, "Title", centred({0, -222}, {690, 60}), 42, ui::colour::kRed, "defence.over")
        .wrap = false;
    // Sits on the overlay itself, as it fills its two lines from onEnabled() when the panel opens.
    // Here it is only told which labels to write to.
    auto& result = o.addComponent<DefenceResult>();
    result.reason =
        &ui::label(w, c, "Reason", centred({0, -170}, {660, 36}), 28, eng::Color::white(), "");
    ui::label(w, c, "HeldLabel", centred({0, -118}, {660, 32}), 24, ui::colour::kMuted,
              "defence.held");
    eng::Text& held =
        ui::label(w, c, "TimeText2", centred({0, -70}, {660, 64}), 56, eng::Color::white(), "");
    held.text = "0s";
    controller.TimeText2 = &held;
    ui::picture(w, c, "Coin", centred({-70, 12}, {72, 72}), levelart::coin());
    eng::Text& coins =
        ui::label(w, c, "MoneyWinText", centred({50, 12}, {160, 72}), 60, ui::colour::kGold, "");
    // Left-aligned to keep the number next to the coin, however many digits it has: the coin ends
    // at -34 and the label begins at -30.
    coins.align = eng::TextAlign::Left;
    coins.text = "0";
    controller.MoneyWinText = &coins;
    result.best = &ui::label(w, c, "Best", centred({0, 78}, {660, 32}), 24, ui::colour::kMuted, "");
    ui::button(w, c, "RestartLoseButton", centred({0, 150}, kWide), "panel.lose.retry",
               handler("Restart"), ui::colour::kGo);
    ui::button(w, c, "BackToMenuLoseButton", centred({0, 230}, kSmall), "button.menu",
               handler("BackToMenu"), ui::colour::kSecondary);
    ui::resultWallet(w, o);  // where the result's coins land
    controller.PanelLose = &o;
}

void waveBanner(eng::World& w, eng::GameObject& canvas, hf::DeffWaves* waves) {
    eng::Text& line =
        ui::label(w, canvas, "WaveBanner", RectDef::at(eng::anchor::center, {0, -150}, {800, 80}),
                  64, ui::colour::kGold, "");
    // The script sits on the text's own object and is given both things it works with: the waves
    // to follow and the line to write.
    auto& banner = line.gameObject().addComponent<WaveBanner>();
    banner.waves = waves;
    banner.line = &line;
}

}  // namespace

// The chest and the controller are dereferenced at once, so the scene must have made both before
// this call. The builders store what they make in the controller's fields, and the panels are
// added to the canvas after the play controls.
void buildDefenceScreen(eng::World& w, eng::GameObject& canvas, const DefenceScreenParts& parts) {
    hf::DeffenceModeUI& controller = *parts.controller;
    healthBars(w, canvas, *parts.chest);
    clock(w, canvas, controller);
    // At 182 the row hangs below the clock, which is placed at 120 with digits 56 high.
    buildBoosterRow(w, canvas, controller.Boosters, kOwner, false, false, 182);
    waveBanner(w, canvas, parts.waves);
    eng::GameObject& joy = buildJoystick(w, canvas, "JoyP1", "Horizontal", "Vertical");
    // The stick has to be built first, as the count-in is handed it. This mode has one fighter to
    // steer, so there is no second stick to pass.
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::Defence, countInSticks(joy, nullptr));
    controller.ImgTimer = &timer;
    buildCountInSound(w);
    losePanel(w, canvas, controller);
    startPanel(w, canvas, controller);
    controller.PausePanel = &buildPausePanel(w, canvas, kOwner);
}

}  // namespace content
