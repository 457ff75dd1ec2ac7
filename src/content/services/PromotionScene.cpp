// "TaveloDemo": the promoted app, its button with the picture from the promotion server, the
// invitation to install it for coins, and the way on to the hub. The app and its invitation
// show once the promotion has arrived; without one the page goes on to the hub by itself.
#include "content/scenes/LevelUiKit.hpp"
#include "content/services/StartupArt.hpp"
#include "content/services/StartupScenes.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/services/Find.hpp"
#include "game/services/PromotionPage.hpp"
#include "game/services/ReturtIMG.hpp"
#include "game/services/StartupConfig.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Color;
using eng::RectDef;
namespace anchor = eng::anchor;

// Needs the ReturtIMG to exist already: it hands over both the button and the still empty image on
// it.
void promotionButton(eng::World& w, eng::GameObject& card, hf::ReturtIMG& promo) {
    eng::GameObject& b = ui::button(w, card, "PromoButton", ui::centred({0, 10}, {300, 300}), "",
                                    "ReturtIMG.GoTO", Color::rgb(0x11131F));
    eng::GameObject& picture = eng::createElement(w, "Picture", b, RectDef::fill(10));
    auto& image = picture.addComponent<eng::Image>();
    // The proportions of the picture are not known beforehand, so it is fitted into the square of
    // 280 without being stretched.
    image.preserveAspect = true;
    // The picture lies over most of the button and would otherwise take the presses meant for it.
    image.blocksPointers = false;
    promo.BTN = &b;
    promo.texture = &image;
}

void invitation(eng::World& w, eng::GameObject& canvas, hf::Find& find) {
    eng::GameObject& layer = ui::overlay(w, canvas, "PanelCoins");
    eng::GameObject& c = ui::card(w, layer, {760, 320}, ui::colour::kGold);
    eng::Text& line =
        ui::label(w, c, "Invite", ui::centred({0, -40}, {680, 120}), 36, ui::colour::kGold, "");
    hf::localizeCount(line, "promo.invite", hf::Find::kReward);
    line.wrap = true;
    ui::button(w, c, "ClosePanelButton", RectDef::at(anchor::bottom, {0, -36}, {260, 72}),
               "gdpr.close", "Find.ClotePanel", ui::colour::kSecondary);
    find.PanelCoins = &layer;
}

}  // namespace

void buildPromotionScene(eng::World& w) {
    hf::ReturtIMG::registerHandlers();
    hf::Find::registerHandlers();
    hf::PromotionPage::registerHandlers();
    const hf::StartupConfig& config = hf::startupConfig();
    eng::GameObject& canvas = eng::createCanvas(w, "PromotionCanvas");
    eng::GameObject& bg = eng::createElement(w, "Backdrop", canvas, RectDef::fill());
    bg.addComponent<eng::Image>(startupart::loadingBackdrop()).blocksPointers = false;
    // The fetches start first, so that the page knows at its own start whether anything can
    // come (offline, a placeholder host) and goes on before it is ever drawn.
    auto& promo = canvas.addComponent<hf::ReturtIMG>();
    auto& page = canvas.addComponent<hf::PromotionPage>();
    page.promo = &promo;
    eng::GameObject& over = eng::createElement(w, "Page", canvas, RectDef::fill());
    page.Page = &over;
    page.Waiting = &ui::label(w, over, "Waiting", ui::centred({0, 0}, {800, 60}), 36,
                              Color::white(), "splash.loading")
                        .gameObject();
    // The ways on come first, so that the invitation, when it shows, covers them as a dialog.
    ui::button(w, over, "ContinueButton", RectDef::at(anchor::bottomRight, {-40, -40}, {300, 80}),
               "promo.continue", "PromotionPage.Continue", ui::colour::kGo);
    buildBackCorner(w, over, "PromotionPage.Continue");
    eng::GameObject& content = eng::createElement(w, "Content", over, RectDef::fill());
    content.setActive(false);  // until the promotion has come
    page.Content = &content;
    ui::label(w, content, "Title", RectDef::at(anchor::top, {0, 60}, {1000, 80}), 60,
              ui::colour::kGold, "promo.title");
    ui::label(w, content, "Try", RectDef::at(anchor::top, {0, 140}, {1000, 44}), 32, Color::white(),
              "promo.try");
    eng::GameObject& card =
        eng::createElement(w, "Promotion", content, ui::centred({0, 40}, {420, 420}));
    eng::Text& name = ui::label(w, card, "AppTitle", RectDef::at(anchor::bottom, {0, 0}, {420, 50}),
                                36, Color::white(), "");
    name.text = config.promotedTitle;
    promotionButton(w, card, promo);
    auto& find = canvas.addComponent<hf::Find>();
    find.bundleIds = config.promotedAppId;
    invitation(w, content, find);
}

}  // namespace content
