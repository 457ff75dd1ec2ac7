#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/countin/CountInWord.hpp"
#include "content/effects/HealthBars.hpp"
#include "content/enemies/Enemies.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/scenes/DuelScenes.hpp"
#include "content/scenes/LevelStart.hpp"
#include "content/scenes/PlayerSpawn.hpp"
#include "content/scenes/SandboxFightEnd.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr float kWaistHeight = 1.1f;  // the soles hang 1 unit below the waist
constexpr float kPlayerX = -3;
constexpr float kEnemyX = 3.5f;

// The player's bar in the top-left corner, the start button, and the two end-of-fight panels.
void buildSandboxHud(eng::World& w, eng::GameObject& canvas) {
    eng::GameObject& bar =
        buildHealthBar(w, canvas, eng::RectDef::at(eng::anchor::topLeft, {30, 24}, {440, 44}),
                       eng::Color::rgb(0x43D15A), "PlayerHealthBar");
    bar.addComponent<hf::HealthPlayerSlider>();
    eng::Text& you =
        buildLabel(w, canvas, "PlayerName", eng::anchor::topLeft, {30, 74}, {440, 36}, "", 28);
    you.align = eng::TextAlign::Left;
    hf::localize(you, "fight.you");
    hf::localizeSteering(
        buildLabel(w, canvas, "Hint", eng::anchor::bottom, {0, -24}, {900, 40}, "", 26),
        "hint.controls");

    eng::GameObject& start =
        buildButton(w, canvas, "StartButton", eng::anchor::center, {0, 0}, {320, 96},
                    "▶  " + std::string(countInWord(w.store())), "LevelStart.Begin");
    start.addComponent<LevelStart>();

    auto& end = w.create("FightEnd", &canvas).addComponent<SandboxFightEnd>();
    end.losePanel = buildResultPanel(w, canvas, "LosePanel", "fight.ko", eng::Color::rgb(0xE5483B),
                                     "sandbox.player_down")
                        .panel;
    end.winPanel = buildResultPanel(w, canvas, "WinPanel", "fight.win", eng::Color::rgb(0xFFD54F),
                                    "sandbox.enemy_down")
                       .panel;
}

}  // namespace

// A one-player practice fight: the player's fighter against a computer enemy wearing the same
// skin. The start button stands in for the level's start panel and opens the campaign count-in.
void buildFighterSandbox(eng::World& w) {
    registerDuelHandlers();
    buildArena(w, {.width = 22, .height = 10});
    eng::GameObject& camera = buildMainCamera(w, 4.5f);
    auto& follow = camera.addComponent<hf::SmoothCamera>();
    follow.offsetY = 0.8f;
    camera.addComponent<KeepViewAboveFloor>();
    buildFightEffects(w, camera);

    eng::GameObject& spawn = w.create("PlayerSpawn");
    spawn.setPosition({kPlayerX, kWaistHeight});
    auto& player = spawn.addComponent<PlayerSpawn>();
    player.fighterName = "Player";
    player.showShield = false;
    // A stored skin the enemies do not have (the spawn logs it) meets the default skin.
    int skin = storedSetting(w, hf::keys::kSkin);
    if (skin < 0 || skin >= kFighterSkinCount) skin = 0;
    w.instantiate(enemyTemplateName(skin), {kEnemyX, kWaistHeight});

    eng::GameObject& canvas = eng::createCanvas(w);
    eng::GameObject& stick = buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
    buildCountIn(w, canvas, hf::CountdownKind::Campaign, countInSticks(stick));
    buildCountInSound(w);
    buildSandboxHud(w, canvas);
    buildBackToHub(w, canvas);
}

}  // namespace content
