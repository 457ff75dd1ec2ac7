// The duel with a friend on another device: host a room, or type the friend's code and join.
#include "content/hub/HubPages.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextField.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/modes/netplay/FriendEntry.hpp"

namespace content::hub {
namespace {

constexpr eng::Color kAccent = eng::Color::rgb(0x8E44AD);

}  // namespace

// Each control gets both of its layouts as it is made. In landscape the host button stands left of
// centre (x = -200) and the code controls form a column on the right (x = 200). On an upright
// phone they fall into one column, from the host button at y = -200 down to the message at y =
// 140, since y grows downwards. The card has to come first because the controls are made as its
// children.
void buildFriendPage(Hub& hub) {
    // The controls below refer to their handlers by text, such as "FriendEntry.Host", so renaming
    // one means changing it in both places.
    hf::FriendEntry::registerHandlers();
    eng::GameObject& card = page(hub, hf::hubpage::kFriend, {860, 580}, kAccent, "friend.title");
    tallCard(card, {696, 760});
    auto& entry = card.addComponent<hf::FriendEntry>();
    eng::placeWhenTall(button(hub, card, "HostButton", centred({-200, -70}, {300, 90}),
                              "friend.host", "FriendEntry.Host", colour::kGo),
                       centred({0, -200}, {400, 96}));
    eng::placeWhenTall(text(hub, card, "CodeHint", centred({200, -160}, {340, 36}), 24,
                            colour::kMuted, "friend.code_hint")
                           .gameObject(),
                       centred({0, -110}, {560, 36}));
    // A click edits the code, with the game's keyboard where the device has none.
    eng::TextField& field = textFieldBox(hub, card,
                                         {.name = "CodeField",
                                          .labelName = "CodeText",
                                          .at = centred({200, -105}, {300, 64}),
                                          .editHandler = "FriendEntry.EditCode",
                                          .fontSize = 34});
    eng::placeWhenTall(field.gameObject(), centred({0, -40}, {300, kTallButtonHeight}));
    field.maxCharacters = 6;
    entry.codeField = &field;
    eng::placeWhenTall(button(hub, card, "JoinButton", centred({200, -25}, {300, 78}),
                              "friend.join", "FriendEntry.Join", colour::kPrimary),
                       centred({0, 60}, {300, kTallButtonHeight}));
    eng::Text& message = text(hub, card, "CodeMessage", centred({200, 45}, {380, 40}), 22,
                              colour::kRed, "friend.code_bad");
    eng::placeWhenTall(message.gameObject(), centred({0, 140}, {560, 40}));
    // Built hidden with its words already set; the script is handed the label so that it can be
    // reached later.
    message.gameObject().setActive(false);
    entry.message = &message;
    eng::GameObject& back =
        button(hub, card, "FriendBackButton", RectDef::at(anchor::bottomLeft, {36, -30}, {220, 64}),
               "button.back", menuHandler("CloseFriend"), colour::kSecondary);
    // Only a size is given, 80 high instead of 64, with no new anchor or offset.
    eng::resizeWhenTall(back, {220, kTallButtonHeight});
    // Comes after the field because it needs the field it types into.
    buildOnScreenKeyboard(hub, card, field);
}

}  // namespace content::hub
