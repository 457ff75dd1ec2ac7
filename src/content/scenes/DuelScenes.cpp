#include "content/scenes/DuelScenes.hpp"

#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/countin/CountInWord.hpp"
#include "content/effects/HealthBars.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/scenes/DuelResult.hpp"
#include "content/scenes/DuelStart.hpp"
#include "content/scenes/LevelStart.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/P1Health.hpp"
#include "game/combat/P2Health.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr float kSpawnX = 4.5f;
constexpr float kWaistHeight = 1.1f;  // the soles hang 1 unit below the waist

eng::GameObject& spawnPoint(eng::World& w, const char* name, float x) {
    eng::GameObject& p = w.create(name);
    p.setPosition({x, kWaistHeight});
    return p;
}

// The two health bars along the top, each with its side's name under it, and the result panel.
void buildDuelHud(eng::World& w, eng::GameObject& canvas) {
    auto& result = w.create("DuelResult", &canvas).addComponent<DuelResult>();
    eng::GameObject& p1 =
        buildHealthBar(w, canvas, eng::RectDef::at(eng::anchor::topLeft, {30, 24}, {440, 44}),
                       eng::Color::white(), "P1HealthBar");
    p1.addComponent<hf::P1Health>();
    eng::GameObject& p2 =
        buildHealthBar(w, canvas, eng::RectDef::at(eng::anchor::topRight, {-30, 24}, {440, 44}),
                       eng::Color::white(), "P2HealthBar");
    p2.addComponent<hf::P2Health>();
    // The second bar keeps its fill at the outer edge and empties from the middle, mirroring
    // the first.
    p2.getComponent<eng::Image>()->fillOrigin = eng::FillOrigin::End;
    result.p1Fill = p1.getComponent<eng::Image>();
    result.p2Fill = p2.getComponent<eng::Image>();
    result.p1Name =
        &buildLabel(w, canvas, "P1Name", eng::anchor::topLeft, {30, 74}, {440, 36}, "P1", 28);
    result.p1Name->align = eng::TextAlign::Left;
    result.p2Name =
        &buildLabel(w, canvas, "P2Name", eng::anchor::topRight, {-30, 74}, {440, 36}, "P2", 28);
    result.p2Name->align = eng::TextAlign::Right;
    ResultPanel panel =
        buildResultPanel(w, canvas, "DuelResultPanel", "", eng::Color::rgb(0xFFD54F), "");
    result.panel = panel.panel;
    result.winner = panel.title;
    result.verdict = panel.line;
    // The panel grows to hold its way out.
    panel.panel->getComponent<eng::UIRect>()->size = {440, 300};
    eng::GameObject& back = buildButton(w, *panel.panel, "DuelMenuButton", eng::anchor::bottom,
                                        {0, -24}, {240, 64}, "", "DuelResult.BackToMenu");
    hf::localize(*back.findChild("Label")->getComponent<eng::Text>(), "button.menu");
}

}  // namespace

void registerDuelHandlers() {
    eng::Handlers::add<DuelStart>("DuelStart", "Begin", &DuelStart::Begin);
    eng::Handlers::add<LevelStart>("LevelStart", "Begin", &LevelStart::Begin);
    eng::Handlers::add<DuelResult>("DuelResult", "BackToMenu", &DuelResult::BackToMenu);
}

void buildMultiplayerScene(eng::World& w) {
    registerDuelHandlers();
    buildArena(w, {.width = 16, .height = 10});
    eng::GameObject& camera = buildMainCamera(w, 5);
    // Closer than the framing's default, so the fighters read large on a phone.
    camera.addComponent<hf::CameraPos>().baseSize = 2;
    camera.addComponent<FrameDuelists>();
    camera.addComponent<KeepViewAboveFloor>();
    buildFightEffects(w, camera);

    auto& spawner = w.create("Spawner").addComponent<hf::Spawner>();
    for (int skin = 0; skin < hf::keys::kSkinCount; ++skin)
        spawner.Skins.push_back(fighterTemplateName(skin));
    spawner.P1S = &spawnPoint(w, "P1S", -kSpawnX);
    spawner.P2S = &spawnPoint(w, "P2S", kSpawnX);

    eng::GameObject& canvas = eng::createCanvas(w);
    eng::GameObject& stick = buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
    buildCountIn(w, canvas, hf::CountdownKind::Online, countInSticks(stick));
    buildCountInSound(w);
    eng::GameObject& start =
        buildButton(w, canvas, "StartButton", eng::anchor::center, {0, 0}, {320, 96},
                    "▶  " + std::string(countInWord(w.store())), "DuelStart.Begin");
    start.addComponent<DuelStart>();
    buildDuelHud(w, canvas);
}

}  // namespace content
