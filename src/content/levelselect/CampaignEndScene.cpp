/*
 * Builds the screen shown after the last level: rays, a trophy, the title, the star total and a
 * button to go on. All of it hangs on one canvas, together with the script that runs the timed
 * ending and is given the white cover for its fade.
 */
#include <cmath>

#include "content/levelselect/LevelSelectArt.hpp"
#include "content/levelselect/LevelSelectScene.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/LevelUiKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "game/campaign/SplashToNextLVL.hpp"
#include "game/state/CampaignProgress.hpp"

namespace content {
namespace {

namespace ui = levelui;
using eng::Color;
using eng::RectDef;

// Pale rays behind the trophy, fading out before the picture's edge.
eng::TexturePtr rays() {
    // Sixteen wedges start 22.5 degrees apart and are 9 wide, so the second runs from 22.5 to
    // 31.5. Each is laid down three times: the layers overlap up to radius 110, two reach 180 and
    // one reaches 250, just inside the half width of 256. That overlap makes the fade.
    return eng::paintCache().get("CampaignEndScene/rays", [] {
        auto t = eng::Texture::make("campaign-rays", 512, 512);
        for (int k = 0; k < 16; ++k) {
            float a = float(k) * 22.5f * eng::kDegToRad, b = a + 9 * eng::kDegToRad;
            for (float r : {250.0f, 180.0f, 110.0f})
                t->polygon({{256, 256},
                            {256 + r * std::cos(a), 256 + r * std::sin(a)},
                            {256 + r * std::cos(b), 256 + r * std::sin(b)}},
                           Color::rgb(0x8C7BD8, 0.18f));
        }
        return t;
    });
}

}  // namespace

void buildCampaignEnd(eng::World& w) {
    const eng::ProgressStore* store = w.store();
    eng::GameObject& canvas = eng::createCanvas(w, "CampaignEndCanvas");
    eng::GameObject& bg = eng::createElement(w, "Sky", canvas, RectDef::fill());
    bg.addComponent<eng::Panel>(Color::rgb(0x1A1433)).blocksPointers = false;
    ui::picture(w, canvas, "Rays", ui::centred({0, -80}, {900, 900}), rays());
    ui::picture(w, canvas, "Trophy", ui::centred({0, -90}, {280, 280}), selectart::trophy());
    ui::label(w, canvas, "Title", ui::centred({0, 120}, {1100, 80}), 64, ui::colour::kGold,
              "campaign.complete");
    ui::label(w, canvas, "Line", ui::centred({0, 188}, {1100, 50}), 32, Color::white(),
              "campaign.all_beaten");
    // Without a store the screen still builds and shows 0 stars.
    int stars = store ? hf::campaign::starsInCampaign(*store) : 0;
    ui::picture(w, canvas, "Star", ui::centred({-190, 256}, {56, 56}), levelart::star());
    eng::Text& count =
        ui::label(w, canvas, "Stars", ui::centred({70, 256}, {460, 50}), 34, ui::colour::kGold,
                  "campaign.stars", {{"n", stars}, {"of", hf::campaign::kMostStars}});
    // The label's box starts at 70 - 230 = -160, just right of the star, which ends at -190 + 28 =
    // -162. Aligned left, the text stays beside the star whatever its length.
    count.align = eng::TextAlign::Left;
    // The button below finds its handler by name, and this call registers the handlers of that
    // script.
    hf::SplashToNextLVL::registerHandlers();
    ui::button(w, canvas, "ContinueButton",
               RectDef::at(eng::anchor::bottomRight, {-40, -40}, {300, 80}), "button.continue",
               "SplashToNextLVL.Skip", ui::colour::kGo);
    // The white cover over all of it, clear until the fade.
    eng::GameObject& cover = eng::createElement(w, "WhiteCover", canvas, RectDef::fill());
    auto& white = cover.addComponent<eng::Image>(Color::white().withAlpha(0));
    // Once the cover is active it takes the pointer, so the button beneath can't be pressed during
    // the fade.
    white.blocksPointers = true;
    cover.setActive(false);
    // The script sits on the canvas and only points to the cover, which is inactive at this
    // moment.
    auto& splash = canvas.addComponent<hf::SplashToNextLVL>();
    splash.img = &cover;
    splash.timeToSplash = kCampaignEndSeconds;
}

}  // namespace content
