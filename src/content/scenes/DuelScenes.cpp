#include "content/scenes/DuelScenes.hpp"

#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/countin/CountInWord.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/scenes/DuelStart.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr float kSpawnX = 4.5f;
constexpr float kWaistHeight = 1.1f;  // the soles hang 1 unit below the waist

int backgroundSetting(const eng::World& w) {
    return w.store() ? w.store()->getInt(hf::keys::kBGIMG) : 0;
}

eng::GameObject& spawnPoint(eng::World& w, const char* name, float x) {
    eng::GameObject& p = w.create(name);
    p.setPosition({x, kWaistHeight});
    return p;
}

}  // namespace

void registerDuelHandlers() {
    eng::Handlers::add<DuelStart>("DuelStart", "Begin", &DuelStart::Begin);
}

void buildMultiplayerScene(eng::World& w) {
    registerDuelHandlers();
    buildArena(w, {.width = 16, .height = 10, .background = backgroundSetting(w)});
    eng::GameObject& camera = buildMainCamera(w, 5);
    // Closer than the framing's default, so the fighters read large on a phone.
    camera.addComponent<hf::CameraPos>().baseSize = 2;
    camera.addComponent<FrameDuelists>();
    camera.addComponent<KeepViewAboveFloor>();

    auto& spawner = w.create("Spawner").addComponent<hf::Spawner>();
    for (int skin = 0; skin < hf::keys::kSkinCount; ++skin)
        spawner.Skins.push_back(fighterTemplateName(skin));
    spawner.P1S = &spawnPoint(w, "P1S", -kSpawnX);
    spawner.P2S = &spawnPoint(w, "P2S", kSpawnX);

    eng::GameObject& canvas = eng::createCanvas(w);
    eng::GameObject& stick = buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
    buildCountIn(w, canvas, hf::CountdownKind::Online, {&stick, &stick, &stick, &stick});
    buildCountInSound(w);
    eng::GameObject& start =
        buildButton(w, canvas, "StartButton", eng::anchor::center, {0, 0}, {320, 96},
                    "▶  " + std::string(countInWord(w.store())), "DuelStart.Begin");
    start.addComponent<DuelStart>();
}

void buildFighterSandbox(eng::World& w) {
    buildArena(w, {.width = 22, .height = 10, .background = backgroundSetting(w)});
    eng::GameObject& camera = buildMainCamera(w, 4.5f);
    auto& follow = camera.addComponent<hf::SmoothCamera>();
    follow.offsetY = 0.8f;
    camera.addComponent<KeepViewAboveFloor>();

    int skin = w.store() ? w.store()->getInt(hf::keys::kSkin) : 0;
    FighterRig rig =
        buildFighter(w, {.skin = skin, .name = "Player", .position = {-3, kWaistHeight}});
    follow.target = rig[Limb::Head];
    camera.setPosition(rig[Limb::Head]->position());

    eng::GameObject& canvas = eng::createCanvas(w);
    buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
    buildLabel(w, canvas, "Hint", eng::anchor::top, {0, 24}, {900, 40},
               "Arrows / WASD / joystick: push the head", 26);
}

}  // namespace content
