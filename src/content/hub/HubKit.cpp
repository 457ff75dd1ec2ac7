/*
 * Builds the hub's interface pieces by taking the plain elements of levelui and adjusting their
 * panels, labels and placements. A page starts with a layer and a card, and the other helpers then
 * hang text, buttons and pictures on that card or on each other. The one piece of shared state
 * written here is the hub's list of layers, which grows in the order pages are built. Many inner
 * sizes are fractions of the `size` in the given placement, so the composite controls need a real
 * width and height there, not the negative margins of a stretched element.
 */
#include "content/hub/HubKit.hpp"

#include "content/scenes/LevelArt.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/RewardRise.hpp"

namespace content::hub {

// "CloseFriend" becomes "MainMenuController.CloseFriend".
std::string menuHandler(std::string_view handler) {
    return "MainMenuController." + std::string(handler);
}

// Needs the layer made by levelui to carry a Panel when `dim` is false, as the result is used
// without a check. An empty `titleId` leaves the card without a "Title" child.
eng::GameObject& page(Hub& hub, const char* name, eng::Vec2 size, eng::Color accent,
                      std::string_view titleId, bool dim) {
    eng::GameObject& layer = levelui::overlay(hub.world, hub.canvas, name);
    // The panel stays in place and only turns fully transparent, so code that looks for it on the
    // layer still finds it.
    if (!dim) layer.getComponent<eng::Panel>()->color = eng::Color{0, 0, 0, 0};
    // Build order is list order here, so moving a page's builder also moves its layer in the list.
    hub.layers.push_back(&layer);
    eng::GameObject& card = levelui::card(hub.world, layer, size, accent);
    if (!titleId.empty()) {
        eng::Text& title = text(hub, card, "Title",
                                eng::RectDef::at(eng::anchor::top, {0, 30}, {size.x - 200, 64}), 50,
                                eng::Color::white(), titleId);
        title.shrinkToFit = true;
    }
    return card;
}

// Works on a copy of the landscape placement and stores it as the upright one, so landscape is
// untouched. A position of {0, 30} moved by {0, 20} gives {0, 50} when upright. A second call
// starts from landscape again and replaces the first shift instead of adding to it. An element
// without a UIRect is returned unchanged.
eng::GameObject& tallMoved(eng::GameObject& element, eng::Vec2 by) {
    if (auto* rect = element.getComponent<eng::UIRect>()) {
        eng::RectDef at = rect->placement(false);
        at.position = at.position + by;
        rect->tall = at;
    }
    return element;
}

// The title's width was fixed from the landscape card, so it has to be worked out again: a card
// going from 860 to 696 wide takes its title from 660 to 496. The title is found by name, and a
// card without one is simply resized.
void tallCard(eng::GameObject& card, eng::Vec2 size) {
    eng::placeWhenTall(card, centred({0, 0}, size));
    if (eng::GameObject* title = card.findChild("Title"))
        eng::placeWhenTall(*title, eng::RectDef::at(eng::anchor::top, {0, 30}, {size.x - 200, 64}));
}

// `fontSize` is an upper limit: with wrapping off, a long translation stays on one line and is
// made smaller to fit its box.
eng::Text& text(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                float fontSize, eng::Color c, std::string_view id, hf::TextArgs args) {
    eng::Text& t = levelui::label(hub.world, parent, name, at, fontSize, c, id, args);
    t.wrap = false;
    t.shrinkToFit = true;
    return t;
}

eng::GameObject& button(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                        std::string_view labelId, const std::string& handler, eng::Color face) {
    return levelui::button(hub.world, parent, name, at, labelId, handler, face);
}

eng::GameObject& iconLabelButton(Hub& hub, eng::GameObject& parent, const char* name,
                                 const eng::RectDef& at, hubart::Icon icon,
                                 std::string_view labelId, const std::string& handler,
                                 eng::Color face) {
    eng::GameObject& b = levelui::button(hub.world, parent, name, at, labelId, handler, face);
    // On a button 90 high the icon is 50.4 across with an inset of 27, which makes `iconRoom`
    // 83.4. The label then moves right by 35.7 and loses 101.4 of its width, keeping it clear of
    // the icon.
    const float side = at.size.y * 0.56f, inset = at.size.y * 0.3f;
    picture(hub, b, "Icon", eng::RectDef::at(eng::anchor::left, {inset, 0}, {side, side}),
            hubart::icon(icon));
    // Relies on levelui's button having a child named "Label" with a UIRect; neither lookup is
    // checked.
    auto* place = b.findChild("Label")->getComponent<eng::UIRect>();
    const float iconRoom = inset + side + 6;
    place->position = {iconRoom / 2 - 6, 0};
    place->size = {-iconRoom - 18, -12};
    return b;
}

eng::GameObject& iconButton(Hub& hub, eng::GameObject& parent, const char* name,
                            const eng::RectDef& at, hubart::Icon icon, const std::string& handler,
                            eng::Color face) {
    eng::GameObject& b = levelui::button(hub.world, parent, name, at, "", handler, face);
    // Half the shorter side makes a square button a full circle, 32 for 64 by 64; an oblong one
    // gets rounded ends instead.
    b.getComponent<eng::Panel>()->cornerRadius = std::min(at.size.x, at.size.y) / 2;
    picture(hub, b, "Icon", eng::RectDef::fill(at.size.y * 0.2f), hubart::icon(icon));
    return b;
}

eng::GameObject& tile(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                      hubart::Icon icon, std::string_view labelId, const std::string& handler,
                      eng::Color face) {
    eng::GameObject& b = levelui::button(hub.world, parent, name, at, "", handler, face);
    b.getComponent<eng::Panel>()->cornerRadius = 28;
    // A lighter band across the top gives the tile some depth.
    eng::GameObject& shine = eng::createElement(hub.world, "Shine", b,
                                                {.anchorMin = {0, 0},
                                                 .anchorMax = {1, 0},
                                                 .position = {0, 8},
                                                 .size = {-24, at.size.y * 0.42f},
                                                 .pivot = {0.5f, 0}});
    auto& band = shine.addComponent<eng::Panel>(eng::Color{1, 1, 1, 0.12f});
    band.cornerRadius = 20;
    // The band lies over the button's face, so it must let clicks through to the button.
    band.blocksPointers = false;
    // The tighter side decides: a tile of 200 by 240 allows 110 by width and 120 by height, so the
    // icon is 110 and stays square.
    float iconSize = std::min(at.size.x * 0.55f, at.size.y * 0.5f);
    picture(hub, b, "Icon",
            eng::RectDef::at(eng::anchor::top, {0, at.size.y * 0.12f}, {iconSize, iconSize}),
            hubart::icon(icon));
    eng::Text& label = text(hub, b, "Label",
                            eng::RectDef::at(eng::anchor::bottom, {0, -at.size.y * 0.1f},
                                             {at.size.x - 24, at.size.y * 0.24f}),
                            at.size.y * 0.13f, eng::Color::white(), labelId);
    label.outlineWidth = 3;
    return b;
}

eng::GameObject& picture(Hub& hub, eng::GameObject& parent, const char* name,
                         const eng::RectDef& at, eng::TexturePtr texture) {
    return levelui::picture(hub.world, parent, name, at, std::move(texture));
}

// Returns the number's label, not the pill, so that the caller can keep it up to date.
eng::Text& wallet(Hub& hub, eng::GameObject& parent, const char* name, const eng::RectDef& at) {
    eng::GameObject& pill = eng::createElement(hub.world, name, parent, at);
    auto& face = pill.addComponent<eng::Panel>(eng::Color::rgb(0x11131F, 0.78f));
    face.cornerRadius = at.size.y / 2;
    face.borderWidth = 3;
    face.borderColor = colour::kGold.withAlpha(0.8f);
    face.blocksPointers = false;
    picture(hub, pill, "Coin",
            eng::RectDef::at(eng::anchor::left, {at.size.y * 0.55f, 0},
                             {at.size.y * 0.9f, at.size.y * 0.9f}),
            levelart::coin());
    eng::Text& amount = text(hub, pill, "Amount",
                             {.anchorMin = {0, 0},
                              .anchorMax = {1, 1},
                              .position = {at.size.y * 0.65f, 0},
                              .size = {-at.size.y * 1.5f, 0}},
                             at.size.y * 0.55f, colour::kGold, "");
    // Left alignment keeps the first digit beside the coin as the number grows.
    amount.align = eng::TextAlign::Left;
    amount.text.assign(1, '0');  // a literal assigned makes GCC 12 warn wrongly (-Wrestrict)
    // What a rewarded video pays rises towards the wallet from below it.
    eng::Text& plus = text(hub, pill, "CoinsPaid",
                           eng::RectDef::at(eng::anchor::bottom, {0, at.size.y * 1.4f},
                                            {at.size.x * 1.2f, at.size.y * 0.75f}),
                           at.size.y * 0.55f, colour::kGold, "");
    // Starts hidden and without words, and has to exist before the call below, which takes it
    // along with the amount.
    plus.gameObject().setActive(false);
    // Up from the middle of the screen into the wallet's coin.
    levelui::coinsArrive(hub.world, pill, amount, plus, {400, 320},
                         {-at.size.x / 2 + at.size.y * 0.55f, 0}, at.size.y * 0.6f);
    return amount;
}

}  // namespace content::hub
