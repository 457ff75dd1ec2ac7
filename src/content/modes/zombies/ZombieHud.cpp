/*
 * Builds the in-fight screens of the zombie scenes: health bars, pause control, counters and
 * joysticks. The one-player builder hands its booster slots and number labels to the InvModeUIMenu
 * controller. The two-player builder gives its controller just the clock and lets a CounterLabel
 * copy the kill count from the match state. Both return the joysticks to the caller, and both need
 * the controller to exist already, since they write its fields.
 */
#include <string>

#include "content/effects/HealthBars.hpp"
#include "content/levels/LevelUi.hpp"
#include "content/modes/zombies/ZombieArt.hpp"
#include "content/modes/zombies/ZombieScreens.hpp"
#include "content/modes/zombies/ZombieScripts.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/SideHealth.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;

// A dark rounded tile holding a picture and a number beside it.
eng::Text& counterTile(eng::World& w, eng::GameObject& canvas, const char* name, const RectDef& at,
                       eng::TexturePtr icon, eng::Color colour) {
    eng::GameObject& tile = eng::createElement(w, name, canvas, at);
    auto& face = tile.addComponent<eng::Panel>(eng::Color::rgb(0x262A40, 0.85f));
    face.cornerRadius = at.size.y * 0.3f;
    face.borderWidth = 3;
    face.borderColor = ui::colour::kInk;
    face.blocksPointers = false;
    // The picture is a square 10 units lower than the tile: 54 by 54 in the 64-high kill counter.
    float side = at.size.y - 10;
    ui::picture(w, tile, "Icon", RectDef::at(eng::anchor::left, {8 + side / 2, 0}, {side, side}),
                std::move(icon));
    // The anchors stretch the label over the whole tile, so the negative width is taken off the
    // tile's. A 230 by 64 tile has side 54, which leaves 230 - 82 = 148 for the digits, shifted
    // right to clear the picture.
    eng::Text& number = ui::label(w, tile, "Value",
                                  RectDef{.anchorMin = {0, 0},
                                          .anchorMax = {1, 1},
                                          .position = {side / 2 + 6, 0},
                                          .size = {-side - 28, 0}},
                                  at.size.y * 0.62f, colour, "");
    number.align = eng::TextAlign::Right;
    number.text = std::to_string(0);  // GCC 12 warns falsely on assigning the literal "0" here
    return number;
}

// A bar along the top with its side's mark under it, driven by the side's health.
void sideBar(eng::World& w, eng::GameObject& canvas, const char* name, int side) {
    // Side 1 is the left bar in the first side's colour; another value gives the right bar marked
    // P2.
    bool left = side == 1;
    matchkit::SideBar bar =
        matchkit::buildSideBar(w, canvas,
                               {.name = name,
                                .left = left,
                                .fill = left ? matchkit::kSideOne : matchkit::kSideTwo,
                                .text = left ? "P1" : "P2"});
    // The health script sits on the fill itself and takes the side number, which ties this bar to
    // one fighter.
    bar.fill->addComponent<hf::SideHealth>(side);
}

}  // namespace

eng::GameObject& buildZombieHud(eng::World& w, eng::GameObject& canvas, hf::InvModeUIMenu& game) {
    eng::GameObject& bar =
        buildHealthBar(w, canvas, RectDef::at(eng::anchor::topLeft, {30, 24}, {440, 44}),
                       matchkit::kSideOne, "PlayerHealthBar");
    bar.addComponent<hf::HealthPlayerSlider>();
    matchkit::buildPauseButton(w, canvas, "InvModeUIMenu.Pause");

    // The shared row fills an array of exactly five slots, so it can't write into the controller's
    // longer Boosters list directly; the loop copies slots 0 to 4 across.
    std::array<eng::ObjectRef, 5> slots;
    buildBoosterRow(w, canvas, slots, "InvModeUIMenu", false, false);
    for (size_t k = 0; k < slots.size(); ++k) game.Boosters[k] = slots[k];
    // The sixth control is never offered at the scene start; it holds the speed booster, which
    // has a setter but no slot of its own.
    const BoosterKind& speed = boosterKinds()[5];
    // The control is built with the stored setting for its key and then switched off, but it still
    // goes into Boosters[5], so the controller can reach it while it is hidden.
    eng::GameObject& sixth = buildBoosterControl(
        w, canvas, speed, {0, kBoosterRowY}, storedSetting(w, speed.key), "InvModeUIMenu.Booster6");
    sixth.setActive(false);
    game.Boosters[5] = &sixth;

    game.CountAIText = &counterTile(w, canvas, "KillCounter",
                                    RectDef::at(eng::anchor::topRight, {-30, 24}, {230, 64}),
                                    zombieart::skull(), eng::Color::white());
    // Sits under the kill counter: 24 + 64 puts that tile's lower edge at 88, and 98 leaves a gap
    // of 10.
    game.MoneyWinText = &counterTile(w, canvas, "CoinCounter",
                                     RectDef::at(eng::anchor::topRight, {-30, 98}, {230, 50}),
                                     levelart::coin(), ui::colour::kGold);
    return buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
}

TwoPlayerSticks buildZombie2PHud(eng::World& w, eng::GameObject& canvas, hf::Zom2PModeUI& game) {
    sideBar(w, canvas, "HealthP1", 1);
    sideBar(w, canvas, "HealthP2", 2);
    matchkit::buildPauseButton(w, canvas, "Zom2PModeUI.Pause");
    game.TimeText =
        &counterTile(w, canvas, "Clock", RectDef::at(eng::anchor::top, {-100, 96}, {180, 56}),
                     zombieart::clock(), eng::Color::white());
    // Pairs with the clock: two tiles 180 wide, centred at -100 and 100, leave 20 between them.
    eng::Text& kills =
        counterTile(w, canvas, "KillCounter", RectDef::at(eng::anchor::top, {100, 96}, {180, 56}),
                    zombieart::skull(), eng::Color::white());
    auto& counter = kills.gameObject().addComponent<CounterLabel>();
    // The label keeps a pointer into the match state and reads it each frame, so the controller
    // isn't given this text. `until` is left empty here, and while it stays empty the label keeps
    // counting.
    counter.value = &hf::match().zombie2P.CountAIDes;
    counter.text = &kills;
    // Each stick feeds its own pair of axes, so the two players' input stays apart; the last
    // argument, -1 or 1, picks the side of the screen.
    return {&buildJoystick(w, canvas, "JoyP1", "Horizontal", "Vertical", -1),
            &buildJoystick(w, canvas, "JoyP2", "Horizontal2", "Vertical2", 1)};
}

}  // namespace content
