// The shop frame with its three pages, the coin packs and the offer of a video for coins. The
// prices come from the shop's price table; the pages only lay the goods out.
#include <string>

#include "content/effects/Effects.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/WeaponArt.hpp"
#include "content/hub/HubPages.hpp"
#include "content/hub/ShopScripts.hpp"
#include "content/levels/GoodsLines.hpp"
#include "content/levelselect/LevelSelectArt.hpp"
#include "content/scenes/LevelArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/BTNBOOST.hpp"
#include "game/frontend/BTNSKIN.hpp"
#include "game/frontend/BTNSkinRESET.hpp"
#include "game/frontend/BuyScript.hpp"
#include "game/frontend/HubPages.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/NoMoney.hpp"
#include "game/frontend/PlayerSkins.hpp"
#include "game/frontend/PurchaseNotice.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "game/frontend/SkinButton.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/WeaponBTN.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::hub {
namespace {

// Places inside the shop count from the centre of this card with y growing downwards, so a tile
// has to stay within 590 to either side and 330 up or down.
constexpr Vec2 kShop{1180, 660};
constexpr float kTabY = -210;
// The index is the number of the tab: 0 skins, 1 weapons, 2 boosters. shop() places the buttons by
// it and shopPage the lit bar, so the two agree as long as both read these tables.
constexpr float kTabX[] = {-300, 0, 300};
constexpr float kPageTitleY = -150;
// On an upright phone the card is narrow and tall: the tabs close up, the goods take more rows.
constexpr Vec2 kTallShop{696, 1240};
// Tabs 210 wide on a step of 220 leave 10 between them and reach 325 to either side, inside the
// card's 348.
constexpr float kTallTabY = -390, kTallTabX[] = {-220, 0, 220}, kTallPageTitleY = -310;

// Translation ids of the weapons and boosters, in the order of their keys.
constexpr const char* kWeaponNames[] = {"weapon.stick", "weapon.motuga",     "weapon.kirka",
                                        "weapon.sword", "weapon.luk",        "weapon.molot",
                                        "weapon.kosa",  "weapon.supersword", "weapon.egg"};
// The same index also selects the key, the price and the icon of a booster, so an entry inserted
// here has to go to the same place in all of them.
constexpr const char* kBoosterNames[] = {
    "booster.shield",          "booster.power", "booster.force", "booster.health",
    "booster.invulnerability", "booster.speed", "booster.dead"};

// Builds the object names of the skins: numbered("Skin", 3, "Buy") gives "Skin3Buy".
std::string numbered(const char* prefix, size_t k, const char* suffix = "") {
    return prefix + std::to_string(k) + suffix;
}

eng::GameObject& slab(Hub& hub, eng::GameObject& parent, const std::string& name,
                      const RectDef& at) {
    eng::GameObject& o = eng::createElement(hub.world, name, parent, at);
    auto& face = o.addComponent<eng::Panel>(eng::Color::rgb(0x1B1E30, 0.9f));
    face.cornerRadius = 14;
    face.borderWidth = 2;
    face.borderColor = colour::kSecondary;
    // The slab is a backdrop for the controls placed on it and takes no presses itself.
    face.blocksPointers = false;
    return o;
}

// A gold buy control: the coin and the price, whose text the caller's script may keep.
eng::Text& priceButton(Hub& hub, eng::GameObject& parent, const std::string& name,
                       const RectDef& at, int price, const std::string& handler,
                       eng::GameObject** made = nullptr) {
    eng::GameObject& b = button(hub, parent, name.c_str(), at, "", handler, colour::kPrimary);
    const float side = at.size.y * 0.56f, inset = side * 0.5f;
    picture(hub, b, "Coin", RectDef::at(anchor::left, {inset, 0}, {side, side}), levelart::coin());
    // The figure sits between the coin and the far edge, clear of both and of the border, so a
    // five-digit price shrinks a little instead of touching them.
    const float left = inset + side + 4, right = 10;
    eng::Text& cost = text(hub, b, "Price",
                           {.anchorMin = {0, 0},
                            .anchorMax = {1, 1},
                            .position = {(left - right) / 2, 0},
                            .size = {-(left + right), -8}},
                           at.size.y * 0.5f, eng::Color::white(), "");
    cost.text = std::to_string(price);
    cost.outlineWidth = 2;
    if (made) *made = &b;
    return cost;
}

// A page of the shop: under the frame's tabs, its tab lit and its own line.
eng::GameObject& shopPage(Hub& hub, eng::GameObject& frame, const char* name, int tab,
                          const char* titleId) {
    // The page covers the whole frame, so the places given to its goods count from the centre of
    // the card, the same as those of the tabs.
    eng::GameObject& p = eng::createElement(hub.world, name, frame, RectDef::fill());
    // The bar is a child of the page and not of the tab, so it appears and disappears with the
    // page and no code has to keep it in step. At kTabY + 44 it begins 8 below the tab button.
    eng::GameObject& lit =
        eng::createElement(hub.world, "TabLit", p, centred({kTabX[tab], kTabY + 44}, {240, 8}));
    auto& bar = lit.addComponent<eng::Panel>(colour::kGold);
    bar.cornerRadius = 4;
    bar.blocksPointers = false;
    eng::placeWhenTall(lit, centred({kTallTabX[tab], kTallTabY + 50}, {190, 8}));
    eng::Text& line = text(hub, p, "PageTitle", centred({0, kPageTitleY}, {800, 40}), 30,
                           colour::kMuted, titleId);
    eng::placeWhenTall(line.gameObject(), centred({0, kTallPageTitleY}, {640, 40}));
    // The pages lie over one another, so they start hidden and the menu controller, which receives
    // each of them, decides which one is open.
    p.setActive(false);
    return p;
}

// One skin: its fighter breathing on a plinth, the lock while it is not owned, and under it the
// buy control, or the wear control over the in-use caption.
void skinTile(Hub& hub, eng::GameObject& page, hf::BTNSkinRESET& reset, int skin, Vec2 at) {
    const size_t k = size_t(skin);
    eng::GameObject& tile = slab(hub, page, numbered("Skin", k), centred(at, {132, 202}));
    auto& shop = tile.addComponent<hf::BTNSKIN>();
    // The tile's script carries the number and price of its own skin, so the same handler name
    // serves the buttons of all the tiles.
    shop.mySkinNumber = skin;
    shop.myCost = hf::shopPrices().skins[k];
    eng::GameObject& preview =
        picture(hub, tile, "Preview", centred({0, -24}, {80, 150}), fighterPortrait(skin));
    preview.getComponent<eng::Image>()->preserveAspect = true;
    // The phase differs by 0.7 from one skin to the next, so neighbours do not breathe in step.
    preview.addComponent<PreviewBreath>().phase = 0.7f * float(skin);
    // Made after the preview, with the same centre and a larger size (124 by 160 against 80 by
    // 150), so that it covers the fighter while the skin is locked.
    eng::GameObject& lock =
        eng::createElement(hub.world, "Lock", tile, centred({0, -24}, {124, 160}));
    lock.addComponent<eng::Panel>(eng::Color::rgb(0x0B0C14, 0.55f)).cornerRadius = 12;
    picture(hub, lock, "Padlock", centred({0, 0}, {56, 56}), selectart::padlock());
    shop.LuckSkin = &lock;
    // One rect shared by the caption, the wear button and the buy button. They would overlap if
    // shown together, so the script gets a reference to each one.
    const RectDef control = RectDef::at(anchor::bottom, {0, -10}, {120, 40});
    eng::Text& used = text(hub, tile, "InUse", control, 22, colour::kGo, "shop.skin.in_use");
    shop.UsedTxt = &used.gameObject();
    // Wearing goes through the same BuySkin handler as buying; the buttons differ in caption and
    // colour, not in what they call.
    eng::GameObject& wear = button(hub, tile, numbered("Skin", k, "Wear").c_str(), control,
                                   "shop.skin.wear", "BTNSKIN.BuySkin", colour::kSecondary);
    // 17 rather than the 16.8 a control this low gets: still 17 px at 1280x720, and readable on
    // an upright phone.
    wear.findChild("Label")->getComponent<eng::Text>()->fontSize = 17;
    shop.BTNSET = &wear;
    // The reset script collects the wear buttons of all tiles. skinPage creates the skins in
    // ascending order, so the position in this list equals the skin's number.
    reset.BTNSet.emplace_back(&wear);
    eng::GameObject* buy = nullptr;
    // The price text is what the call returns, while the button comes back through buy, which is
    // therefore read after the call.
    shop.CostTXT = &priceButton(hub, tile, numbered("Skin", k, "Buy"), control, shop.myCost,
                                "BTNSKIN.BuySkin", &buy);
    shop.BTNBUY = buy;
}

void skinPage(Hub& hub, eng::GameObject& card) {
    eng::GameObject& p = shopPage(hub, card, hf::hubpage::kShopSkins, 0, "shop.skins.title");
    auto& reset = p.addComponent<hf::BTNSkinRESET>();
    for (int skin = 0; skin < hf::keys::kSkinCount; ++skin) {
        const float x = -497 + 142 * float(skin % 8), y = -14 + 210 * float(skin / 8);
        skinTile(hub, p, reset, skin, {x, y});
        eng::placeWhenTall(
            *p.children().back(),
            centred({-213 + 142 * float(skin % 4), -180 + 212 * float(skin / 4)}, {132, 202}));
    }
}

void weaponTile(Hub& hub, eng::GameObject& page, size_t k, Vec2 at) {
    const std::string key(hf::keys::kWeaponSlots[k]);
    eng::GameObject& tile = slab(hub, page, "Weapon" + key, centred(at, {350, 120}));
    auto& shop = tile.addComponent<hf::WeaponBTN>();
    shop.myName = key;
    shop.myCost = hf::shopPrices().weapons[k];
    eng::GameObject& art =
        picture(hub, tile, "Picture", RectDef::at(anchor::left, {12, -12}, {140, 76}),
                weaponTexture(WeaponArt(k)));
    art.getComponent<eng::Image>()->preserveAspect = true;
    eng::Text& name = text(hub, tile, "Name", RectDef::at(anchor::topRight, {-10, 8}, {200, 34}),
                           25, eng::Color::white(), kWeaponNames[k]);
    eng::placeWhenTall(name.gameObject(), RectDef::at(anchor::topRight, {-10, 10}, {164, 36}));
    // What it does, along the tile's foot.
    eng::Text& says = text(hub, tile, "Description",
                           RectDef::at(anchor::bottom, {0, -6}, {340, 28}), 17, colour::kMuted, "");
    describeWeapon(says, k);
    // One line on a wide screen, two on an upright phone, where the floor of the text size
    // would push one line past the tile's edges.
    says.shrinkToFit = false;
    says.wrap = true;
    eng::placeWhenTall(says.gameObject(), RectDef::at(anchor::bottom, {0, -2}, {300, 42}));
    const RectDef control = RectDef::at(anchor::bottomRight, {-14, -36}, {160, 42});
    eng::GameObject* buy = nullptr;
    priceButton(hub, tile, "Buy" + key, control, shop.myCost, "WeaponBTN.BuyWeapon", &buy);
    shop.byIt = buy;
    eng::GameObject& owned =
        picture(hub, tile, "Owned", RectDef::at(anchor::bottomRight, {-70, -12}, {54, 54}),
                hubart::icon(Icon::Check));
    owned.getComponent<eng::Image>()->color = colour::kGo;
    shop.Ok = &owned;
}

void weaponPage(Hub& hub, eng::GameObject& card) {
    eng::GameObject& p = shopPage(hub, card, hf::hubpage::kShopWeapons, 1, "shop.weapons.title");
    for (size_t k = 0; k < hf::keys::kWeaponSlots.size(); ++k) {
        weaponTile(hub, p, k, {-365 + 365 * float(k % 3), -50 + 132 * float(k / 3)});
        // Two narrower columns on an upright phone.
        eng::GameObject& tile = *p.children().back();
        eng::placeWhenTall(
            tile, centred({k % 2 == 0 ? -168.0f : 168.0f, -215 + 160 * float(k / 2)}, {324, 150}));
        const std::string buy = "Buy" + std::string(hf::keys::kWeaponSlots[k]);
        if (eng::GameObject* control = tile.findChild(buy))
            eng::placeWhenTall(*control, RectDef::at(anchor::bottomRight, {-14, -46}, {160, 56}));
    }
}

void boosterTile(Hub& hub, eng::GameObject& page, size_t k, Vec2 at) {
    const std::string key(hf::keys::kBoosterKeys[k]);
    eng::GameObject& tile = slab(hub, page, "Booster" + key, centred(at, {540, 84}));
    auto& shop = tile.addComponent<hf::BTNBOOST>();
    shop.MyName = key;
    shop.MyCost = hf::shopPrices().boosters[k];
    picture(hub, tile, "Icon", RectDef::at(anchor::left, {18, 0}, {64, 64}),
            levelart::booster(levelart::BoosterIcon(k)));
    eng::Text& name = text(hub, tile, "Name", RectDef::at(anchor::left, {96, -20}, {232, 30}), 24,
                           eng::Color::white(), kBoosterNames[k]);
    name.align = eng::TextAlign::Left;
    // What it does and for how long, in two lines under the name.
    eng::Text& says = text(hub, tile, "Description", RectDef::at(anchor::left, {96, 16}, {296, 46}),
                           17, colour::kMuted, "");
    describeBooster(says, k);
    says.align = eng::TextAlign::Left;
    // Two lines rather than one shrunk: on an upright phone the floor of the text size would
    // push one line under the price.
    says.shrinkToFit = false;
    says.wrap = true;
    eng::Text& count = text(hub, tile, "Count", RectDef::at(anchor::left, {334, -20}, {56, 34}), 28,
                            colour::kGold, "");
    shop.Counter = &count;
    priceButton(hub, tile, "Buy" + key, RectDef::at(anchor::right, {-12, 0}, {130, 56}),
                shop.MyCost, "BTNBOOST.BuyBooster");
}

void boosterPage(Hub& hub, eng::GameObject& card) {
    eng::GameObject& p = shopPage(hub, card, hf::hubpage::kShopBoosters, 2, "shop.boosters.title");
    for (size_t k = 0; k < hf::keys::kBoosterKeys.size(); ++k) {
        boosterTile(hub, p, k, {k < 4 ? -280.0f : 280.0f, -70 + 94 * float(k % 4)});
        // Taller rows on an upright phone, with a price control a thumb can hit.
        eng::GameObject& tile = *p.children().back();
        eng::placeWhenTall(tile, centred({0, -235 + 110 * float(k)}, {540, 100}));
        const std::string buy = "Buy" + std::string(hf::keys::kBoosterKeys[k]);
        if (eng::GameObject* control = tile.findChild(buy))
            eng::resizeWhenTall(*control, {130, 72});
    }
}

// The wallet flashes red and buzzes when a purchase cannot be paid.
void noMoneySignal(eng::GameObject& card, eng::Text& wallet) {
    auto& signal = card.addComponent<hf::NoMoney>();
    signal.MoneyText = &wallet;
    auto& sound = card.addComponent<eng::AudioSource>(noMoneyClip());
    // Put in the effects group, so the buzz follows the effects setting and not the music.
    sound.group = hf::kEffectsGroup;
    signal.Aud = &sound;
}

void shop(Hub& hub) {
    eng::GameObject& card = page(hub, hf::hubpage::kShop, kShop, colour::kPrimary, "shop.title");
    tallCard(card, kTallShop);
    // A little higher than other pages' titles: the tabs stand close under it, and a word with a
    // tail ("Shop") would reach them.
    card.findChild("Title")->getComponent<eng::UIRect>()->position.y = 22;
    eng::Text& wallet =
        hub::wallet(hub, card, "ShopWallet", RectDef::at(anchor::topRight, {-30, 30}, {250, 60}));
    // Under the title on an upright phone, with the way back.
    eng::placeWhenTall(*wallet.gameObject().parent(),
                       RectDef::at(anchor::topRight, {-30, 116}, {250, 60}));
    hub.menu.Money2 = &wallet;
    const char* tabs[] = {"shop.skins", "shop.weapons", "shop.boosters"};
    const char* handlers[] = {"OpenSkin", "OpenWeapon", "OpenBustrs"};
    const char* names[] = {"SkinTab", "WeaponTab", "BoostersTab"};
    for (int k = 0; k < 3; ++k)
        eng::placeWhenTall(button(hub, card, names[k], centred({kTabX[k], kTabY}, {260, 64}),
                                  tabs[k], menuHandler(handlers[k]), colour::kSecondary),
                           centred({kTallTabX[k], kTallTabY}, {210, 76}));
    skinPage(hub, card);
    weaponPage(hub, card);
    boosterPage(hub, card);
    noMoneySignal(card, wallet);
    tallMoved(button(hub, card, "ShopBackButton", RectDef::at(anchor::topLeft, {30, 30}, {200, 60}),
                     "button.back", menuHandler("CloseShop"), colour::kSecondary),
              {0, 80});
    eng::resizeWhenTall(*card.findChild("ShopBackButton"), {200, 72});
}

// The store's price of a pack on a line under its name: beside it, the longer names (a million
// coins in German) had to shrink below a readable size.
void priceTag(Hub& hub, eng::GameObject& pack, std::string_view productId) {
    constexpr float kLine = 26;  // the price line's height, taken from the name's
    auto* label = pack.findChild("Label")->getComponent<eng::UIRect>();
    label->position.y -= kLine / 2;
    label->size.y -= kLine;
    eng::RectDef under = RectDef::fill();
    under.position = {label->position.x, label->position.y + kLine + 8};
    under.size = {label->size.x, label->size.y - 14};
    eng::Text& price = text(hub, pack, "Price", under, 22, colour::kGold, "");
    price.shrinkToFit = true;
    price.outlineWidth = 3;
    auto& tag = pack.addComponent<hf::PackPrice>();
    tag.productId = std::string(productId);
    tag.price = &price;
}

// The five products of the store, each a button that starts its purchase, and the restore.
void coinPacks(Hub& hub) {
    eng::GameObject& card =
        page(hub, hf::hubpage::kCoinPacks, {900, 560}, eng::Color::rgb(0xE0A526), "donate.title");
    // On an upright phone the packs stand in one column.
    tallCard(card, {696, 760});
    eng::placeWhenTall(
        text(hub, card, "Line", centred({0, -160}, {800, 40}), 28, colour::kMuted, "donate.line")
            .gameObject(),
        centred({0, -262}, {640, 40}));
    struct Offer {
        const char* name;
        const char* handler;
        const char* label;
        Icon icon;
    };
    const Offer offers[] = {
        {"Pack10k", "BuyMoney10k", "donate.pack.10k", Icon::CoinStack},
        {"Pack50k", "BuyMoney50k", "donate.pack.50k", Icon::CoinStack},
        {"Pack100k", "BuyMoney100k", "donate.pack.100k", Icon::CoinStack},
        {"Pack1m", "BuyMoney1m", "donate.pack.1m", Icon::Trophy},
        {"PackNoAds", "BuyNoAds", "donate.pack.no_ads", Icon::Video},
    };
    for (size_t k = 0; k < std::size(offers); ++k) {
        const Offer& o = offers[k];
        const float x = k % 2 == 0 ? -205.0f : 205.0f, y = -80 + 95 * float(k / 2);
        eng::GameObject& pack = iconLabelButton(
            hub, card, o.name, centred({k == 4 ? 0 : x, y}, {380, 80}), o.icon, o.label,
            std::string("BuyScript.") + o.handler, k == 4 ? colour::kSecondary : colour::kGo);
        eng::placeWhenTall(pack, centred({0, -190 + 92 * float(k)}, {420, 80}));
        priceTag(hub, pack, hf::BuyScript::kCatalogue[k].id);
    }
    eng::Text& notice =
        text(hub, card, "PurchaseNotice", centred({0, 178}, {820, 36}), 26, colour::kGold, "");
    eng::placeWhenTall(notice.gameObject(), centred({0, 252}, {640, 36}));
    notice.gameObject().setActive(false);
    card.addComponent<hf::PurchaseNotice>().line = &notice;
    eng::resizeWhenTall(button(hub, card, "RestorePurchasesButton",
                               RectDef::at(anchor::bottom, {0, -24}, {340, 56}), "donate.restore",
                               "BuyScript.RestorePurchases", colour::kSecondary),
                        {340, 72});
    iconButton(hub, card, "CloseDonateButton", RectDef::at(anchor::topRight, {-22, 22}, {64, 64}),
               Icon::Minus, menuHandler("CloseDonate"), eng::Color::rgb(0xC0392B));
}

void videoOffer(Hub& hub) {
    eng::GameObject& card = page(hub, hf::hubpage::kVideoOffer, {760, 440},
                                 eng::Color::rgb(0x8E44AD), "ads.offer.title");
    picture(hub, card, "Icon", centred({0, -50}, {120, 120}), hubart::icon(Icon::Video));
    text(hub, card, "Line", centred({0, 50}, {680, 40}), 28, colour::kMuted, "ads.offer.line");
    button(hub, card, "ShowAdsButton", centred({130, 150}, {240, 70}), "ads.offer.watch",
           menuHandler("OnShowAds"), colour::kGo);
    button(hub, card, "NoShowAdsButton", centred({-130, 150}, {240, 70}), "ads.offer.no",
           menuHandler("NoShowAds"), colour::kSecondary);
}

}  // namespace

void buildBoosterStrip(Hub& hub, eng::GameObject& card, float y, float tallY) {
    eng::Text& line = text(hub, card, "BoostersLine", centred({0, y}, {700, 34}), 26,
                           colour::kMuted, "campaign.boosters");
    eng::placeWhenTall(line.gameObject(), centred({0, tallY}, {640, 34}));
    // The first row takes the odd one: seven boosters split into four and three. This affects the
    // upright layout; in landscape all the slots stand in one row.
    const size_t count = hf::keys::kBoosterKeys.size(), firstRow = (count + 1) / 2;
    for (size_t k = 0; k < count; ++k) {
        const std::string key(hf::keys::kBoosterKeys[k]);
        // Starting at -330 with a step of 110 centres the row for exactly seven slots, ending at
        // 330. Another booster would need a new starting point, unlike the upright rows, which
        // work out their own.
        eng::GameObject& slot =
            slab(hub, card, "Strip" + key, centred({-330 + 110 * float(k), y + 84}, {100, 120}));
        const bool second = k >= firstRow;
        // Subtracting half the row's length centres it: slot 0 gets -1.5 and stands at -165, slot
        // 5 is the middle one of three, gets 0 and stands at 0. The difference k - firstRow is
        // unsigned, so it may be taken only in the second row, as the condition ensures.
        const float inRow = float(second ? count - firstRow : firstRow);
        const float column = float(second ? k - firstRow : k) - (inRow - 1) / 2;
        // Taller slots, for a price control a thumb can hit.
        eng::placeWhenTall(
            slot, centred({110 * column, tallY + 94 + (second ? 150.0f : 0.0f)}, {100, 140}));
        picture(hub, slot, "Icon", centred({0, -30}, {54, 54}),
                levelart::booster(levelart::BoosterIcon(k)));
        // From here to the end of the loop body count is this text and no longer the number of
        // boosters, so the column arithmetic has to stay above it.
        eng::Text& count =
            text(hub, slot, "Count", RectDef::at(anchor::topRight, {-6, 4}, {40, 30}), 24,
                 colour::kGold, "");
        count.outlineWidth = 2;
        // Each slot has a seller with its own key, price and counter. The price comes from the
        // same table as in the shop, so the strip and the booster page ask the same.
        auto& seller = slot.addComponent<hf::MainMenuBoosterBTN>();
        seller.myName = key;
        seller.myCost = hf::shopPrices().boosters[k];
        seller.count = &count;
        eng::GameObject* buy = nullptr;
        priceButton(hub, slot, "StripBuy" + key, RectDef::at(anchor::bottom, {0, -6}, {92, 40}),
                    seller.myCost, "MainMenuBoosterBTN.BuyBooster", &buy);
        // buy can be used without a test because priceButton fills it whenever it is given a
        // pointer.
        eng::resizeWhenTall(*buy, {92, 56});
    }
    eng::Text& coins =
        hub::wallet(hub, card, "CampaignWallet", RectDef::at(anchor::topLeft, {24, 24}, {200, 52}));
    // Under the title on an upright phone, where the card is too narrow for both.
    eng::placeWhenTall(*coins.gameObject().parent(), RectDef::at(anchor::top, {0, 100}, {200, 52}));
    // This wallet is not handed to the menu controller as the shop's is; a Money component on the
    // text itself is given that text instead.
    coins.gameObject().addComponent<hf::Money>().money = &coins;
}

// The buttons name their handlers as text, such as "WeaponBTN.BuyWeapon", which the compiler
// cannot check. A new script class whose methods are named in that way needs a line here as well.
void registerShopHandlers() {
    hf::BTNSKIN::registerHandlers();
    hf::SkinButton::registerHandlers();
    hf::PlayerSkins::registerHandlers();
    hf::BTNBOOST::registerHandlers();
    hf::MainMenuBoosterBTN::registerHandlers();
    hf::WeaponBTN::registerHandlers();
    hf::BuyScript::registerHandlers();
}

// The three pages do not depend on one another, so their order is free as far as the references
// go; each one stores its outer object in the menu controller.
void buildShopPages(Hub& hub) {
    shop(hub);
    coinPacks(hub);
    videoOffer(hub);
}

}  // namespace content::hub
