#include "content/services/SaveWarningBanner.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/SaveWarning.hpp"

namespace content {
namespace {

// Over the scene and its fader, under the ad overlay, which covers everything while it shows.
constexpr int kSaveWarningOrder = 2000;

}  // namespace

eng::GameObject& createSaveWarning(eng::World& world) {
    eng::GameObject& canvas = eng::createCanvas(world, "SaveWarningCanvas", kSaveWarningOrder);
    canvas.setSurviveLoads(true);
    // Across the top, 40 in from each side, on a wide window and an upright phone alike.
    eng::GameObject& banner = eng::createElement(world, kSaveWarningBanner, canvas,
                                                 eng::RectDef{.anchorMin = eng::anchor::topLeft,
                                                              .anchorMax = eng::anchor::topRight,
                                                              .position = {0, 12},
                                                              .size = {-80, 84},
                                                              .pivot = eng::anchor::top});
    auto& face = banner.addComponent<eng::Panel>(eng::Color::rgb(0x5A1620, 0.94f));
    face.borderColor = eng::Color::rgb(0xFFB347);
    face.borderWidth = 3;
    face.cornerRadius = 18;
    face.blocksPointers = false;  // a warning, not a dialog: the game goes on under it
    eng::GameObject& line =
        eng::createElement(world, "SaveWarningText", banner, eng::RectDef::fill(14));
    auto& text = line.addComponent<eng::Text>("", 24, eng::Color::white());
    text.bold = true;
    banner.setActive(false);
    auto& warning = canvas.addComponent<hf::SaveWarning>();
    warning.Banner = &banner;
    warning.Message = &text;
    return canvas;
}

}  // namespace content
