// The two-player zombie game's panels: start, pause and the end of the game.
#include <string>
#include <vector>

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
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Vec2;
using matchkit::kWide;
using matchkit::wrappedLabel;
using ui::centred;

// Builds the start card inside an overlay of its own and leaves that overlay in the controller as
// StartPanel. The buttons name their actions by text, such as "Zom2PModeUI.CloseToStart", so a
// rename on the controller's side has to be made here too.
void startPanel(eng::World& w, eng::GameObject& canvas, hf::Zom2PModeUI& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelToStart");
    eng::GameObject& c = ui::card(w, o, {900, 540}, zombieart::kGreen);
    ui::picture(w, c, "Skull", centred({-340, -206}, {70, 70}), zombieart::skull());
    ui::picture(w, c, "Skull2", centred({340, -206}, {70, 70}), zombieart::skull());
    // One line between the skulls, a long translation drawn smaller.
    wrappedLabel(w, c, "Title", {0, -206}, {580, 64}, 52, zombieart::kGreen, "zombie2p.title")
        .shrinkToFit = true;
    // The label gets an empty key because localizeCount supplies the text, with WinMoney as its
    // number. The scene builder copies WinMoney from the zombie table before it builds the panels,
    // and that order has to stay.
    hf::localizeCount(
        wrappedLabel(w, c, "Rules", {0, -128}, {800, 70}, 25, eng::Color::white(), ""),
        "zombie2p.rules", game.WinMoney);
    wrappedLabel(w, c, "Faster", {0, -76}, {800, 34}, 22, ui::colour::kMuted, "zombie.faster");
    eng::Text& one = wrappedLabel(w, c, "ControlsP1", {0, -8}, {800, 40}, 24,
                                  eng::Color::rgb(0x43D15A), "zombie2p.controls1");
    eng::Text& two = wrappedLabel(w, c, "ControlsP2", {0, 42}, {800, 40}, 24,
                                  eng::Color::rgb(0xFF6B5E), "zombie2p.controls2");
    one.outlineWidth = two.outlineWidth = 3;
    hf::localizeSteering(one, "zombie2p.controls1");
    hf::localizeSteering(two, "zombie2p.controls2");
    wrappedLabel(w, c, "Pause", {0, 92}, {800, 34}, 22, ui::colour::kMuted, "hint.pause");
    backOnEscape(o, ui::button(w, c, "BackToMenuButton", centred({-200, 200}, {200, 64}),
                               "button.menu", "Zom2PModeUI.BackToMenu", ui::colour::kSecondary));
    ui::button(w, c, "CloseToStartButton", centred({110, 200}, kWide), "panel.start.play",
               "Zom2PModeUI.CloseToStart", ui::colour::kGo);
    // On an upright phone: a narrower, taller card whose lines have room to wrap.
    eng::resizeWhenTall(c, {680, 760});
    // Positions are offsets from the card's centre, y downwards. The skulls at x = -290 and 290
    // are 70 wide, so their inner edges lie at -255 and 255, and the 500-wide title, reaching 250
    // to either side, just fits between them. The buttons end at 290 + 32 = 322, inside the card's
    // half height of 380.
    const struct {
        const char* name;
        Vec2 at, size;
    } kTall[] = {{"Skull", {-290, -320}, {70, 70}},
                 {"Skull2", {290, -320}, {70, 70}},
                 {"Title", {0, -320}, {500, 64}},
                 {"Rules", {0, -230}, {640, 110}},
                 {"Faster", {0, -150}, {640, 40}},
                 {"ControlsP1", {0, -80}, {640, 70}},
                 {"ControlsP2", {0, 0}, {640, 70}},
                 {"Pause", {0, 70}, {640, 34}},
                 {"BackToMenuButton", {-170, 290}, {200, 64}},
                 {"CloseToStartButton", {110, 290}, kWide}};
    // Only the `tall` rectangle is set, so the wide layout above stays as built. Children are
    // matched by name: a row that fits no child is passed over silently, so renaming a child means
    // renaming its row.
    for (const auto& t : kTall)
        if (eng::GameObject* o = c.findChild(t.name))
            o->getComponent<eng::UIRect>()->tall = centred(t.at, t.size);
    // The loop's own `o` is out of scope here; this is the overlay again, not the last child.
    game.StartPanel = &o;
}

// The field plays on in slow motion behind it, so it dims the screen less than the others and
// keeps to the lower part of it.
void endPanel(eng::World& w, eng::GameObject& canvas, hf::Zom2PModeUI& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelWin");
    o.getComponent<eng::Panel>()->color = eng::Color{0.03f, 0.04f, 0.08f, 0.3f};
    eng::GameObject& c = ui::card(w, o, {760, 420}, ui::colour::kRed);
    // y grows downwards (title at -160, buttons at 130), so a positive offset lowers the card.
    c.getComponent<eng::UIRect>()->position = {0, 110};
    wrappedLabel(w, c, "Title", {0, -160}, {700, 70}, 58, ui::colour::kRed, "zombie.gameover");
    eng::Text& fallen = wrappedLabel(w, c, "Fallen", {0, -104}, {700, 36}, 28, eng::Color::white(),
                                     "zombie2p.fell", {{"n", 1}});
    ui::picture(w, c, "Skull", centred({-230, -30}, {70, 70}), zombieart::skull());
    // Both numbers start empty and are aligned left, so longer ones grow away from their icon. The
    // skull ends at x = -230 + 35 = -195 and this box begins at -120 - 65 = -185; the coin count
    // begins at 180 - 90 = 90, beside the coin's edge at 91.
    eng::Text& kills =
        ui::label(w, c, "Kills", centred({-120, -30}, {130, 76}), 64, eng::Color::white(), "");
    kills.align = eng::TextAlign::Left;
    ui::picture(w, c, "Coin", centred({60, -30}, {62, 62}), levelart::coin());
    eng::Text& coins =
        ui::label(w, c, "MoneyWin", centred({180, -30}, {180, 76}), 64, ui::colour::kGold, "");
    coins.align = eng::TextAlign::Left;
    game.MoneyWin = &coins;
    wrappedLabel(w, c, "Shared", {0, 40}, {700, 34}, 24, ui::colour::kMuted, "zombie2p.shared");
    ui::button(w, c, "RestartButton", centred({110, 130}, kWide), "panel.lose.retry",
               "Zom2PModeUI.Restart", ui::colour::kGo);
    ui::button(w, c, "BackToMenuWinButton", centred({-200, 130}, {200, 64}), "button.menu",
               "Zom2PModeUI.BackToMenu", ui::colour::kSecondary);
    ui::resultWallet(w, o);  // where the result's coins land
    game.PanelWin = &o;
    // The counter must already be on the canvas: one added after this call would not be linked to
    // the end panel, and with none present the step is skipped.
    if (auto* counter = canvas.findChild("KillCounter")) {
        std::vector<CounterLabel*> labels;
        counter->getComponentsInChildren(labels, true);
        for (CounterLabel* label : labels) label->until = &o;
    }
    // The result script sits on the canvas, not on the panel it points at. It gets the fallen line
    // and the kill count, while the coin label goes to the controller as MoneyWin.
    auto& result = canvas.addComponent<Zombie2PResult>();
    result.panel = &o;
    result.fallen = &fallen;
    result.kills = &kills;
}

}  // namespace

// The pause panel opens over the end of the game too.
void buildZombie2PPanels(eng::World& w, eng::GameObject& canvas, hf::Zom2PModeUI& game) {
    // Each step leaves its panel in the controller, so PanelWin, StartPanel and PausePanel are all
    // set once this returns.
    endPanel(w, canvas, game);
    startPanel(w, canvas, game);
    game.PausePanel = &buildPausePanel(w, canvas, "Zom2PModeUI");
}

}  // namespace content
