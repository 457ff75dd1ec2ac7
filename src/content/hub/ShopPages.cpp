// The shop frame with its three pages, the coin packs and the offer of a video for coins. What
// is on sale comes with the shop itself; these are the pages it fills.
#include "content/hub/HubPages.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/MainMenuController.hpp"

namespace content::hub {
namespace {

using eng::RectDef;
using eng::Vec2;
namespace anchor = eng::anchor;
using hubart::Icon;

constexpr Vec2 kShop{1180, 630};
constexpr float kTabY = -190;
constexpr float kTabX[] = {-300, 0, 300};

// A page of the shop: under the frame's tabs, its tab lit and its own title.
eng::GameObject& shopPage(Hub& hub, eng::GameObject& frame, const char* name, int tab, Icon icon,
                          const char* titleId) {
    eng::GameObject& p = eng::createElement(hub.world, name, frame, RectDef::fill());
    eng::GameObject& lit =
        eng::createElement(hub.world, "TabLit", p, centred({kTabX[tab], kTabY + 44}, {240, 8}));
    auto& bar = lit.addComponent<eng::Panel>(colour::kGold);
    bar.cornerRadius = 4;
    bar.blocksPointers = false;
    picture(hub, p, "Icon", centred({0, 10}, {150, 150}), hubart::icon(icon));
    text(hub, p, "PageTitle", centred({0, 130}, {800, 48}), 36, eng::Color::white(), titleId);
    p.setActive(false);
    return p;
}

void shop(Hub& hub) {
    eng::GameObject& card = page(hub, "PanelShop", kShop, colour::kPrimary, "shop.title");
    hub.menu.PanelShop = card.parent();
    hub.menu.Money2 =
        &wallet(hub, card, "ShopWallet", RectDef::at(anchor::topRight, {-30, 30}, {250, 60}));
    const char* tabs[] = {"shop.skins", "shop.weapons", "shop.boosters"};
    const char* handlers[] = {"OpenSkin", "OpenWeapon", "OpenBustrs"};
    const char* names[] = {"SkinTab", "WeaponTab", "BoostersTab"};
    for (int k = 0; k < 3; ++k)
        button(hub, card, names[k], centred({kTabX[k], kTabY}, {260, 70}), tabs[k],
               menuHandler(handlers[k]), colour::kSecondary);
    hub.menu.PanelSkin = &shopPage(hub, card, "PanelSkin", 0, Icon::Shirt, "shop.skins.title");
    hub.menu.PanelWeapon =
        &shopPage(hub, card, "PanelWeapon", 1, Icon::Sword, "shop.weapons.title");
    hub.menu.PanelBusters =
        &shopPage(hub, card, "PanelBusters", 2, Icon::Bolt, "shop.boosters.title");
    button(hub, card, "ShopBackButton", RectDef::at(anchor::bottomLeft, {36, -30}, {220, 64}),
           "button.back", menuHandler("CloseShop"), colour::kSecondary);
}

void coinPacks(Hub& hub) {
    eng::GameObject& card =
        page(hub, "PanelDonate", {760, 470}, eng::Color::rgb(0xE0A526), "donate.title");
    hub.menu.PanelDonate = card.parent();
    picture(hub, card, "Icon", centred({0, -40}, {150, 150}), hubart::icon(Icon::CoinStack));
    text(hub, card, "Line", centred({0, 80}, {680, 40}), 28, colour::kMuted, "donate.line");
    iconButton(hub, card, "CloseDonateButton", RectDef::at(anchor::topRight, {-22, 22}, {64, 64}),
               Icon::Minus, menuHandler("CloseDonate"), eng::Color::rgb(0xC0392B));
}

void videoOffer(Hub& hub) {
    eng::GameObject& card =
        page(hub, "PanelShowAds", {760, 440}, eng::Color::rgb(0x8E44AD), "ads.offer.title");
    hub.menu.PanelShowAds = card.parent();
    picture(hub, card, "Icon", centred({0, -50}, {120, 120}), hubart::icon(Icon::Video));
    text(hub, card, "Line", centred({0, 50}, {680, 40}), 28, colour::kMuted, "ads.offer.line");
    button(hub, card, "ShowAdsButton", centred({130, 150}, {240, 70}), "ads.offer.watch",
           menuHandler("OnShowAds"), colour::kGo);
    button(hub, card, "NoShowAdsButton", centred({-130, 150}, {240, 70}), "ads.offer.no",
           menuHandler("NoShowAds"), colour::kSecondary);
}

}  // namespace

void buildShopPages(Hub& hub) {
    shop(hub);
    coinPacks(hub);
    videoOffer(hub);
}

}  // namespace content::hub
