// The gold game's screen: the clock counting down at the top, the gold mined so far beside it,
// and the opening, info, pause and money panels.
#include <string>

#include "content/countin/CountIn.hpp"
#include "content/levels/LevelScripts.hpp"
#include "content/modes/ModeArt.hpp"
#include "content/modes/ModeScreens.hpp"
#include "content/modes/ModeScripts.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/modes/gold/BonusMenu.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;
using ui::centred;

using matchkit::kSmall;
using matchkit::kWide;
using matchkit::wrappedLabel;

// Names a BonusMenu handler for a button, so that the class name stands in one place. The string
// is returned by value, and the temporary lives until the end of the button call it is passed to.
std::string handler(const char* op) {
    return matchkit::handler("BonusMenu", op);
}

void hud(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game) {
    matchkit::buildPauseButton(w, canvas, RectDef::at(eng::anchor::topLeft, {58, 52}, {64, 64}),
                               handler("Pause"));
    ui::picture(w, canvas, "ClockIcon", RectDef::at(eng::anchor::top, {-70, 52}, {64, 64}),
                modeart::clockIcon());
    eng::Text& time =
        ui::label(w, canvas, "TimeText", RectDef::at(eng::anchor::top, {40, 52}, {160, 70}), 56,
                  eng::Color::white(), "");
    // The opening value is read here once, so game.timer must be set before this runs, as
    // buildGoldMineScene does. The cast drops the fraction: 59.9 would show as 59.
    time.text = std::to_string(int(game.timer));
    // Left-aligned, so the digits stay beside the clock icon as the number gets shorter.
    time.align = eng::TextAlign::Left;
    game.TimeText = &time;
    // The coins mined so far, top right.
    ui::picture(w, canvas, "CoinIcon", RectDef::at(eng::anchor::topRight, {-250, 50}, {60, 60}),
                levelart::coin());
    eng::Text& coins =
        ui::label(w, canvas, "GoldText", RectDef::at(eng::anchor::topRight, {-40, 48}, {190, 64}),
                  50, ui::colour::kGold, "");
    coins.align = eng::TextAlign::Left;
    // The game is given no pointer to this label. GoldCounter sits on the label's own object and
    // is told both the game to read and the line to write.
    auto& counter = coins.gameObject().addComponent<GoldCounter>();
    counter.game = &game;
    counter.line = &coins;
}

// --- Opening panel: what the game is; on to the rules, not again, or back.
void startPanel(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "StartPanel");
    eng::GameObject& c = ui::card(w, o, {760, 480}, ui::colour::kGold);
    ui::label(w, c, "Title", centred({0, -180}, {700, 64}), 54, ui::colour::kGold, "gold.title");
    ui::picture(w, c, "Gold", centred({-250, -40}, {150, 150}), blockPicture(BlockKind::Gold));
    wrappedLabel(w, c, "Intro", {90, -40}, {460, 160}, 26, eng::Color::white(), "gold.intro");
    ui::button(w, c, "CloseToStart1Button", centred({0, 90}, kWide), "button.next",
               handler("CloseToStart1"), ui::colour::kGo);
    ui::button(w, c, "DontShowButton", centred({170, 180}, {400, 56}), "panel.start.dont_show",
               handler("DontShow"), ui::colour::kSecondary);
    // The back key is tied to leaving for the menu, not to going on to the rules.
    backOnEscape(o, ui::button(w, c, "StartBackToMenuButton", centred({-200, 180}, {200, 56}),
                               "button.menu", handler("BackToMenu"), ui::colour::kSecondary));
    game.StartPanel = &o;
}

// One rule of the info panel: a picture and its line.
void rule(eng::World& w, eng::GameObject& c, float y, eng::TexturePtr art, const char* id) {
    // The texture came in by value and is not used again, so it is moved into the picture. The
    // icon ends at -330 + 32 = -298 and the text box begins at 40 - 320 = -280, which leaves 18
    // between them.
    ui::picture(w, c, "RuleIcon", centred({-330, y}, {64, 64}), std::move(art));
    eng::Text& t = wrappedLabel(w, c, "Rule", {40, y}, {640, 70}, 24, eng::Color::white(), id);
    // Left-aligned, so that rules of different lengths start at the same distance from their
    // icons.
    t.align = eng::TextAlign::Left;
}

// --- Info panel: the rules; the count-in starts from here.
void infoPanel(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelInfo");
    eng::GameObject& c = ui::card(w, o, {860, 560}, ui::colour::kGo);
    ui::label(w, c, "Title", centred({0, -230}, {800, 56}), 46, eng::Color::white(), "gold.rules");
    // The rows stand 90 apart and their text is 70 high, which leaves 20 between them. A fifth row
    // at 220 would run into the buttons at 226, so another rule needs a taller card.
    rule(w, c, -140, modeart::pickaxeIcon(), "gold.rule.dig");
    rule(w, c, -50, blockPicture(BlockKind::Gold), "gold.rule.gold");
    rule(w, c, 40, bumperPicture(), "gold.rule.bumper");
    rule(w, c, 130, modeart::clockIcon(), "gold.rule.time");
    ui::button(w, c, "CloseToStart2Button", centred({120, 226}, kWide), "gold.go",
               handler("CloseToStart2"), ui::colour::kGo);
    backOnEscape(o, ui::button(w, c, "InfoBackToMenuButton", centred({-200, 226}, kSmall),
                               "button.menu", handler("BackToMenu"), ui::colour::kSecondary));
    game.PanelInfo = &o;
}

// --- Pause panel: the gold game has no restart.
void pausePanel(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game) {
    // No button goes to backOnEscape here, unlike on the start and info panels.
    eng::GameObject& o = ui::overlay(w, canvas, "PausePanel");
    eng::GameObject& c = ui::card(w, o, {520, 360}, ui::colour::kSecondary);
    ui::label(w, c, "Title", centred({0, -110}, {460, 64}), 54, eng::Color::white(),
              "panel.pause.title");
    ui::button(w, c, "ContinueButton", centred({0, -10}, kWide), "button.continue",
               handler("Continue"), ui::colour::kGo);
    ui::button(w, c, "BackToMenuButton", centred({0, 100}, kSmall), "button.menu",
               handler("BackToMenu"), ui::colour::kSecondary);
    game.PausePanel = &o;
}

// --- Money panel: the winnings, the all-time total, the offer to double them, the way out.
void moneyPanel(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelMoney");
    eng::GameObject& c = ui::card(w, o, {720, 540}, ui::colour::kGold);
    ui::label(w, c, "Title", centred({0, -200}, {660, 64}), 54, ui::colour::kGold, "gold.time_up");
    ui::label(w, c, "Mined", centred({0, -140}, {660, 36}), 28, eng::Color::white(), "gold.mined");
    ui::picture(w, c, "Coin", centred({-110, -50}, {110, 110}), levelart::coin());
    eng::Text& amount =
        ui::label(w, c, "TextMoneyWin", centred({90, -50}, {300, 110}), 96, ui::colour::kGold, "");
    amount.align = eng::TextAlign::Left;
    game.TextMoneyWin = &amount;
    eng::Text& total =
        ui::label(w, c, "Total", centred({0, 30}, {660, 32}), 24, ui::colour::kMuted, "");
    // GoldTotal is placed on the overlay and given the label to write; the game itself gets no
    // pointer to this line.
    o.addComponent<GoldTotal>().line = &total;
    eng::GameObject& twice =
        ui::button(w, c, "X2MoneyWinButton", centred({0, 110}, {420, 72}), "panel.money.double",
                   handler("X2MoneyWin"), eng::Color::rgb(0x8E44AD));
    // The button is known in two places, the game's X2BTN and the DoubleRewardOffer below, so a
    // replacement has to be set in both.
    game.X2BTN = &twice;
    auto& offer = o.addComponent<DoubleRewardOffer>();
    offer.button = &twice;
    // Captures a checked Ref and not the plain reference, because the function is kept in the
    // component after moneyPanel returns. If the game is gone, the Ref tests false,
    // doubleRewardOffered is not called and the answer is no offer.
    offer.offered = [ref = eng::Ref<hf::BonusMenu>(&game)] {
        return ref && ref->doubleRewardOffered();
    };
    ui::button(w, c, "MoneyBackToMenuButton", centred({0, 202}, kWide), "button.menu",
               handler("BackToMenu"), ui::colour::kGo);
    ui::resultWallet(w, o);  // where the result's coins land
    game.PanelMoney = &o;
}

}  // namespace

void buildGoldScreen(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game) {
    // Built first, so that the count-in picture made below already lies over the clock and the
    // coins. The duels add their HUD after the count-in and have to call setAsLastSibling instead.
    hud(w, canvas, game);
    eng::GameObject& joy = buildJoystick(w, canvas, "JoyP1", "Horizontal", "Vertical");
    // One player, one stick: the null pointer fills the place where the local duel passes its
    // second joystick.
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::Bonus, countInSticks(joy, nullptr));
    game.ImgTimer = &timer;
    buildCountInSound(w);
    // Each call stores its panel in the game. Panels added later lie on top, so pause covers info,
    // which covers the start and money panels.
    moneyPanel(w, canvas, game);
    startPanel(w, canvas, game);
    infoPanel(w, canvas, game);
    pausePanel(w, canvas, game);
}

}  // namespace content
