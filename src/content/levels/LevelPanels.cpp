/*
 * Builds the panels of a level scene, from the start card to the pause card, and wires them to the
 * level controller. Each builder makes an overlay on the canvas, fills a card inside it and names
 * its buttons' actions as "Controller.Method" strings. The overlay, with the labels and stars the
 * controller has to reach later, goes into the controller's fields; the pause builder returns its
 * overlay instead. buildLevelPanels runs the builders in drawing order. Order counts inside the
 * info panel too: the owned goods are created first, and only then does explainOwnedGoods search
 * the card for them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/effects/Effects.hpp"
#include "content/levels/GoodsLines.hpp"
#include "content/levels/LevelScripts.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/LevelUi.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/GoodsTip.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/frontend/WalletLabel.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::RectDef;
using eng::Vec2;
using matchkit::kSmall;
using matchkit::kWide;
using ui::centred;

// Weapon ids of the translation table, in weapon-slot order.
constexpr std::array<const char*, 9> kWeaponNames = {
    "weapon.stick", "weapon.motuga", "weapon.kirka",      "weapon.sword", "weapon.luk",
    "weapon.molot", "weapon.kosa",   "weapon.supersword", "weapon.egg"};

// `at` is the middle of the box, not the start of the text: with x -235 and width 440 the
// left-aligned words begin at -455.
eng::Text& heading(eng::World& w, eng::GameObject& parent, const char* name, Vec2 at, float width,
                   std::string_view id) {
    eng::Text& t = ui::label(w, parent, name, centred(at, {width, 34}), 26, ui::colour::kGold, id);
    t.align = eng::TextAlign::Left;
    return t;
}

// Placed like heading. `args` go to the translated text; the box is 30 high, so callers that want
// more room replace its size afterwards.
eng::Text& line(eng::World& w, eng::GameObject& parent, const char* name, Vec2 at, float width,
                std::string_view id, hf::TextArgs args = {}) {
    eng::Text& t =
        ui::label(w, parent, name, centred(at, {width, 30}), 23, eng::Color::white(), id, args);
    t.align = eng::TextAlign::Left;
    return t;
}

// --- Start panel: the level's name and task, play, not again, back to the hub.
void startPanel(eng::World& w, eng::GameObject& canvas, const LevelRow& row,
                hf::UIPlayMode& level) {
    eng::GameObject& o = ui::overlay(w, canvas, "StartPanel");
    eng::GameObject& c = ui::card(w, o, {760, 470}, ui::colour::kGold);
    ui::label(w, c, "Chapter", centred({0, -182}, {600, 34}), 26, ui::colour::kMuted, "level.set",
              {{"n", row.set}});
    ui::label(w, c, "Level", centred({0, -140}, {600, 40}), 32, ui::colour::kGold, "level.number",
              {{"n", row.level}});
    ui::label(w, c, "Title", centred({0, -80}, {700, 76}), 62, eng::Color::white(), row.titleId);
    ui::label(w, c, "Task", centred({0, -14}, {680, 40}), 30, ui::colour::kMuted, row.taskId);
    ui::button(w, c, "CloseToStart1Button", centred({0, 74}, kWide), "panel.start.play",
               "UIPlayMode.CloseToStart1", ui::colour::kGo);
    // A button like its neighbour, not a check box: pressing it moves on at once, as play does,
    // and only remembers to open with the info panel next time.
    ui::button(w, c, "DontShowButton", centred({170, 170}, {400, 56}), "panel.start.dont_show",
               "UIPlayMode.DontShow", ui::colour::kSecondary);
    backOnEscape(o, ui::button(w, c, "CloseToLVLButton", centred({-200, 170}, {200, 56}),
                               "button.menu", "UIPlayMode.CloseToLVL", ui::colour::kSecondary));
    // The overlay is stored rather than the card, so switching this one object takes the card
    // inside it along.
    level.StartPanel = &o;
}

}  // namespace

namespace {

// What a control does, for a GoodsTip to show: never drawn itself.
eng::Text& hiddenDescription(eng::World& w, eng::GameObject& control) {
    // explainOwnedGoods finds this label by its name, so the two strings must change together. It
    // starts without text; the caller fills it in.
    eng::Text& says =
        ui::label(w, control, "Description", RectDef::fill(), 18, ui::colour::kMuted, "");
    says.gameObject().setActive(false);
    return says;
}

}  // namespace

// Call this after the booster icons and weapon buttons are on the card: it pairs up the children
// present at that moment, and later ones would get no tip. `tallAt` is the line's place on an
// upright screen.
void explainOwnedGoods(eng::World& w, eng::GameObject& card, const RectDef& at,
                       const RectDef& tallAt) {
    eng::Text& line = ui::label(w, card, "GoodsTip", at, 19, ui::colour::kMuted, "");
    line.wrap = true;
    eng::placeWhenTall(line.gameObject(), tallAt);
    auto& tip = line.gameObject().addComponent<hf::GoodsTip>();
    tip.line = &line;
    eng::Text& resting = hiddenDescription(w, line.gameObject());
    hf::localize(resting, "panel.info.goods_tip");
    tip.resting = &resting;
    for (eng::GameObject* child : card.children()) {
        eng::GameObject* says = child->findChild("Description");
        auto* control = child->getComponent<eng::Button>();
        // Both parts are required. Headings and count badges have no button, the fight and menu
        // buttons have no description, and the tip line itself holds a description but no button,
        // so all of these are passed over.
        if (says && control && says->getComponent<eng::Text>())
            tip.add(*control, *says->getComponent<eng::Text>());
    }
}

// Lays the owned boosters out in a row from `at` and returns whether there was at least one, which
// the info panel uses to show or hide the heading. Kinds that are skipped leave no gap, since x
// moves on only after an icon is drawn.
bool buildOwnedBoosters(eng::World& w, eng::GameObject& c, Vec2 at, bool twoPlayers) {
    float x = at.x;
    bool any = false;
    for (const BoosterKind& k : boosterKinds()) {
        if (twoPlayers && k.onePlayerOnly) continue;
        int count = storedSetting(w, k.key);
        // Invulnerability counts as owned at any value but zero, so a stored -1 still shows it;
        // the other boosters need a positive count.
        if (k.key == hf::keys::kInvulnerability ? count == 0 : count <= 0) continue;
        eng::GameObject& icon =
            ui::picture(w, c, "Owned", centred({x, at.y}, {52, 52}), levelart::booster(k.icon));
        // Pointing at it or holding it says what it does; it spends nothing here.
        icon.addComponent<eng::Button>();
        // The description is chosen by the key's position in kBoosterKeys, not by its turn in this
        // loop, so the two lists need not share an order. Each kind's key must be in that list: a
        // failed search would give an index one past its last entry.
        const auto index =
            std::find(hf::keys::kBoosterKeys.begin(), hf::keys::kBoosterKeys.end(), k.key) -
            hf::keys::kBoosterKeys.begin();
        describeBooster(hiddenDescription(w, icon), size_t(index));
        // The badge is a child of the card, not of the icon, and is centred 22 right of and below
        // the icon's middle. With the icon reaching 26 each way, it covers the lower right corner.
        eng::Text& n = ui::label(w, c, "OwnedCount", centred({x + 22, at.y + 22}, {40, 24}), 20,
                                 eng::Color::white(), "");
        n.text = "×" + std::to_string(count);
        x += 64;
        any = true;
    }
    return any;
}

namespace {

// --- Info panel: the task, the controls, the stars, what the player owns; fight or go back.
void infoPanel(eng::World& w, eng::GameObject& canvas, const LevelRow& row, hf::UIPlayMode& level,
               bool twoPlayers) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelInfo");
    eng::GameObject& c = ui::card(w, o, {1000, 640}, ui::colour::kGo);
    // On an upright phone the card narrows and the right-hand column goes under the left one.
    eng::resizeWhenTall(c, {680, 1000});
    // The card is built in four groups, each opened by noting the child count and closed by a
    // moveWhenTall call that shifts the children added since. A new control must be created
    // between the right pair, or it moves with another group on an upright screen.
    size_t titles = c.children().size();
    ui::label(w, c, "Title", centred({0, -250}, {900, 56}), 46, eng::Color::white(),
              "panel.info.title");
    ui::label(w, c, "Level", centred({0, -204}, {900, 34}), 26, ui::colour::kGold, row.titleId);
    eng::moveWhenTall(c, titles, {0, -180});

    // These are column centres. With width 440 the left column covers -455 to -15 and the right
    // one 30 to 470, both inside the card's half width of 500.
    constexpr float kLeft = -235, kRight = 250, kColumn = 440;
    size_t left = c.children().size();
    heading(w, c, "TaskHeading", {kLeft, -150}, kColumn, "panel.info.task");
    eng::GameObject& task = line(w, c, "Task", {kLeft, -104}, kColumn, row.taskId).gameObject();
    task.getComponent<eng::UIRect>()->size = {kColumn, 58};
    eng::Text& controls = line(w, c, "Controls", {kLeft, -46}, kColumn, "hint.controls");
    hf::localizeSteering(controls, "hint.controls");
    controls.fontSize = 20;
    controls.color = ui::colour::kMuted;
    controls.gameObject().getComponent<eng::UIRect>()->size = {kColumn, 50};
    // The second player's hint fills a gap kept at y 0, between the controls at -46 and the stars
    // heading at 54, so nothing below it has to shift between the modes.
    if (twoPlayers) {
        eng::Text& second = line(w, c, "Controls2", {kLeft, 0}, kColumn, "hint.player2");
        second.fontSize = 20;
        second.color = ui::colour::kMuted;
        second.gameObject().getComponent<eng::UIRect>()->size = {kColumn, 50};
    }
    heading(w, c, "StarsHeading", {kLeft, 54}, kColumn, "panel.info.stars");
    // The same ids in the same order as in winPanel, so the rules read here match the stars shown
    // at the end.
    const char* stars[] = {"star.win", "star.no_boosters", "star.healthy"};
    for (int k = 0; k < 3; ++k) {
        float y = 94 + 38 * float(k);
        ui::picture(w, c, "Star", centred({kLeft - 200, y}, {32, 32}), levelart::star());
        line(w, c, "StarRule", {kLeft + 24, y}, kColumn - 48, stars[k]);
    }

    // Adding 235 brings this column to the middle of the narrow card. Its last star rule goes from
    // y 170 to -10, and the right column's first heading from -150 to 40, so one ends above the
    // other.
    eng::moveWhenTall(c, left, {-kLeft, -180});

    // Only what the player owns takes a place; the shop is named when something is missing.
    size_t right = c.children().size();
    // The icons come before their heading because only the result tells whether the heading should
    // show.
    bool boosters = buildOwnedBoosters(w, c, {kRight - 190, -100}, twoPlayers);
    heading(w, c, "BoostersHeading", {kRight, -150}, kColumn, "panel.info.boosters")
        .gameObject()
        .setActive(boosters);
    // Without boosters the weapons take over their place at the top of the column. With them, the
    // heading sits at -40 and the button rows at 6, 62 and 118, which still clears the shop line
    // at 150.
    float weaponsAt = boosters ? -40 : -150;
    bool weapons =
        buildWeaponControls(w, c, {kRight - 146, weaponsAt + 46}, level.Weapons, "UIPlayMode");
    heading(w, c, "WeaponsHeading", {kRight, weaponsAt}, kColumn, "panel.info.weapons")
        .gameObject()
        .setActive(weapons);
    // One missing kind of goods is enough for the shop line. If both are missing, it moves up into
    // the empty column.
    if (!weapons || !boosters) {
        float y = !weapons && !boosters ? -110 : 150;
        eng::Text& shop = line(w, c, "Shop", {kRight, y}, kColumn, "panel.info.none_owned");
        shop.color = ui::colour::kMuted;
        shop.fontSize = 22;
    }
    eng::moveWhenTall(c, right, {-kRight, 190});

    size_t buttons = c.children().size();
    ui::button(w, c, "CloseToStart2Button", centred({120, 240}, kWide), "panel.info.fight",
               "UIPlayMode.CloseToStart2", ui::colour::kGo);
    backOnEscape(o, ui::button(w, c, "InfoCloseToLVLButton", centred({-200, 240}, kSmall),
                               "button.menu", "UIPlayMode.CloseToLVL", ui::colour::kSecondary));
    eng::moveWhenTall(c, buttons, {0, 180});
    // Added after the last moveWhenTall because it brings its own upright place; inside the button
    // group it would be shifted as well.
    if (boosters || weapons)
        explainOwnedGoods(w, c, centred({0, 294}, {920, 28}), centred({0, 472}, {640, 44}));
    level.PanelInfo = &o;
}

// --- Lose panel.
void losePanel(eng::World& w, eng::GameObject& canvas, const LevelRow& row, hf::UIPlayMode& level) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelLose");
    eng::GameObject& c = ui::card(w, o, {720, 520}, ui::colour::kRed);
    ui::label(w, c, "KO", centred({0, -150}, {660, 110}), 96, ui::colour::kRed, "fight.ko");
    ui::label(w, c, "Title", centred({0, -66}, {660, 52}), 40, eng::Color::white(),
              "panel.lose.title");
    ui::label(w, c, "Level", centred({0, -16}, {660, 34}), 26, ui::colour::kMuted, row.titleId);
    ui::button(w, c, "RestartLoseButton", centred({0, 96}, kWide), "panel.lose.retry",
               "UIPlayMode.RestartLose", ui::colour::kGo);
    ui::button(w, c, "BackToMenuLoseButton", centred({0, 190}, kSmall), "button.menu",
               "UIPlayMode.BackToMenuLose", ui::colour::kSecondary);
    level.PanelLose = &o;
}

// The prize as the panels show it: a coin and, just right of it, the number. `at` is where the
// coin meets the number.
eng::Text& prizeLine(eng::World& w, eng::GameObject& c, Vec2 at, float coinSize, float fontSize) {
    // With x -60 and a coin of 110, the coin covers -175.5 to -65.5 and the number's box starts at
    // -49, so the gap grows with the coin and not with the digits.
    ui::picture(w, c, "Coin", centred({at.x - coinSize * 0.55f, at.y}, {coinSize, coinSize}),
                levelart::coin());
    eng::Text& amount =
        ui::label(w, c, "Prize", centred({at.x + coinSize * 1.6f, at.y}, {coinSize * 3, coinSize}),
                  fontSize, ui::colour::kGold, "");
    amount.align = eng::TextAlign::Left;
    return amount;
}

// --- Money panel: the prize, the double-reward offer, collect.
void moneyPanel(eng::World& w, eng::GameObject& canvas, hf::UIPlayMode& level) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelMoney");
    eng::GameObject& c = ui::card(w, o, {720, 520}, ui::colour::kGold);
    ui::label(w, c, "Title", centred({0, -190}, {660, 64}), 54, ui::colour::kGold,
              "panel.win.title");
    ui::label(w, c, "Reward", centred({0, -124}, {660, 40}), 32, eng::Color::white(),
              "panel.money.title");
    // The amount stays empty here; the controller gets the label to write into. winPanel, in
    // contrast, fills its own from the row.
    eng::Text& amount = prizeLine(w, c, {-60, -30}, 110, 96);
    level.TextMoneyWin = &amount;
    eng::GameObject& twice =
        ui::button(w, c, "X2MoneyWinButton", centred({0, 90}, {420, 72}), "panel.money.double",
                   "UIPlayMode.X2MoneyWin", eng::Color::rgb(0x8E44AD));
    level.X2BTN = &twice;
    ui::button(w, c, "CloseMoneyButton", centred({0, 186}, kWide), "panel.money.to_stars",
               "UIPlayMode.CloseMoney", ui::colour::kGo);
    // The script sits on the overlay, not on the button it switches: on the button it would stop
    // running once it had hidden it, and could not bring it back.
    auto& offer = o.addComponent<DoubleRewardOffer>();
    offer.button = &twice;
    // The controller is held through a checked reference, so if it is gone the offer simply reads
    // as unavailable.
    offer.offered = [ref = eng::Ref<hf::UIPlayMode>(&level)] {
        return ref && ref->doubleRewardOffered();
    };
    ui::resultWallet(w, o);
    level.PanelMoney = &o;
}

// --- Win panel: three stars, how many were earned, the prize, the way on.
void winPanel(eng::World& w, eng::GameObject& canvas, const LevelRow& row, hf::UIPlayMode& level) {
    eng::GameObject& o = ui::overlay(w, canvas, "PanelWin");
    eng::GameObject& c = ui::card(w, o, {720, 560}, ui::colour::kGold);
    ui::label(w, c, "Title", centred({0, -222}, {660, 60}), 52, ui::colour::kGold,
              "panel.win.title");
    ui::label(w, c, "Level", centred({0, -172}, {660, 34}), 26, ui::colour::kMuted, row.titleId);
    const char* rules[] = {"star.win", "star.no_boosters", "star.healthy"};
    // Pointers to the controller's three separate fields, so that the loop can fill them by index.
    eng::ObjectRef* earned[] = {&level.ok1, &level.ok2, &level.ok3};
    auto& count = o.addComponent<StarCount>();
    for (int k = 0; k < 3; ++k) {
        bool middle = k == 1;
        float size = middle ? 150 : 118;
        // The stars stand at x -190, 0 and 190, the middle one larger and 16 higher.
        Vec2 at{float(k - 1) * 190, middle ? -80.0f : -64.0f};
        eng::GameObject& slot =
            ui::picture(w, c, "StarSlot", centred(at, {size, size}), levelart::emptyStar());
        eng::GameObject& star = ui::picture(w, slot, ("ok" + std::to_string(k + 1)).c_str(),
                                            RectDef::fill(), levelart::star());
        *earned[k] = &star;
        // Clear from the start, so that a star the controller switches on does not flash at full
        // strength before StarCount first handles it.
        star.getComponent<eng::Image>()->color = eng::Color::white().withAlpha(0);
        count.stars.emplace_back(&star);
        // One source per note, stored by turn and not by star: if only the first and third stars
        // are earned, they play notes 0 and 1.
        auto& note = o.addComponent<eng::AudioSource>(starClip(k));
        note.group = hf::kEffectsGroup;
        count.notes[size_t(k)] = &note;
        eng::Text& rule = ui::label(w, c, "StarRule", centred({at.x, 14}, {184, 48}), 19,
                                    ui::colour::kMuted, rules[k]);
        rule.wrap = true;
    }
    count.line = &ui::label(w, c, "StarCount", centred({0, 62}, {660, 34}), 26, eng::Color::white(),
                            "panel.win.stars", {{"n", 0}});
    eng::Text& prize = prizeLine(w, c, {-30, 118}, 54, 44);
    prize.text = std::to_string(row.prize);
    level.TextMoneyWin2 = &prize;
    ui::button(w, c, "NextWinButton", centred({110, 210}, kWide), "panel.win.collect_next",
               "UIPlayMode.NextWin", ui::colour::kGo);
    ui::button(w, c, "BackToMenuWinButton", centred({-200, 210}, {200, 64}), "button.menu",
               "UIPlayMode.BackToMenuWin", ui::colour::kSecondary);
    ui::resultWallet(w, o);
    level.PanelWin = &o;
}

}  // namespace

// The weapons owned, each a control that arms the fighter for this fight.
bool buildWeaponControls(eng::World& w, eng::GameObject& c, Vec2 at,
                         std::array<eng::ObjectRef, 9>& slots, const std::string& controller) {
    // The owned slots are collected first, so that their buttons can be packed together in slot
    // order.
    std::vector<int> owned;
    for (int slot = 0; slot < int(slots.size()); ++slot)
        if (storedSetting(w, *hf::keys::weaponKeyForSlot(slot)) > 0) owned.push_back(slot);
    constexpr Vec2 kSize{142, 48};
    for (int slot = 0; slot < int(slots.size()); ++slot) {
        auto place = std::find(owned.begin(), owned.end(), slot);
        // A slot that is not owned gets the index just after the last owned one. Owning slots 0, 4
        // and 8 gives them 0, 1 and 2, and the other six all get 3. Index 3 wraps to the second
        // row.
        int index = int(place - owned.begin());
        Vec2 where{at.x + float(index % 3) * (kSize.x + 8), at.y + float(index / 3) * 56};
        // Slots count from 0, names and handlers from 1: slot 0 is "Weapon1Button" and calls
        // "Weapon1". The controller named by the caller needs handlers for 1 to 9.
        std::string number = std::to_string(slot + 1);
        eng::GameObject& b = ui::button(w, c, ("Weapon" + number + "Button").c_str(),
                                        centred(where, kSize), kWeaponNames[size_t(slot)],
                                        controller + ".Weapon" + number, ui::colour::kSecondary);
        // Relies on ui::button giving its button a child called "Label" that carries the text.
        b.findChild("Label")->getComponent<eng::Text>()->fontSize = 18;
        describeWeapon(hiddenDescription(w, b), size_t(slot));
        // Filled for unowned weapons too, so the caller's array has no empty entry; the return
        // value alone says whether something is owned.
        slots[size_t(slot)] = &b;
    }
    return !owned.empty();
}

// The controller is known here only by name, so any controller with Continue, Restart and
// BackToMenu handlers can use this panel. The caller stores the returned overlay.
eng::GameObject& buildPausePanel(eng::World& w, eng::GameObject& canvas,
                                 const std::string& controller) {
    eng::GameObject& o = ui::overlay(w, canvas, "PausePanel");
    eng::GameObject& c = ui::card(w, o, {520, 420}, ui::colour::kSecondary);
    ui::label(w, c, "Title", centred({0, -140}, {460, 64}), 54, eng::Color::white(),
              "panel.pause.title");
    ui::button(w, c, "ContinueButton", centred({0, -40}, kWide), "button.continue",
               controller + ".Continue", ui::colour::kGo);
    ui::button(w, c, "RestartButton", centred({0, 56}, kWide), "button.restart",
               controller + ".Restart");
    ui::button(w, c, "BackToMenuButton", centred({0, 146}, kSmall), "button.menu",
               controller + ".BackToMenu", ui::colour::kSecondary);
    return o;
}

// Drawn in this order: a lose and a win may both show (two players, one down), and then the
// prize stays in reach on top; the pause panel opens over everything.
void buildLevelPanels(eng::World& w, eng::GameObject& canvas, const LevelRow& row,
                      hf::UIPlayMode& level, bool twoPlayers) {
    losePanel(w, canvas, row, level);
    winPanel(w, canvas, row, level);
    moneyPanel(w, canvas, level);
    startPanel(w, canvas, row, level);
    infoPanel(w, canvas, row, level, twoPlayers);
    level.PausePanel = &buildPausePanel(w, canvas, "UIPlayMode");
}

}  // namespace content
