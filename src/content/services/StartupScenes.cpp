/*
 * Builds the splash scene and registers the start-up scenes together with the privacy entry's
 * template. The splash is one canvas with two full-size pages, a title page and a loading page
 * that carries the consent question. The builders create the elements and hand references to the
 * components that run them. Buttons reach their code through handler names such as
 * "GetCountry.Later", so the handlers are registered before the pages are built.
 */
#include "content/services/StartupScenes.hpp"

#include <string>

#include "content/scenes/HubArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "content/services/StartupArt.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/services/AnalyticsTracker.hpp"
#include "game/services/DontDestroy.hpp"
#include "game/services/GetCountry.hpp"
#include "game/services/SplashController.hpp"
#include "game/services/StartupConfig.hpp"
#include "game/services/loading.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Color;
using eng::RectDef;

// Turns the loading ring by how much of it is drawn, on the clock that runs while paused too.
class LoadingSpinner : public eng::Component {
  public:
    eng::Ref<eng::Image> ring;
    // The phase gains 0.8 a second, so a sweep takes 1.25 s, and the drawn part grows from 0.15 to
    // almost the whole ring before it drops back. From 0.9, a frame of 0.25 s gives 1.1, which
    // wraps to 0.1 and a fill of 0.235.
    void onFrame() override {
        if (!ring) return;
        phase_ += world().time().unscaledDeltaTime * 0.8f;
        if (phase_ >= 1) phase_ -= 1;
        ring->fillAmount = 0.15f + 0.85f * phase_;
    }

  private:
    float phase_ = 0;
};

eng::GameObject& backdrop(eng::World& w, eng::GameObject& page, eng::TexturePtr art) {
    eng::GameObject& bg = eng::createElement(w, "Backdrop", page, RectDef::fill());
    bg.addComponent<eng::Image>(std::move(art)).blocksPointers = false;
    return bg;
}

eng::GameObject& titlePage(eng::World& w, eng::GameObject& canvas) {
    eng::GameObject& page = eng::createElement(w, "Canvas1", canvas, RectDef::fill());
    backdrop(w, page, startupart::titleBackdrop());
    eng::Text& title = ui::label(w, page, "Title", ui::centred({0, -250}, {1100, 130}), 112,
                                 ui::colour::kGold, "");
    // The title's words come from the start-up settings, while the subtitle below passes a text
    // key.
    title.text = hf::startupConfig().consentTitle;
    title.outlineWidth = 8;
    ui::label(w, page, "Subtitle", ui::centred({0, -160}, {1000, 50}), 38, Color::white(),
              "game.tagline");
    return page;
}

eng::GameObject& loadingIndicator(eng::World& w, eng::GameObject& page) {
    eng::GameObject& box =
        eng::createElement(w, "Loading", page, ui::centred({0, 220}, {400, 140}));
    eng::GameObject& ring = ui::picture(
        w, box, "Spinner", RectDef::at(eng::anchor::top, {0, 0}, {80, 80}), startupart::spinner());
    // The picture's object must carry the Image itself, as the pointer is used unchecked. Radial
    // filling is what makes the spinner's changing fillAmount sweep round the ring.
    auto* image = ring.getComponent<eng::Image>();
    image->fillMethod = eng::FillMethod::Radial;
    box.addComponent<LoadingSpinner>().ring = image;
    ui::label(w, box, "LoadingText", RectDef::at(eng::anchor::bottom, {0, 0}, {400, 44}), 32,
              Color::white(), "splash.loading");
    return box;
}

// Where an element goes on an upright phone, whose canvas is too narrow for the landscape rows.
// The consent question over the loading page; on an upright phone the badge, the title and the
// question stand one over another, and so do the answers.
eng::GameObject& question(eng::World& w, eng::GameObject& page) {
    eng::GameObject& layer = ui::overlay(w, page, "PanelQ");
    eng::GameObject& card = ui::card(w, layer, {980, 480}, ui::colour::kGo);
    // Elements get their landscape place when created and a second one through placeWhenTall, so a
    // change to one layout needs a look at the other. The landscape row of answers is 830 wide and
    // would not fit this card's 696.
    eng::placeWhenTall(card, ui::centred({0, 0}, {696, 820}));
    eng::placeWhenTall(
        ui::picture(w, card, "Badge", RectDef::at(eng::anchor::topLeft, {100, 110}, {120, 120}),
                    startupart::privacyBadge()),
        RectDef::at(eng::anchor::top, {0, 40}, {120, 120}));
    eng::Text& title =
        ui::label(w, card, "Title", RectDef::at(eng::anchor::top, {70, 46}, {700, 64}), 48,
                  Color::white(), "consent.title");
    title.shrinkToFit = true;
    eng::placeWhenTall(title.gameObject(), RectDef::at(eng::anchor::top, {0, 170}, {620, 64}));
    eng::Text& body = ui::label(w, card, "Question", ui::centred({70, -20}, {700, 190}), 27,
                                Color::white(), "consent.question");
    body.wrap = true;
    eng::placeWhenTall(body.gameObject(), ui::centred({0, -40}, {620, 230}));
    const std::string handler = "GetCountry.";
    // A row holds the object's name, its text key, the part of the handler name after
    // "GetCountry." and the button's colour.
    const struct {
        const char* name;
        const char* label;
        const char* handler;
        eng::Color face;
    } answers[] = {{"YesButton", "consent.yes", "CloseWYes", ui::colour::kGo},
                   {"NoButton", "consent.no", "CloseWNo", ui::colour::kSecondary},
                   {"LearnMoreButton", "consent.learn_more", "LearnMore", ui::colour::kSecondary}};
    // In landscape the buttons sit at x = -290, 0 and 290, and their width of 250 leaves gaps of
    // 40. On a tall screen they stand at y = -232, -136 and -40 with a height of 80, the first
    // answer on top and 16 between them.
    for (int k = 0; k < 3; ++k) {
        const auto& a = answers[k];
        eng::placeWhenTall(
            ui::button(w, card, a.name,
                       RectDef::at(eng::anchor::bottom, {-290 + 290 * float(k), -40}, {250, 76}),
                       a.label, handler + a.handler, a.face),
            RectDef::at(eng::anchor::bottom, {0, -232 + 96 * float(k)}, {420, 80}));
    }
    return layer;
}

eng::GameObject& loadingPage(eng::World& w, eng::GameObject& canvas) {
    eng::GameObject& page = eng::createElement(w, "Canvas2", canvas, RectDef::fill());
    backdrop(w, page, startupart::loadingBackdrop());
    eng::Text& title =
        ui::label(w, page, "Title", ui::centred({0, -280}, {900, 90}), 72, ui::colour::kGold, "");
    title.text = hf::startupConfig().consentTitle;
    // The fields can be filled after addComponent because the created hooks of a scene build wait
    // until the whole batch is built. PanelQ must be set before the back button is placed on it.
    auto& consent = page.addComponent<hf::GetCountry>();
    consent.Loading = &loadingIndicator(w, page);
    consent.PanelQ = &question(w, page);
    // On the question's layer, so it shows and goes with the question.
    buildBackCorner(w, *consent.PanelQ, "GetCountry.Later");
    consent.LoadedScene = std::string(hf::scenes::kMenu);
    return page;
}

// The tracker lives across scenes, like the music; the hub removes it before a restart.
void trackerOnce(eng::World& w) {
    // An object marked for destruction stays in the list until it is removed at the end of the
    // frame; counting it as present would leave the run without a tracker afterwards.
    for (eng::GameObject* o : w.objects())
        if (o->name() == hf::names::kAnalyticsTracker && !o->destroyPending()) return;
    eng::GameObject& tracker = w.create(std::string(hf::names::kAnalyticsTracker));
    tracker.setSurviveLoads(true);
    tracker.addComponent<hf::AnalyticsTracker>();
}

}  // namespace

void buildSplashScene(eng::World& w) {
    hf::GetCountry::registerHandlers();
    trackerOnce(w);
    eng::GameObject& music = w.create("DontDestroy");
    auto& creator = music.addComponent<hf::DontDestroy>();
    // Switched off within the build, before the batch's created hooks run, so this component's own
    // hook waits until it is enabled.
    creator.setEnabled(false);  // until the second page
    eng::GameObject& canvas = eng::createCanvas(w, "SplashCanvas");
    eng::GameObject& first = titlePage(w, canvas);
    eng::GameObject& second = loadingPage(w, canvas);
    auto& splash = canvas.addComponent<hf::SplashController>();
    splash.Canvas1 = &first;
    splash.Canvas2 = &second;
    splash.DontDes = &music;
    splash.tmax = hf::startupConfig().firstPageSeconds;
}

void openPrivacyEntry(eng::World& w) {
    // Works only in a world where registerStartupScenes has already registered the template under
    // this name.
    w.instantiate(kPrivacyLoaderTemplate);
}

eng::GameObject& buildBackCorner(eng::World& w, eng::GameObject& canvas,
                                 const std::string& handler) {
    const RectDef corner = RectDef::at(eng::anchor::topLeft, {64, 64}, {80, 80});
    eng::GameObject& b =
        ui::button(w, canvas, "BackButton", corner, "", handler, ui::colour::kSecondary);
    // A radius of 40 on a button 80 wide makes it a circle, and the inset of 16 leaves 48 for the
    // icon. The button's object must carry the Panel.
    b.getComponent<eng::Panel>()->cornerRadius = 40;
    ui::picture(w, b, "Icon", RectDef::fill(16), hubart::icon(hubart::Icon::Back));
    return b;
}

void registerStartupScenes(eng::World& w) {
    w.registerScene(std::string(hf::scenes::kSplash), buildSplashScene);
    w.registerScene(std::string(hf::scenes::kGdpr), buildConsentScene);
    w.registerScene(std::string(hf::scenes::kTaveloDemo), buildPromotionScene);
    // The template's object is made in the world handed to the function, not in a captured one,
    // and bears the template's name.
    w.registerTemplate(std::string(kPrivacyLoaderTemplate),
                       [](eng::World& world) -> eng::GameObject& {
                           eng::GameObject& o = world.create(std::string(kPrivacyLoaderTemplate));
                           o.addComponent<hf::loading>();
                           return o;
                       });
}

}  // namespace content
