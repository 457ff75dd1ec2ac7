// The one-player zombie game's panels: start (with the weapon choice), how to play, pause and
// game over.
#include <algorithm>
#include <string>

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
#include "engine/ui/Text.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Vec2;
using matchkit::kSmall;
using matchkit::kWide;
using matchkit::wrappedLabel;
using ui::centred;

// Lays the panel out twice: the positions given at creation serve a wide screen, and the `tall`
// rectangles an upright one. An element moved here has to fit both cards, 900 by 580 and 680 by
// 700.
void startPanel(eng::World& w, eng::GameObject& canvas, hf::InvModeUIMenu& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "StartPanel");
    eng::GameObject& c = ui::card(w, o, {900, 580}, zombieart::kGreen);
    // On an upright phone the card narrows, its lines wrap, and the buttons take two rows.
    eng::resizeWhenTall(c, {680, 700});
    // Remembers how many children the card has before the content goes in, so that moveWhenTall
    // below can shift just what is added from here on.
    size_t top = c.children().size();
    ui::picture(w, c, "Skull", centred({-330, -236}, {70, 70}), zombieart::skull());
    ui::picture(w, c, "Skull2", centred({330, -236}, {70, 70}), zombieart::skull());
    wrappedLabel(w, c, "Title", {0, -236}, {560, 64}, 52, zombieart::kGreen, "zombie.title");
    wrappedLabel(w, c, "Record", {0, -186}, {700, 36}, 28, ui::colour::kGold, "zombie.record",
                 {{"n", storedSetting(w, hf::keys::kInvScore)}});
    hf::localizeCount(
        wrappedLabel(w, c, "Rules", {0, -128}, {800, 64}, 25, eng::Color::white(), ""),
        "zombie.rules", hf::InvModeUIMenu::kCoinsPerKill);
    wrappedLabel(w, c, "Faster", {0, -80}, {800, 34}, 22, ui::colour::kMuted, "zombie.faster");
    wrappedLabel(w, c, "WeaponsHeading", {0, -36}, {800, 34}, 26, ui::colour::kGold,
                 "panel.info.weapons");
    // The owned weapons in rows of three, centred.
    int count = 0;
    // A slot counts as owned when its stored value is above 0; the comparison is made first, so
    // each owned slot adds 1 whatever its value.
    for (int slot = 0; slot < hf::InvModeUIMenu::kWeaponSlots; ++slot)
        count += storedSetting(w, *hf::keys::weaponKeyForSlot(slot)) > 0;
    // Controls stand 150 apart, so the first one moves 75 left for each further weapon in the row:
    // one weapon starts at 0, two at -75, three or more at -150.
    float firstX = -75.0f * float(std::min(count, 3) - 1);
    bool owned = buildWeaponControls(w, c, {firstX, 14}, game.Weapons, "InvModeUIMenu");
    // The hint takes the place of the first weapon row, which is empty in this case.
    if (!owned)
        wrappedLabel(w, c, "Shop", {0, 14}, {800, 34}, 22, ui::colour::kMuted,
                     "panel.info.none_owned");
    // Has to follow the labels, pictures and weapon controls and precede the buttons: the former
    // move up by 60 together, while the buttons get upright positions of their own. It also gives
    // the elements the `tall` rectangles that the skull loop below changes.
    eng::moveWhenTall(c, top, {0, -60});
    // 620 fits inside the 680-wide upright card, and each line keeps its height. "Shop" exists
    // only when no weapon is owned, hence the check on the lookup.
    for (const char* name : {"Title", "Record", "Rules", "Faster", "WeaponsHeading", "Shop"})
        if (eng::GameObject* l = c.findChild(name))
            eng::resizeWhenTall(*l, {620, l->getComponent<eng::UIRect>()->size.y});
    // Draws the skulls in from 330 to 297. With half their width, 35, they end at 332, inside the
    // narrow card's half width of 340; at 330 they would stick out to 365.
    for (const char* name : {"Skull", "Skull2"})
        if (eng::GameObject* s = c.findChild(name))
            s->getComponent<eng::UIRect>()->tall->position.x *= 0.9f;
    eng::GameObject& menu =
        ui::button(w, c, "BackToMenuButton", centred({-320, 232}, {190, 64}), "button.menu",
                   "InvModeUIMenu.BackToMenu", ui::colour::kSecondary);
    // Upright, menu and how-to-play share the lower row at 290 and the play button gets the row at
    // 200 to itself.
    menu.getComponent<eng::UIRect>()->tall = centred({-150, 290}, {190, 64});
    // Ties the Escape key on this panel to the menu button, so both leave by the same way.
    backOnEscape(o, menu);
    ui::button(w, c, "HowToPlayButton", centred({-80, 232}, {250, 64}), "zombie.info.title",
               "PanelSwitch.Open", ui::colour::kSecondary)
        .getComponent<eng::UIRect>()
        ->tall = centred({120, 290}, {250, 64});
    ui::button(w, c, "CloseToStart1Button", centred({230, 232}, kWide), "panel.start.play",
               "InvModeUIMenu.CloseToStart1", ui::colour::kGo)
        .getComponent<eng::UIRect>()
        ->tall = centred({0, 200}, kWide);
    game.StartPanel = &o;
}

// Over the start panel: what the game asks of the player, then back.
eng::GameObject& infoPanel(eng::World& w, eng::GameObject& canvas) {
    eng::GameObject& o = ui::overlay(w, canvas, "InfoPanel");
    eng::GameObject& c = ui::card(w, o, {880, 560}, zombieart::kGreen);
    wrappedLabel(w, c, "Title", {0, -222}, {800, 60}, 48, eng::Color::white(), "zombie.info.title");
    const char* lines[] = {"hint.controls",      "zombie.info.hits",     "zombie.info.coins",
                           "zombie.info.faster", "zombie.info.boosters", "hint.pause"};
    float y = -150;
    for (const char* id : lines) {
        eng::Text& t = wrappedLabel(w, c, "Line", {30, y}, {740, 56}, 24, eng::Color::white(), id);
        // Texts with counted forms need the number to choose the form, so they are set again with
        // the coins per kill.
        if (hf::Translations::shared().counted(id))
            hf::localizeCount(t, id, hf::InvModeUIMenu::kCoinsPerKill);
        // The controls hint is set again too, through the call that handles steering texts.
        if (std::string_view(id) == "hint.controls") hf::localizeSteering(t, id);
        t.align = eng::TextAlign::Left;
        ui::picture(w, c, "Bullet", centred({-370, y}, {28, 28}), zombieart::skull());
        y += 62;
    }
    backOnEscape(o, ui::button(w, c, "InfoBackButton", centred({0, 228}, kSmall), "button.back",
                               "PanelSwitch.Close", ui::colour::kGo));
    return o;
}

// Only the score label goes to the controller; the coins and the record are filled in by
// ZombieResult when the panel shows.
void losePanel(eng::World& w, eng::GameObject& canvas, hf::InvModeUIMenu& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelLose");
    eng::GameObject& c = ui::card(w, o, {720, 580}, ui::colour::kRed);
    wrappedLabel(w, c, "Title", {0, -226}, {660, 76}, 64, ui::colour::kRed, "zombie.gameover");
    wrappedLabel(w, c, "Killed", {0, -158}, {660, 36}, 28, ui::colour::kMuted, "zombie.killed");
    ui::picture(w, c, "Skull", centred({-90, -72}, {100, 100}), zombieart::skull());
    eng::Text& score =
        ui::label(w, c, "Score", centred({60, -72}, {200, 110}), 100, eng::Color::white(), "");
    score.align = eng::TextAlign::Left;
    game.CountAIText22 = &score;
    ui::picture(w, c, "Coin", centred({-70, 32}, {54, 54}), levelart::coin());
    eng::Text& coins =
        ui::label(w, c, "Coins", centred({70, 32}, {220, 56}), 46, ui::colour::kGold, "");
    coins.align = eng::TextAlign::Left;
    // The 0 is a placeholder until ZombieResult writes the line on the first frame it sees the
    // panel showing.
    eng::Text& record = wrappedLabel(w, c, "Record", {0, 98}, {660, 40}, 30, ui::colour::kGold,
                                     "zombie.record", {{"n", 0}});
    ui::button(w, c, "RestartButton", centred({110, 200}, kWide), "panel.lose.retry",
               "InvModeUIMenu.Restart", ui::colour::kGo);
    ui::button(w, c, "BackToMenuLoseButton", centred({-200, 200}, {200, 64}), "button.menu",
               "InvModeUIMenu.BackToMenu", ui::colour::kSecondary);
    ui::resultWallet(w, o);  // where the result's coins land
    game.PanelLose = &o;
    // On the canvas, which is active from the start: it must read the record before the game.
    auto& result = canvas.addComponent<ZombieResult>();
    // ZombieResult sits outside the panel it watches, so it needs this reference to tell when the
    // panel shows.
    result.panel = &o;
    result.coins = &coins;
    result.record = &record;
}

}  // namespace

// Drawn in this order: how to play opens over the start panel; pause over everything.
void buildZombiePanels(eng::World& w, eng::GameObject& canvas, hf::InvModeUIMenu& game) {
    losePanel(w, canvas, game);
    startPanel(w, canvas, game);
    // The switch belongs on the canvas because it must be above both buttons that call it: the one
    // that opens the page is in the start panel, the one that closes it in the page itself. The
    // canvas also stays active when the page is switched off.
    canvas.addComponent<PanelSwitch>().panel = &infoPanel(w, canvas);
    game.PausePanel = &buildPausePanel(w, canvas, "InvModeUIMenu");
}

}  // namespace content
