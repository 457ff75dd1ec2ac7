// The consent screen of the privacy entry: the explanation with yes, no and the policy, then a
// page for the answer with the way on to the promoted app.
#include "content/scenes/LevelUiKit.hpp"
#include "content/services/StartupArt.hpp"
#include "content/services/StartupScenes.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/Translations.hpp"
#include "game/services/GDPR.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Color;
using eng::RectDef;
namespace anchor = eng::anchor;

constexpr eng::Vec2 kCard{1040, 600};
// On an upright phone the cards are narrow and tall, their buttons one over another.
constexpr eng::Vec2 kTallCard{696, 1000};
// A std::string rather than a plain literal, so that adding a method name with + joins the two
// into "GDPR.onYesClick".
const std::string kHandler = "GDPR.";

// Returns the card, for its contents to be placed in. The layer that is shown or hidden as a whole
// is the card's parent, which callers reach through parent().
eng::GameObject& card(eng::World& w, eng::GameObject& canvas, const char* name, Color accent) {
    eng::GameObject& layer = ui::overlay(w, canvas, name);
    layer.setActive(true);
    eng::GameObject& c = ui::card(w, layer, kCard, accent);
    eng::placeWhenTall(c, ui::centred({0, 0}, kTallCard));
    ui::picture(w, c, "Badge", RectDef::at(anchor::top, {0, 40}, {96, 96}),
                startupart::privacyBadge());
    return c;
}

// Returns the layer, not the card, because that is what the GDPR component is given as its panel.
eng::GameObject& answerPage(eng::World& w, eng::GameObject& canvas, const char* name,
                            const char* textId) {
    eng::GameObject& c = card(w, canvas, name, ui::colour::kSecondary);
    eng::Text& line =
        ui::label(w, c, "Text", ui::centred({0, -20}, {860, 160}), 34, Color::white(), textId);
    line.wrap = true;
    // The tall card is 696 wide, so a text 620 wide leaves 38 on each side; the wide layout's 860
    // would run over its edges.
    eng::placeWhenTall(line.gameObject(), ui::centred({0, -20}, {620, 400}));
    ui::button(w, c, "CloseButton", RectDef::at(anchor::bottom, {0, -44}, {300, 80}), "gdpr.close",
               kHandler + "onCloseClick", ui::colour::kPrimary);
    // The shared card builder leaves its layer active, so an answer page has to hide itself again
    // until an answer is given.
    c.parent()->setActive(false);
    return *c.parent();
}

}  // namespace

// Sets up the handlers, then the backdrop, the main card and the two answer pages, filling the
// GDPR component's fields along the way. The component is added before the panels exist, so its
// fields are complete only when this function returns.
void buildConsentScene(eng::World& w) {
    hf::GDPR::registerHandlers();
    eng::GameObject& canvas = eng::createCanvas(w, "GDPRCanvas");
    eng::GameObject& bg = eng::createElement(w, "Backdrop", canvas, RectDef::fill());
    bg.addComponent<eng::Image>(startupart::loadingBackdrop()).blocksPointers = false;
    auto& screen = canvas.addComponent<hf::GDPR>();

    eng::GameObject& main = card(w, canvas, "MainPanel", ui::colour::kGo);
    // The label is built without a translation id; its words go to the component through
    // mainString below.
    eng::Text& text =
        ui::label(w, main, "MainText", ui::centred({0, 0}, {920, 290}), 27, Color::white(), "");
    text.wrap = true;
    text.bold = false;
    eng::placeWhenTall(text.gameObject(), ui::centred({0, 30}, {620, 480}));
    // Side by side, the two answers are centred 230 left and right of the middle and 300 wide,
    // which leaves 160 between them. That needs 760 units, more than the tall card has, so there
    // they are stacked: offsets of -140 and -44 lie 96 apart, leaving 16 between buttons 80 high.
    eng::placeWhenTall(
        ui::button(w, main, "YesButton", RectDef::at(anchor::bottom, {-230, -44}, {300, 80}),
                   "gdpr.agree", kHandler + "onYesClick", ui::colour::kGo),
        RectDef::at(anchor::bottom, {0, -140}, {420, 80}));
    eng::placeWhenTall(
        ui::button(w, main, "NoButton", RectDef::at(anchor::bottom, {230, -44}, {300, 80}),
                   "gdpr.refuse", kHandler + "onNoClick", ui::colour::kSecondary),
        RectDef::at(anchor::bottom, {0, -44}, {420, 80}));
    eng::GameObject& policy =
        ui::button(w, main, "PolicyButton", RectDef::at(anchor::topRight, {-36, 36}, {300, 64}),
                   "gdpr.policy", kHandler + "onPLClick", ui::colour::kSecondary);
    // The badge ends at 136 from the card's top, so 150 puts the policy button just under it.
    eng::placeWhenTall(policy, RectDef::at(anchor::top, {0, 150}, {420, 64}));
    // "Политика конфиденциальности" is twice as long as the English: two lines keep it readable.
    auto* policyLabel = policy.findChild("Label")->getComponent<eng::Text>();
    policyLabel->shrinkToFit = false;
    policyLabel->wrap = true;
    // Two lines at this size take about 38 units or a little more, which fits the button's height
    // of 64.
    policyLabel->fontSize = 19;
    screen.mainPanel = main.parent();
    buildBackCorner(w, *main.parent(), kHandler + "onBackClick");
    screen.mainText = &text;
    // The translation is read once, here, with the language stored at the time the scene is built.
    screen.mainString = " " + hf::tr("gdpr.explanation", w.store());
    screen.yesPanel = &answerPage(w, canvas, "YesPanel", "gdpr.thanks");
    screen.noPanel = &answerPage(w, canvas, "NoPanel", "gdpr.refused");
}

}  // namespace content
