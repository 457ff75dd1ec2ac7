#pragma once
#include "content/hub/HubKit.hpp"

namespace eng {
class TextField;
}

// The builders of the hub's pages and overlays, each wiring its objects into the scripts that
// work them; the page stack on the canvas finds the pages by name.
namespace content::hub {

// The builders' shorthand.
using eng::RectDef;
using eng::Vec2;
namespace anchor = eng::anchor;
using hubart::Icon;

void buildMainPage(Hub& hub);
void buildPlayPages(Hub& hub);       // the play menu, the mode menus, the campaign overlay
void buildOnlineOverlays(Hub& hub);  // connecting, no internet
void buildShopPages(Hub& hub);       // the shop's three pages, coin packs, the video offer
// The boosters for sale beside the campaign's way in, their line at `y` from the card's centre
// (`tallY` on an upright phone, where they take two rows), and a wallet in the card's corner.
void buildBoosterStrip(Hub& hub, eng::GameObject& card, float y, float tallY);
void buildSettingsPage(Hub& hub);  // with the controls page it opens
void buildControlsPage(Hub& hub, eng::GameObject& settingsCard);
void registerShopHandlers();
void buildLanguagePanel(Hub& hub);
void buildDailyBonus(Hub& hub);
void buildFirstRunPanel(Hub& hub);
void buildExitQuestion(Hub& hub);
// The duel with a friend: host, or join by a typed code.
void buildFriendPage(Hub& hub);
// A dark box showing a text field's text in its label; a click on it calls `editHandler`.
struct TextFieldBox {
    const char* name;
    const char* labelName;
    RectDef at;
    const char* editHandler;
    float fontSize;
};
eng::TextField& textFieldBox(Hub& hub, eng::GameObject& parent, const TextFieldBox& def);
// The game's keyboard along the bottom of the screen, typing into `field` while it is edited.
void buildOnScreenKeyboard(Hub& hub, eng::GameObject& card, eng::TextField& field);

}  // namespace content::hub
