// The way into a fight: the play menu's four tiles, the mode menus, the campaign overlay with its
// one- or two-player choice, and the simulated search of the online duel.
#include "content/hub/HubPages.hpp"
#include "content/hub/HubScripts.hpp"
#include "content/hub/ModeMenus.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/OnlineSearch.hpp"

namespace content::hub {
namespace {

// Creates the pages that lead into a fight as trees of UI objects, with buttons tied to actions by
// handler name. Pages are laid out for landscape first, then given a second placement for an
// upright phone through the WhenTall and tall helpers. Helpers return the object they made, so a
// caller can place it again, move it to another parent or hand it to a script. The two public
// builders at the end are the way in. Positions count from the middle of the card, with y growing
// downwards, so a negative y is above the centre.
constexpr Vec2 kBack{220, 64};

eng::GameObject& backButton(Hub& hub, eng::GameObject& card, const char* name,
                            const char* handler) {
    // Anchored to the card's bottom left corner, so the button keeps its place there when the card
    // takes its upright size.
    eng::GameObject& b = button(hub, card, name, RectDef::at(anchor::bottomLeft, {36, -30}, kBack),
                                "button.back", menuHandler(handler), colour::kSecondary);
    // The width stays at 220 and just the height changes, so the space reserved beside the button
    // holds in both layouts.
    eng::resizeWhenTall(b, {kBack.x, kTallButtonHeight});
    return b;
}

eng::GameObject& closeButton(Hub& hub, eng::GameObject& card, const char* name,
                             const char* handler) {
    // The offset is mirrored from the back button's: negative x and positive y pull the button
    // inwards from the top right corner.
    return iconButton(hub, card, name, RectDef::at(anchor::topRight, {-22, 22}, {64, 64}),
                      Icon::Minus, menuHandler(handler), eng::Color::rgb(0xC0392B));
}

void playMenu(Hub& hub) {
    constexpr Vec2 kCard{1160, 600};
    eng::GameObject& card = page(hub, hf::hubpage::kPlay, kCard, colour::kGo, "play.title");
    tallCard(card, {696, 1080});
    struct Tile {
        const char* name;
        Icon icon;
        const char* label;
        // A string id, like the label above it; the visible words come from the translations, so
        // their length varies by language.
        const char* line;
        const char* handler;
        eng::Color face;
    } tiles[] = {
        {"CampaignTile", Icon::Trophy, "play.campaign", "play.campaign.line", "OpenPaneLVL",
         eng::Color::rgb(0xE0A526)},
        {"SoloTile", Icon::Person, "play.solo", "play.solo.line", "OpenMenu1P",
         eng::Color::rgb(0x3D8BFD)},
        {"DuoTile", Icon::TwoPeople, "play.duo", "play.duo.line", "OpenMenu2P",
         eng::Color::rgb(0x43A047)},
        {"OnlineTile", Icon::Wifi, "play.online", "play.online.line", "OnConnected",
         eng::Color::rgb(0x8E44AD)},
    };
    // The loop count, the table above and the two-by-two layout below go together: a fifth tile
    // needs a change in all three.
    for (int k = 0; k < 4; ++k) {
        // A step of 270 leaves 30 between tiles 240 wide. The centres are -405, -135, 135 and 405,
        // so the outer edges reach 525 inside a half card of 580.
        float x = -405 + 270 * float(k);
        eng::GameObject& t =
            tile(hub, card, tiles[k].name, centred({x, -40}, {240, 290}), tiles[k].icon,
                 tiles[k].label, menuHandler(tiles[k].handler), tiles[k].face);
        // Its two lines end above the Back button, which sits under the first tile.
        eng::Text& line = text(hub, card, "TileLine", centred({x, 160}, {250, 60}), 21,
                               colour::kMuted, tiles[k].line);
        // The line keeps size 21 and wraps in its box 60 high, so the four descriptions stay the
        // same size side by side whatever their length.
        line.shrinkToFit = false;
        line.wrap = true;
        // Two by two on an upright phone.
        Vec2 tall{k % 2 == 0 ? -160.0f : 160.0f, k < 2 ? -270.0f : 130.0f};
        eng::placeWhenTall(t, centred(tall, {240, 290}));
        // The line follows its tile at 206 below the tile's centre. For the third tile (k = 2) the
        // tile is at {-160, 130} and its line at {-160, 336}.
        eng::placeWhenTall(line.gameObject(), centred(tall + Vec2{0, 206}, {300, 60}));
    }
    backButton(hub, card, "PlayBackButton", "ClosePlayMenu");
}

// The card of a mode menu, for one player or two; `tallHeight` on an upright phone.
eng::GameObject& modeMenuCard(Hub& hub, const char* name, eng::Color accent, const char* titleId,
                              float tallHeight) {
    // The landscape size is shared by both mode menus; just the upright height differs, since
    // their contents stack to different heights.
    eng::GameObject& card = page(hub, name, {1000, 640}, accent, titleId);
    tallCard(card, {696, tallHeight});
    return card;
}

// The one-player page: the records and the side modes, the campaign, and the way back.
void soloMenu(Hub& hub) {
    eng::GameObject& card =
        modeMenuCard(hub, hf::hubpage::kOnePlayer, eng::Color::rgb(0x3D8BFD), "solo.title", 1100);
    // The records and side modes are built elsewhere from the world and the card alone, so this
    // function adds what needs the hub's button helpers.
    buildOnePlayerMenu(hub.world, card);
    // This opens the same campaign overlay as the play menu's tile, through the same handler. It
    // moves from right of centre to the middle on an upright phone.
    eng::placeWhenTall(
        iconLabelButton(hub, card, "CampaignButton", centred({110, 240}, {400, 84}), Icon::Trophy,
                        "play.campaign", menuHandler("OpenPaneLVL"), colour::kGo),
        centred({0, 330}, {400, 84}));
    backButton(hub, card, "PanelMenu1PBack", "OpenPlayMenu");
}

// The two-player page: the fighters' chooser (with its own way back), then the modes for two.
void duoMenu(Hub& hub) {
    eng::GameObject& card =
        modeMenuCard(hub, hf::hubpage::kTwoPlayers, eng::Color::rgb(0x43A047), "duo.title", 900);
    // This has to come first: the lines below look up the child ModeChoice in the card and use the
    // result without a null check.
    buildTwoPlayerMenu(hub.world, card);
    eng::GameObject& back = backButton(hub, card, "PanelMenu2PBack", "OpenPlayMenu");
    // The button is made on the card, then handed to ModeChoice, so it belongs to the choice of
    // modes and not to the fighters' chooser, which has its own way back.
    back.setParent(card.findChild("ModeChoice"), false);
    // Across from the way back: the duel with a friend on another device.
    eng::GameObject& online =
        button(hub, *card.findChild("ModeChoice"), "FriendButton",
               RectDef::at(anchor::bottomRight, {-36, -30}, {340, 64}), "friend.entry",
               menuHandler("OpenFriend"), eng::Color::rgb(0x8E44AD));
    eng::placeWhenTall(online,
                       RectDef::at(anchor::bottomRight, {-36, -30}, {300, kTallButtonHeight}));
}

// One of the campaign's two mode buttons, with the ring that marks the chosen one.
constexpr float kModeChoiceY = -72, kTallModeChoiceY = -110;

// Returns the ring and not the button, because the ring is what ModeMark has to reach. The ring is
// created before the button and is 20 larger each way, which leaves a margin of 10 around it: 6 of
// gold border and 4 of gap.
eng::GameObject& modeChoice(Hub& hub, eng::GameObject& card, const char* name, float x, Icon icon,
                            const char* labelId, const char* handler) {
    // The joined name is a temporary that lives until the end of this statement, so its c_str() is
    // valid during the call.
    eng::GameObject& ring = eng::createElement(hub.world, (std::string(name) + "Mark").c_str(),
                                               card, centred({x, kModeChoiceY}, {300, 132}));
    // The fill is fully transparent, so just the border is seen.
    auto& frame = ring.addComponent<eng::Panel>(eng::Color{0, 0, 0, 0});
    frame.cornerRadius = 34;
    frame.borderWidth = 6;
    frame.borderColor = colour::kGold;
    // The ring covers the button's whole area, so it must let presses through.
    frame.blocksPointers = false;
    eng::GameObject& b = iconLabelButton(hub, card, name, centred({x, kModeChoiceY}, {280, 112}),
                                         icon, labelId, menuHandler(handler), colour::kSecondary);
    // Ring and button get the same shift, -110 - (-72) = -38, or the mark would no longer surround
    // its button.
    tallMoved(ring, {0, kTallModeChoiceY - kModeChoiceY});
    tallMoved(b, {0, kTallModeChoiceY - kModeChoiceY});
    return ring;
}

void campaignOverlay(Hub& hub) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kCampaign, {860, 700}, colour::kGold, "campaign.title");
    tallCard(card, {696, 960});
    eng::Text& line =
        text(hub, card, "Line", centred({0, -222}, {700, 38}), 28, colour::kMuted, "campaign.line");
    eng::placeWhenTall(line.gameObject(), centred({0, -270}, {640, 38}));
    eng::Text& who = text(hub, card, "Who", centred({0, -162}, {700, 36}), 26, eng::Color::white(),
                          "campaign.who");
    // The rings move up by 38 on an upright phone and this line by 53, so it stays above them: it
    // ends at -197 and they begin at -176.
    eng::placeWhenTall(who.gameObject(), centred({0, -215}, {640, 36}));
    // One ModeMark on the card holds both rings; the buttons themselves know nothing about which
    // mode is chosen.
    auto& mark = card.addComponent<ModeMark>();
    mark.onePlayer =
        &modeChoice(hub, card, "OnePlayerButton", -165, Icon::Person, "campaign.one", "SetMode1P");
    mark.twoPlayers = &modeChoice(hub, card, "TwoPlayersButton", 165, Icon::TwoPeople,
                                  "campaign.two", "SetMode2P");
    buildBoosterStrip(hub, card, 42, 10);
    eng::placeWhenTall(
        iconLabelButton(hub, card, "LevelSelectButton", centred({0, 264}, {440, 84}), Icon::Play,
                        "campaign.choose_level", menuHandler("OpenLevelSelect"), colour::kGo),
        centred({0, 380}, {440, 84}));
    closeButton(hub, card, "CloseLevelsButton", "ClosePaneLVL");
}

void twoPlayerOverlay(Hub& hub) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kFighters, {860, 500}, colour::kGo, "duo.fighters");
    picture(hub, card, "Icon", centred({0, -40}, {140, 140}), hubart::icon(Icon::TwoPeople));
    text(hub, card, "Line", centred({0, 80}, {760, 40}), 28, colour::kMuted, "duo.fighters.line");
    closeButton(hub, card, "Close2PlayerButton", "Close2Player");
}

}  // namespace

// The builders run once each and do not depend on one another; a page is reached later by the
// handler names on its buttons.
void buildPlayPages(Hub& hub) {
    playMenu(hub);
    soloMenu(hub);
    duoMenu(hub);
    twoPlayerOverlay(hub);
    campaignOverlay(hub);
    buildFriendPage(hub);
}

void buildOnlineOverlays(Hub& hub) {
    eng::GameObject& search = page(hub, hf::hubpage::kConnecting, {700, 420},
                                   eng::Color::rgb(0x8E44AD), "online.searching");
    picture(hub, search, "Icon", centred({0, -40}, {110, 110}), hubart::icon(Icon::Wifi));
    eng::Text& dots =
        text(hub, search, "ConnectionTxt", centred({0, 50}, {300, 80}), 80, colour::kGold, "");
    // The search gets a pointer to this label, so hub.menu.Search must be set before this function
    // is called.
    hub.menu.Search->ConnectionTxt = &dots;
    button(hub, search, "DisconnectButton", centred({0, 140}, {260, 70}), "button.cancel",
           menuHandler("Disconnect"), colour::kSecondary);

    eng::GameObject& offline =
        page(hub, hf::hubpage::kNoInternet, {720, 420}, colour::kRed, "online.no_internet");
    picture(hub, offline, "Icon", centred({0, -50}, {110, 110}), hubart::icon(Icon::Wifi));
    text(hub, offline, "Line", centred({0, 40}, {640, 40}), 28, colour::kMuted,
         "online.no_internet.line");
    // OK leads to the play menu through its handler instead of merely closing the notice.
    button(hub, offline, "NoInternetOkButton", centred({0, 130}, {240, 70}), "button.ok",
           menuHandler("OpenPlayMenu"), colour::kGo);
}

}  // namespace content::hub
