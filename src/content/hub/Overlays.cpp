// The overlays of the hub: the daily bonus, the first run's welcome, the language choice and the
// exit question.
#include "content/effects/Effects.hpp"
#include "content/hub/HubPages.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BoxOpen.hpp"
#include "game/frontend/DayBonus.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/LanguageChoice.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/SoundSettings.hpp"

namespace content::hub {
namespace {

// One box of the daily bonus: the glow behind it, the box, its lid and the amount it reveals,
// all in a button that opens it.
void giftBox(Hub& hub, eng::GameObject& card, hf::DayBonus& bonus, int k) {
    eng::World& w = hub.world;
    // The four boxes stand at -330, -110, 110 and 330, even about the card's centre, with 50
    // between boxes 170 wide.
    const float x = -330 + 220 * float(k);
    // The index counts from zero but object names and handlers count from one: index 0 gives
    // "Box1" and "DayBonus.SetBonus1".
    const std::string number = std::to_string(k + 1);
    // Made before the box and on the card, so it is drawn behind the box; as a child of the box it
    // would lie over the button's face.
    eng::GameObject& glow =
        eng::createElement(w, ("Glow" + number).c_str(), card, centred({x, 10}, {260, 260}));
    glow.addComponent<eng::Image>(hubart::glow()).preserveAspect = true;
    glow.setActive(false);
    // The button's face is fully transparent and its border removed below, so only the box and lid
    // pictures show while the whole square takes the press.
    eng::GameObject& box = button(hub, card, ("Box" + number).c_str(), centred({x, 20}, {170, 170}),
                                  "", "DayBonus.SetBonus" + number, eng::Color{0, 0, 0, 0});
    auto* face = box.getComponent<eng::Panel>();
    face->borderWidth = 0;
    picture(hub, box, "Body", RectDef::fill(), hubart::giftBox(k));
    eng::GameObject& lid = picture(hub, box, "Lid", RectDef::fill(), hubart::giftLid(k));
    // A child of the card made after the box, so the amount is drawn over the lid. Like the glow
    // it starts hidden, and the box's opening script holds the references to both.
    eng::Text& amount = text(hub, card, ("Amount" + number).c_str(), centred({x, -40}, {200, 70}),
                             54, colour::kGold, "");
    amount.outlineWidth = 5;
    amount.gameObject().setActive(false);
    auto& open = box.addComponent<hf::BoxOpen>();
    open.Lid = &lid;
    open.Glow = &glow;
    open.Amount = &amount.gameObject();
    // Tables of the bonus component's numbered fields, so the index picks the matching pair: index
    // 2 fills B3 and T3. The index must stay within 0 to 3, as nothing checks it.
    eng::ObjectRef* boxes[] = {&bonus.B1, &bonus.B2, &bonus.B3, &bonus.B4};
    eng::Ref<eng::Text>* amounts[] = {&bonus.T1, &bonus.T2, &bonus.T3, &bonus.T4};
    *boxes[k] = &box;
    *amounts[k] = &amount;
}

}  // namespace

// Builds the daily bonus and connects its component to the day counter, the four boxes, the
// collect button and the sound. The component goes on the outer panel, the same object the main
// menu is given.
void buildDailyBonus(Hub& hub) {
    eng::GameObject& card = page(hub, "PanelDailyBonus", {1000, 580}, colour::kGold, "bonus.title");
    // The page helper returns the inner card, so the panel is taken as its parent; this depends on
    // the card being a direct child of the panel.
    eng::GameObject& panel = *card.parent();
    hub.menu.PanelDailyBonus = &panel;
    auto& bonus = panel.addComponent<hf::DayBonus>();
    // The day counter in a gold badge under the title.
    eng::GameObject& badge =
        eng::createElement(hub.world, "DayBadge", card, centred({0, -166}, {250, 50}));
    auto& face = badge.addComponent<eng::Panel>(eng::Color::rgb(0x11131F, 0.85f));
    face.cornerRadius = 25;
    face.borderWidth = 3;
    face.borderColor = colour::kGold;
    face.blocksPointers = false;
    // Label and number are separate texts aligned towards each other. In the badge of 250 the
    // label ends at 140 and the number begins at 154, which leaves a space of 14 however long
    // either of them is.
    eng::Text& day = text(hub, badge, "DayLabel", RectDef::at(anchor::left, {16, 0}, {124, 40}), 28,
                          eng::Color::white(), "bonus.day");
    day.align = eng::TextAlign::Right;  // a word space short of the number, as "Day 3" reads
    eng::Text& count = text(hub, badge, "Day", RectDef::at(anchor::right, {-16, 0}, {80, 40}), 32,
                            colour::kGold, "");
    count.align = eng::TextAlign::Left;
    bonus.Day = &count;
    text(hub, card, "Pick", centred({0, -112}, {800, 40}), 28, colour::kMuted, "bonus.pick");
    for (int k = 0; k < 4; ++k) giftBox(hub, card, bonus, k);
    eng::GameObject& collect = button(hub, card, "ButtonCollect", centred({0, 210}, {340, 80}),
                                      "bonus.collect", "DayBonus.Collect", colour::kGo);
    bonus.ButtonCollect = &collect;
    // The source is made with the box sound already in it and belongs to the effects group, so it
    // is not governed as music.
    auto& sound = panel.addComponent<eng::AudioSource>(boxOpenClip());
    sound.group = hf::kEffectsGroup;
    bonus.Aud = &sound;
}

// Needs no reference stored in the menu, unlike the daily bonus: the page is known by its name
// constant, and its one button goes through the menu's own handler.
void buildFirstRunPanel(Hub& hub) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kFirstCoins, {820, 480}, colour::kGold, "first.title");
    picture(hub, card, "Coins", centred({0, -70}, {130, 130}), hubart::icon(Icon::CoinStack));
    text(hub, card, "Line1", centred({0, 30}, {740, 38}), 28, eng::Color::white(), "first.line1");
    text(hub, card, "Line2", centred({0, 76}, {740, 38}), 26, colour::kMuted, "first.line2");
    button(hub, card, "FirstCoinsButton", centred({0, 170}, {320, 80}), "first.ok",
           menuHandler("CloseFirstCoins"), colour::kGo);
}

// Makes one row per language, each with a check mark handed to the choice component.
void buildLanguagePanel(Hub& hub) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kLanguage, {720, 640}, colour::kSecondary, "language.title");
    auto& choice = card.addComponent<hf::LanguageChoice>();
    // This list and the names below run parallel to the language codes, so all three must keep the
    // same order. Both hold five entries, so a sixth language needs one added to each before the
    // count grows.
    const char* handlers[] = {"SetLanguageRus", "SetLanguageEng", "SetLanguageGer", "SetLanguageFR",
                              "SetLanguageIsp"};
    const char* names[] = {"language.own.ru", "language.own.en", "language.own.de",
                           "language.own.fr", "language.own.es"};
    for (int k = 0; k < hf::kLanguageCount; ++k) {
        const std::string code(hf::kLanguageCodes[size_t(k)]);
        // Rows are 88 apart and 74 high, which leaves 14 between them. They run from -150 to 202,
        // and the fifth ends at 239, inside the card's 320.
        eng::GameObject& b = button(hub, card, ("Language_" + code).c_str(),
                                    centred({0, -150 + 88 * float(k)}, {440, 74}), names[k],
                                    menuHandler(handlers[k]), colour::kSecondary);
        eng::GameObject& mark =
            picture(hub, b, "Mark", RectDef::at(anchor::left, {40, 0}, {46, 46}),
                    hubart::icon(Icon::Check));
        mark.getComponent<eng::Image>()->color = colour::kGold;
        // Marks are stored by the same index as the language codes, so the position of a mark
        // tells its language.
        choice.Marks[size_t(k)] = &mark;
    }
    iconButton(hub, card, "CloseLanguageButton", RectDef::at(anchor::topRight, {-22, 22}, {64, 64}),
               Icon::Minus, menuHandler("CloseLanguage"), eng::Color::rgb(0xC0392B));
}

// Asks before leaving. The refusal shares the shop's closing handler instead of having its own, so
// a change to that handler affects this question too.
void buildExitQuestion(Hub& hub) {
    eng::GameObject& card = page(hub, hf::hubpage::kExit, {680, 380}, colour::kRed, "exit.title");
    text(hub, card, "Line", centred({0, -20}, {600, 40}), 28, colour::kMuted, "exit.line");
    button(hub, card, "ExitYesButton", centred({-140, 100}, {240, 76}), "exit.yes",
           menuHandler("ExitGame"), eng::Color::rgb(0xC0392B));
    button(hub, card, "ExitNoButton", centred({140, 100}, {240, 76}), "exit.no",
           menuHandler("CloseShop"), colour::kGo);
}

}  // namespace content::hub
