/*
 * Builds the layer that hides a menu scene while another loads, and finds the words shown on it.
 * buildSceneFader nests the caption in the cover and the cover in a canvas of its own, then hands
 * both elements to the SplashStartSceneScreen on that canvas. It also passes sceneInWords as a
 * callback, so the fader can name a scene at the time it is asked for. Cover and caption both
 * start with alpha 0.
 */
#include "content/levelselect/SceneFader.hpp"

#include <array>
#include <utility>

#include "content/levels/Levels.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/PaintCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/Translations.hpp"
#include "game/services/SplashStartSceneScreen.hpp"
#include "game/state/Names.hpp"

namespace content {
namespace {

constexpr int kFaderCanvasOrder = 1000;  // above every other canvas of a scene

// The scenes a menu may ask for, by their words.
constexpr std::array<std::pair<std::string_view, const char*>, 10> kSceneWords = {{
    {hf::scenes::kMenu, "scene.menu"},
    {hf::scenes::kSplash, "scene.splash"},
    {hf::scenes::kTwoPlayerDuel, "scene.duel"},
    {hf::scenes::kTwoPlayerZombie, "scene.zombie_2p"},
    {hf::scenes::kZombie, "scene.zombie"},
    {hf::scenes::kDefence, "scene.defence"},
    {hf::scenes::kGoldMine, "scene.gold"},
    {hf::scenes::kMultiplayer, "scene.online"},
    {kLevelSelectScene, "scene.level_select"},
    {kCampaignEndScene, "campaign.complete"},
}};

// A deep night blue with a faint glow in the middle, so the covered screen is not a flat void.
eng::TexturePtr coverPicture() {
    // Painted small, at 320 by 180, since the cover stretches it over the whole screen and soft
    // gradients survive that.
    return eng::paintCache().get("SceneFader/coverPicture", [] {
        auto t = eng::Texture::make("fader-cover", 320, 180);
        t->verticalGradient(eng::Color::rgb(0x141831), eng::Color::rgb(0x0A0C18));
        t->ellipse({160, 96}, {120, 60}, eng::Color::rgb(0x2B3366, 0.35f));
        t->ellipse({160, 96}, {70, 34}, eng::Color::rgb(0x3B4585, 0.3f));
        return t;
    });
}

}  // namespace

std::string sceneInWords(std::string_view scene, int language) {
    // Level scenes are recognised first, by their set and level, so the table needs no entry for
    // each of them.
    if (auto place = levelOfScene(scene))
        return hf::tr("scene.level", language, {{"set", place->set}, {"level", place->level}});
    for (const auto& [name, id] : kSceneWords)
        if (name == scene) return hf::tr(id, language);
    return {};
}

hf::SplashStartSceneScreen& buildSceneFader(eng::World& w) {
    eng::GameObject& canvas = eng::createCanvas(w, "FaderCanvas", kFaderCanvasOrder);
    eng::GameObject& cover = eng::createElement(w, kFaderCover, canvas, eng::RectDef::fill());
    auto& picture = cover.addComponent<eng::Image>(coverPicture());
    picture.color = eng::Color::white().withAlpha(0);  // the fade starts from clear
    picture.blocksPointers = true;
    // The anchors span the full width at mid-height, so the size is relative across and absolute
    // down: on a canvas 1280 wide the caption gets 1160 by 80.
    eng::GameObject& line = eng::createElement(
        w, kFaderCaption, cover,
        eng::RectDef{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {-120, 80}});
    auto& caption = line.addComponent<eng::Text>("", 40, eng::Color::white().withAlpha(0));
    caption.bold = true;
    auto& fader = canvas.addComponent<hf::SplashStartSceneScreen>();
    fader.img = &cover;
    fader.txt = &line;
    fader.timeToSplash = kFaderDelay;
    fader.sceneWords = sceneInWords;
    return fader;
}

}  // namespace content
