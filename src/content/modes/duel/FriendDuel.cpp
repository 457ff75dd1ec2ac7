/*
 * Builds the scene of a duel played across two devices: arena, camera, spawner, HUD, one joystick,
 * count-in and overlay panels. Each panel function hangs its widgets on the canvas and stores
 * pointers to them in the shared FriendDuelScreen, whose handlers the buttons call by name. Once a
 * friend match has begun, its session supplies the random seed and the friend's skin. The seed is
 * set before the arena is built, and the panels come last so that they lie over the HUD and the
 * count-in.
 */
#include "content/modes/duel/FriendDuel.hpp"

#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/modes/duel/TwoPlayerDuel.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/scenes/SideLabels.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/netplay/FriendDuelScreen.hpp"
#include "game/modes/netplay/FriendMatch.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using matchkit::kSmall;
using matchkit::kWide;
using ui::centred;

// TwoPlayerDuel.cpp and OnlineDuel.cpp hold constants of their own with this value, so a change
// here affects this mode alone.
constexpr float kSpawnX = 4.5f;

// While the link pairs: the code to read out (the host's), how far it got, and a way out.
void linkPanel(eng::World& w, eng::GameObject& canvas, hf::FriendDuelScreen& screen) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelLink");
    eng::GameObject& c = ui::card(w, o, {640, 460}, ui::colour::kGold);
    ui::label(w, c, "Title", centred({0, -160}, {580, 64}), 48, ui::colour::kGold, "friend.title");
    eng::Text& code =
        ui::label(w, c, "RoomCode", centred({0, -50}, {580, 110}), 96, eng::Color::white(), "");
    screen.RoomCode = &code;
    eng::Text& status =
        ui::label(w, c, "LinkStatus", centred({0, 60}, {580, 80}), 26, ui::colour::kMuted, "");
    status.wrap = true;
    screen.LinkStatus = &status;
    backOnEscape(o, ui::button(w, c, "CancelButton", centred({0, 160}, kSmall), "button.cancel",
                               "FriendDuelScreen.Cancel", ui::colour::kSecondary));
    // The pairing panel takes the screen's StartPanel slot, where the local duel puts its preview
    // of both fighters.
    screen.StartPanel = &o;
}

// Continue or leave, without the restart that the local duel's pause panel has. Unlike the other
// three overlays here, it passes no button to backOnEscape.
void pausePanel(eng::World& w, eng::GameObject& canvas, hf::FriendDuelScreen& screen) {
    eng::GameObject& o = ui::overlay(w, canvas, "PausePanel");
    eng::GameObject& c = ui::card(w, o, {520, 380}, ui::colour::kSecondary);
    ui::label(w, c, "Title", centred({0, -120}, {460, 64}), 54, eng::Color::white(),
              "panel.pause.title");
    ui::button(w, c, "ContinueButton", centred({0, -10}, kWide), "button.continue",
               "FriendDuelScreen.Continue", ui::colour::kGo);
    ui::button(w, c, "BackToMenuButton", centred({0, 100}, kSmall), "button.menu",
               "FriendDuelScreen.BackToMenu", ui::colour::kSecondary);
    screen.PausePanel = &o;
}

// The result both devices agreed on, over the slowed fight.
void resultPanel(eng::World& w, eng::GameObject& canvas, hf::FriendDuelScreen& screen) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelWin");
    eng::GameObject& c = ui::card(w, o, {560, 420}, ui::colour::kGold);
    eng::Text& side =
        ui::label(w, c, "P1P2", centred({0, -110}, {400, 130}), 120, ui::colour::kGold, "");
    screen.P1P2 = &side;
    eng::Text& line =
        ui::label(w, c, "WinnerLine", centred({0, 10}, {500, 80}), 36, eng::Color::white(), "");
    line.wrap = true;
    screen.WinnerLine = &line;
    backOnEscape(o, ui::button(w, c, "BackToMenuWinButton", centred({0, 130}, kWide), "button.menu",
                               "FriendDuelScreen.BackToMenu", ui::colour::kGo));
    screen.PanelWin = &o;
}

// Any end but an agreed result: why, and the way back.
void endPanel(eng::World& w, eng::GameObject& canvas, hf::FriendDuelScreen& screen) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelEnd");
    eng::GameObject& c = ui::card(w, o, {600, 380}, ui::colour::kRed);
    ui::label(w, c, "Title", centred({0, -120}, {540, 64}), 48, ui::colour::kRed,
              "friend.end.title");
    eng::Text& why =
        ui::label(w, c, "EndText", centred({0, -10}, {540, 110}), 28, eng::Color::white(), "");
    why.wrap = true;
    screen.EndText = &why;
    backOnEscape(o, ui::button(w, c, "BackToMenuEndButton", centred({0, 120}, kWide), "button.menu",
                               "FriendDuelScreen.BackToMenu", ui::colour::kGo));
    screen.PanelEnd = &o;
}

// A bare label on the canvas rather than an overlay with a card, so the fight stays in view around
// it. Its text is fixed here, so the screen gets the game object and not the Text.
void waitingBanner(eng::World& w, eng::GameObject& canvas, hf::FriendDuelScreen& screen) {
    eng::Text& text = ui::label(w, canvas, "WaitingBanner",
                                eng::RectDef::at(eng::anchor::bottom, {0, -60}, {700, 50}), 32,
                                ui::colour::kGold, "friend.waiting");
    screen.WaitingBanner = &text.gameObject();
}

// Each side's skin as its own device chose it: ours from the store, the friend's from its hello.
void chooseSkins(const eng::World& w, hf::Spawner& spawner, const hf::netplay::FriendMatch& fm) {
    // Sides count from 0, so 1 - local is the friend's. With localSide() 1, our skin goes to
    // chosenSkins[1] and the friend's to chosenSkins[0].
    int local = fm.session().localSide();
    // Our own skin is read from kP1 whichever side we play; a local side of 1 does not switch to
    // kP2.
    spawner.chosenSkins[size_t(local)] = storedSetting(w, hf::keys::kP1);
    spawner.chosenSkins[size_t(1 - local)] = fm.session().friendHello().skin;
}

}  // namespace

void buildFriendDuel(eng::World& w) {
    hf::FriendDuelScreen::registerHandlers();
    // A borrowed pointer that may be null; process.friendMatch keeps ownership. With no match, or
    // one not yet begun, the scene is still built, but without the shared seed, the fresh physics
    // world and the session's skins.
    const hf::netplay::FriendMatch* fm = hf::match().process.friendMatch.get();
    if (fm && fm->began()) {
        // Both devices build the fight from the host's seed, in a physics world without a past.
        eng::Random::seed(fm->session().seed());
        w.physics().startAfresh();
    }
    buildArena(w, {.width = 16, .height = 10});
    buildDuelCamera(w, 2);
    hf::Spawner& spawner = matchkit::buildDuelSpawner(w, kSpawnX);
    // Has to follow buildDuelSpawner, since the skins are written into the spawner it returns.
    if (fm && fm->began()) chooseSkins(w, spawner, *fm);

    eng::GameObject& canvas = eng::createCanvas(w, "DuelCanvas");
    buildSideLabels(w, canvas);
    eng::GameObject& joy = buildJoystick(w, canvas, "Joy", "Horizontal", "Vertical");
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::FriendDuel, countInSticks(joy));
    buildCountInSound(w);
    auto& screen = w.create("FriendDuelController").addComponent<hf::FriendDuelScreen>();
    screen.ImgTimer = &timer;
    buildDuelHud(w, canvas, screen, "FriendDuelScreen.Pause");
    // The HUD joined the canvas after the count-in, so the picture is moved to the end to show
    // over it; the panels built below come later still and cover it.
    timer.setAsLastSibling();
    waitingBanner(w, canvas, screen);
    resultPanel(w, canvas, screen);
    endPanel(w, canvas, screen);
    linkPanel(w, canvas, screen);
    pausePanel(w, canvas, screen);
}

}  // namespace content
