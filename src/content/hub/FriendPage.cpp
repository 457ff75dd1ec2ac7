// The duel with a friend on another device: host a room, or type the friend's code and join.
#include "content/hub/HubPages.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "game/frontend/FriendEntry.hpp"
#include "game/frontend/HubPages.hpp"

namespace content::hub {
namespace {

constexpr eng::Color kAccent = eng::Color::rgb(0x8E44AD);

// The code box: a click edits it, with the game's keyboard where the device has none.
eng::TextField& codeField(Hub& hub, eng::GameObject& card, Vec2 at, Vec2 tallAt) {
    eng::GameObject& box = eng::createElement(hub.world, "CodeField", card, centred(at, {300, 64}));
    eng::placeWhenTall(box, centred(tallAt, {300, kTallButtonHeight}));
    auto& face = box.addComponent<eng::Panel>(eng::Color::rgb(0x11131F));
    face.cornerRadius = 14;
    face.borderWidth = 3;
    face.borderColor = colour::kMuted;
    box.addComponent<eng::Button>("FriendEntry.EditCode");
    addClickSound(box);
    eng::Text& shown = text(hub, box, "CodeText", RectDef::fill(14), 34, eng::Color::white(), "");
    auto& field = box.addComponent<eng::TextField>();
    field.label = &shown;
    field.maxCharacters = 6;
    return field;
}

}  // namespace

void buildFriendPage(Hub& hub) {
    hf::FriendEntry::registerHandlers();
    eng::GameObject& card = page(hub, hf::hubpage::kFriend, {860, 520}, kAccent, "friend.title");
    tallCard(card, {696, 760});
    auto& entry = card.addComponent<hf::FriendEntry>();
    eng::placeWhenTall(button(hub, card, "HostButton", centred({-200, -40}, {300, 90}),
                              "friend.host", "FriendEntry.Host", colour::kGo),
                       centred({0, -200}, {400, 96}));
    eng::placeWhenTall(text(hub, card, "CodeHint", centred({200, -140}, {340, 36}), 24,
                            colour::kMuted, "friend.code_hint")
                           .gameObject(),
                       centred({0, -110}, {560, 36}));
    eng::TextField& field = codeField(hub, card, {200, -80}, {0, -40});
    entry.codeField = &field;
    eng::placeWhenTall(button(hub, card, "JoinButton", centred({200, 10}, {300, 78}), "friend.join",
                              "FriendEntry.Join", colour::kPrimary),
                       centred({0, 60}, {300, kTallButtonHeight}));
    eng::Text& message = text(hub, card, "CodeMessage", centred({200, 84}, {380, 40}), 22,
                              colour::kRed, "friend.code_bad");
    eng::placeWhenTall(message.gameObject(), centred({0, 140}, {560, 40}));
    message.gameObject().setActive(false);
    entry.message = &message;
    eng::GameObject& back =
        button(hub, card, "FriendBackButton", RectDef::at(anchor::bottomLeft, {36, -30}, {220, 64}),
               "button.back", menuHandler("CloseFriend"), colour::kSecondary);
    eng::resizeWhenTall(back, {220, kTallButtonHeight});
    buildOnScreenKeyboard(hub, card, field);
}

}  // namespace content::hub
