/*
 * Builds the duel for two players on one device, and the duel HUD that the friend duel shares. The
 * kSides table drives what comes in pairs: the start panel's portraits and steering hints, and the
 * health bars with their marks. The panel functions hang their widgets on the canvas and hand
 * pointers to the InvUIMenu controller, whose handlers the buttons call by name. Build order
 * matters: the count-in is made before the controller, and the panels after the HUD so that they
 * cover it.
 */
#include "content/modes/duel/TwoPlayerDuel.hpp"
#include "content/scenes/SideLabels.hpp"

#include <string>
#include <vector>

#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/effects/HealthBars.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/duel/InvUIMenu.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;
using matchkit::kSmall;
using matchkit::kWide;
using ui::centred;

constexpr float kSpawnX = 4.5f;

// One row per player. The left flag does more than place things: it also picks the default skin's
// tint and the number given to SideHealth, so one row must be left and the other not, or both
// halves would land on the same spot.
struct Side {
    const char* mark;  // "P1", "P2"
    bool left;
    eng::Color colour;
    std::string_view skinKey;
    const char* controlsId;
};
constexpr Side kSides[] = {
    {"P1", true, matchkit::kSideOne, hf::keys::kP1, "duel.controls.p1"},
    {"P2", false, matchkit::kSideTwo, hf::keys::kP2, "duel.controls.p2"},
};

// The skin a side fights in, as the spawner reads it: one outside the list is the default skin.
int sideSkin(const eng::World& w, const Side& side) {
    int skin = storedSetting(w, side.skinKey);
    // Valid skins run from 0 to kFighterSkinCount - 1, so a stored -1 and a stored
    // kFighterSkinCount both give 0.
    return skin >= 0 && skin < kFighterSkinCount ? skin : 0;
}

// The fighter of a side as it will enter the arena, the default skin in its side's tint.
eng::GameObject& portrait(eng::World& w, eng::GameObject& parent, const Side& side,
                          const RectDef& at) {
    int skin = sideSkin(w, side);
    eng::GameObject& p = ui::picture(w, parent, "Portrait", at, fighterPortrait(skin));
    // Both players may wear the default skin, which is one picture, so it is tinted green on the
    // left and red on the right; other skins keep their own colours.
    if (skin == 0)
        p.getComponent<eng::Image>()->color =
            side.left ? hf::DuelFighter::kGreen : hf::DuelFighter::kRed;
    return p;
}

// Both fighters, how each is steered, and the way into the count-in.
void startPanel(eng::World& w, eng::GameObject& canvas, hf::InvUIMenu& duel) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelToStart");
    eng::GameObject& c = ui::card(w, o, {960, 580}, ui::colour::kGold);
    // On an upright phone the card narrows and the sides close in.
    eng::resizeWhenTall(c, {680, 580});
    ui::label(w, c, "Title", centred({0, -240}, {860, 64}), 56, ui::colour::kGold, "duel.title");
    ui::label(w, c, "Subtitle", centred({0, -190}, {860, 34}), 26, ui::colour::kMuted,
              "duel.subtitle");
    for (const Side& side : kSides) {
        float x = side.left ? -250.0f : 250.0f;
        // Remembers where this side's children begin. The moveWhenTall call below uses it to shift
        // portrait, mark and controls together, so anything added for a side belongs between the
        // two.
        size_t first = c.children().size();
        portrait(w, c, side, centred({x, -40}, {120, 232}));
        eng::Text& mark =
            ui::label(w, c, "Mark", centred({x, 100}, {300, 50}), 44, side.colour, "");
        mark.text = side.mark;
        eng::Text& controls =
            ui::label(w, c, "Controls", centred({x, 152}, {400, 56}), 21, eng::Color::white(), "");
        hf::localizeSteering(controls, side.controlsId);
        controls.wrap = true;
        // On a tall screen the sides move to -250 + 90 = -160 and 250 - 90 = 160. The controls
        // text narrows from 400 to 300 and so spans -310 to -10 on the left, inside the 680-wide
        // card's edge at -340 and clear of the other side's text.
        eng::moveWhenTall(c, first, {side.left ? 90.0f : -90.0f, 0});
        eng::resizeWhenTall(controls.gameObject(), {300, 80});
    }
    // Added after the loop, so neither side's shift takes it along and it stays in the middle.
    ui::label(w, c, "Versus", centred({0, -40}, {160, 90}), 80, eng::Color::white(), "duel.versus");
    ui::button(w, c, "CloseToStartButton", centred({110, 238}, kWide), "panel.info.fight",
               "InvUIMenu.CloseToStart", ui::colour::kGo);
    backOnEscape(o, ui::button(w, c, "StartBackToMenuButton", centred({-200, 238}, kSmall),
                               "button.menu", "InvUIMenu.BackToMenu", ui::colour::kSecondary));
    duel.StartPanel = &o;
}

void pausePanel(eng::World& w, eng::GameObject& canvas, hf::InvUIMenu& duel) {
    eng::GameObject& o = ui::overlay(w, canvas, "PausePanel");
    eng::GameObject& c = ui::card(w, o, {520, 420}, ui::colour::kSecondary);
    ui::label(w, c, "Title", centred({0, -140}, {460, 64}), 54, eng::Color::white(),
              "panel.pause.title");
    ui::button(w, c, "ContinueButton", centred({0, -40}, kWide), "button.continue",
               "InvUIMenu.Continue", ui::colour::kGo);
    ui::button(w, c, "RestartButton", centred({0, 56}, kWide), "button.restart",
               "InvUIMenu.Restart");
    ui::button(w, c, "BackToMenuButton", centred({0, 146}, kSmall), "button.menu",
               "InvUIMenu.BackToMenu", ui::colour::kSecondary);
    duel.PausePanel = &o;
}

// The winner's side, skin and line over the slowed fight; a rematch or the hub.
void resultPanel(eng::World& w, eng::GameObject& canvas, hf::InvUIMenu& duel) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelWin");
    eng::GameObject& c = ui::card(w, o, {640, 540}, ui::colour::kGold);
    eng::GameObject& skin =
        ui::picture(w, c, "WinnerSkin", centred({-170, -60}, {130, 252}), fighterPortrait(0));
    duel.WinnerSkin = skin.getComponent<eng::Image>();
    // Filled in skin order, so an index into SkinPictures is the skin number.
    for (int s = 0; s < kFighterSkinCount; ++s) duel.SkinPictures.push_back(fighterPortrait(s));
    eng::Text& side =
        ui::label(w, c, "P1P2", centred({90, -120}, {340, 130}), 120, ui::colour::kGold, "");
    duel.P1P2 = &side;
    eng::Text& line =
        ui::label(w, c, "WinnerLine", centred({90, -10}, {360, 90}), 36, eng::Color::white(), "");
    line.wrap = true;
    duel.WinnerLine = &line;
    ui::button(w, c, "RestartWinButton", centred({110, 190}, kWide), "duel.rematch",
               "InvUIMenu.Restart", ui::colour::kGo);
    // Sized by hand: 200 wide at -200, it spans -300 to -100, inside the card's left edge at -320.
    ui::button(w, c, "BackToMenuWinButton", centred({-200, 190}, {200, 64}), "button.menu",
               "InvUIMenu.BackToMenu", ui::colour::kSecondary);
    duel.PanelWin = &o;
}

}  // namespace

void buildDuelHud(eng::World& w, eng::GameObject& canvas, hf::MatchScreen& screen,
                  const char* pauseHandler) {
    for (const Side& side : kSides) {
        // Kept in a local because the bar's description takes a bare character pointer, which must
        // stay valid through the buildSideBar call.
        std::string name = std::string(side.mark) + "HealthBar";
        matchkit::SideBar bar = matchkit::buildSideBar(w, canvas,
                                                       {.name = name.c_str(),
                                                        .left = side.left,
                                                        .fill = side.colour,
                                                        .text = side.mark,
                                                        .lineColour = side.colour});
        // SideHealth numbers the sides from 1, while the spawner's chosenSkins counts them from 0.
        bar.fill->addComponent<hf::SideHealth>(side.left ? 1 : 2);
    }
    eng::Text& clock =
        ui::label(w, canvas, "TimeText", RectDef::at(eng::anchor::top, {0, 14}, {200, 60}), 48,
                  eng::Color::white(), "");
    clock.text = "0";
    screen.TimeText = &clock;
    matchkit::buildPauseButton(w, canvas, RectDef::at(eng::anchor::top, {0, 82}, {60, 60}),
                               pauseHandler);
}

void registerTwoPlayerDuelHandlers() {
    hf::InvUIMenu::registerHandlers();
}

void buildTwoPlayerDuel(eng::World& w) {
    registerTwoPlayerDuelHandlers();
    createAdFront(w);
    buildArena(w, {.width = 16, .height = 10});
    buildDuelCamera(w, 2);
    // Gives each player half of the keyboard. The friend duel uses the same spawner builder but
    // leaves this flag alone, since there one player has the whole device.
    matchkit::buildDuelSpawner(w, kSpawnX).splitKeys = true;

    eng::GameObject& canvas = eng::createCanvas(w, "DuelCanvas");
    buildSideLabels(w, canvas);
    // Each stick feeds its own pair of axes, and the last argument puts it on its player's side of
    // the screen: -1 for the left, 1 for the right.
    eng::GameObject& joyP1 = buildJoystick(w, canvas, "JoyP1", "Horizontal", "Vertical", -1);
    eng::GameObject& joyP2 = buildJoystick(w, canvas, "JoyP2", "Horizontal2", "Vertical2", 1);
    // The count-in before the controller: its creation step hides the joysticks, and must run
    // while its picture still shows, since the controller's hides it.
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::Duel, countInSticks(joyP1, &joyP2));
    buildCountInSound(w);
    auto& duel = w.create("DuelController").addComponent<hf::InvUIMenu>();
    duel.ImgTimer = &timer;
    buildDuelHud(w, canvas, duel, "InvUIMenu.Pause");
    timer.setAsLastSibling();  // over the bars, under the panels built next
    // Panels built later lie over earlier ones, so the pause panel ends up on top.
    resultPanel(w, canvas, duel);
    startPanel(w, canvas, duel);
    pausePanel(w, canvas, duel);
}

}  // namespace content
