// The main page: the title over the two fighters, the wallet, the play button and the way to
// everything else.
#include "content/hub/HubPages.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/Levels.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/GradientText.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/ImgLanguage.hpp"
#include "game/frontend/MainMenuController.hpp"

namespace content::hub {
namespace {

void title(Hub& hub, eng::GameObject& page) {
    eng::Text& name = text(hub, page, "Title", RectDef::at(anchor::top, {0, 92}, {900, 140}), 124,
                           eng::Color::white(), "hub.title");
    name.outlineWidth = 9;
    auto& rainbow = name.gameObject().addComponent<hf::GradientText>();
    rainbow.isText = true;
    text(hub, page, "Subtitle", RectDef::at(anchor::top, {0, 232}, {800, 44}), 34, colour::kGold,
         "game.tagline");
}

// A round button with its caption under it.
void shortcut(Hub& hub, eng::GameObject& row, const char* name, float x, Icon icon,
              std::string_view captionId, const char* handler, eng::Color face) {
    // The button covers -66 to 38 around the row's middle and the caption starts at 45, which
    // leaves a gap of 7 between them.
    eng::GameObject& b =
        iconButton(hub, row, name, centred({x, -14}, {104, 104}), icon, menuHandler(handler), face);
    eng::Text& caption =
        text(hub, row, "Caption", centred({x, 62}, {200, 34}), 24, eng::Color::white(), captionId);
    caption.outlineWidth = 3;
    (void)b;
}

// The language shortcut shows the Russian flag in Russian and a globe in every other language.
void languageShortcut(Hub& hub, eng::GameObject& row, float x) {
    eng::GameObject& b = iconButton(hub, row, "LanguageButton", centred({x, -14}, {104, 104}),
                                    Icon::Globe, menuHandler("OpenLanguage"), colour::kSecondary);
    auto& flag = b.addComponent<hf::ImgLanguage>();
    // The icon is looked up by the name iconButton gives its child. If that name changes, the
    // language script loses the picture it has to swap.
    flag.ImgText = b.findChild("Icon");
    flag.Rus = hubart::flagRussian();
    flag.Eng = hubart::icon(Icon::Globe);
    eng::Text& caption = text(hub, row, "Caption", centred({x, 62}, {200, 34}), 24,
                              eng::Color::white(), "settings.language");
    caption.outlineWidth = 3;
}

// Straight into the next level's briefing, above the play button: a returning player's one tap
// to a fight. It names the level, so the player knows where it leads.
void continueButton(Hub& hub, eng::GameObject& page) {
    const LevelRow* next = continueLevel(hub.world.store());
    if (!next) return;
    hub.menu.ContinueLevel = levelSceneName(next->scene);
    eng::GameObject& b =
        iconLabelButton(hub, page, "ContinueButton", centred({0, -14}, {420, 72}), Icon::Play,
                        "hub.continue", menuHandler("Continue"), colour::kPrimary);
    eng::placeWhenTall(b, centred({0, 262}, {470, 72}));
    // The caption on the upper half, the level's name under it.
    eng::GameObject& caption = *b.findChild("Label");
    caption.getComponent<eng::Text>()->fontSize = 28;
    eng::UIRect& top = *caption.getComponent<eng::UIRect>();
    top.position.y = -12;
    top.size.y = -40;
    eng::Text& level =
        text(hub, b, "LevelName", eng::RectDef::fill(), 20, eng::Color::white(), next->titleId);
    level.outlineWidth = 2;
    eng::UIRect& bottom = *level.gameObject().getComponent<eng::UIRect>();
    bottom = top;
    bottom.position.y = 18;
    bottom.size.y = -48;
}

}  // namespace

void buildMainPage(Hub& hub) {
    eng::World& w = hub.world;
    eng::GameObject& page = eng::createElement(w, hf::hubpage::kMain, hub.canvas, RectDef::fill());
    // Hidden as built, like every page: the hub may open on another one.
    page.setActive(false);
    title(hub, page);

    hub.menu.Money1 =
        &wallet(hub, page, "Wallet", RectDef::at(anchor::topLeft, {28, 24}, {270, 66}));
    iconButton(hub, page, "MoreCoinsButton", RectDef::at(anchor::topLeft, {306, 26}, {62, 62}),
               Icon::Plus, menuHandler("OpenDonate"), colour::kGo);
    iconButton(hub, page, "SettingsButton", RectDef::at(anchor::topRight, {-118, 22}, {76, 76}),
               Icon::Gear, menuHandler("OpenSettings"));
    iconButton(hub, page, "ExitButton", RectDef::at(anchor::topRight, {-26, 22}, {76, 76}),
               Icon::Power, menuHandler("OpenCloseGameMenu"), eng::Color::rgb(0xC0392B));

    continueButton(hub, page);
    eng::GameObject& play =
        iconLabelButton(hub, page, "PlayButton", centred({0, 96}, {470, 124}), Icon::Play,
                        "hub.play", menuHandler("OpenPlayMenu"), colour::kGo);
    play.getComponent<eng::Panel>()->borderWidth = 6;
    // Under the stage on an upright phone, whose narrow view the button would cover.
    eng::placeWhenTall(play, centred({0, 370}, {470, 124}));
    eng::Text* label = play.findChild("Label")->getComponent<eng::Text>();
    label->fontSize = 58;
    label->outlineWidth = 5;

    eng::GameObject& row =
        eng::createElement(w, "Shortcuts", page, RectDef::at(anchor::bottom, {0, -70}, {900, 150}));
    shortcut(hub, row, "ShopButton", -330, Icon::Cart, "hub.shop", "OpenShop", colour::kPrimary);
    shortcut(hub, row, "CoinsButton", -110, Icon::CoinStack, "hub.coins", "OpenDonate",
             eng::Color::rgb(0xE0A526));
    shortcut(hub, row, "FreeCoinsButton", 110, Icon::Video, "hub.free_coins", "GetMoreCoins",
             eng::Color::rgb(0x8E44AD));
    languageShortcut(hub, row, 330);

    // Only with the developer switch: fills the wallet, for trying the shops.
    eng::GameObject& test =
        button(hub, page, "TestBTN", RectDef::at(anchor::bottomLeft, {24, -24}, {240, 56}),
               "hub.test_money", menuHandler("TestBTNMoney"), eng::Color::rgb(0x6B6B6B));
    test.setActive(false);
    hub.menu.TestBTN = &test;
}

}  // namespace content::hub
