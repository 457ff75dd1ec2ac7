// The gold game's field: sixteen columns of diggable blocks filling the hall from wall to wall,
// dark earth behind them where they are dug away, the bumpers the table hangs in the air above, and
// the fighter with its pickaxe standing on the turf. The camera follows the fighter down the shafts
// it digs.
#include <string>

#include "content/arena/Arena.hpp"
#include "content/modes/ModeArt.hpp"
#include "content/modes/ModeScreens.hpp"
#include "content/modes/ModeScripts.hpp"
#include "content/modes/ModeTable.hpp"
#include "content/modes/Modes.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/scenes/PlayerSpawn.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/arena/GeneratorMap.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr int kColumns = GoldRules::kColumns;
constexpr int kRows = GoldRules::kRows;
constexpr float kSky = 9;  // open air above the turf
constexpr float kSurface = float(kRows);
constexpr float kWaistHeight = 1.1f;
constexpr float kViewSize = 5;
constexpr int kEarthOrder = -50;  // behind the blocks, in front of the sky
constexpr float kEarthBeyondWalls = 12;

// The blocks sit on the arena's floor: the bottom row's lower edge at y = 0, the turf's upper
// edge at y = kRows, the columns centred on x = 0.
void buildField(eng::World& w, const GoldRules& rules) {
    eng::GameObject& earth = w.create("Earth");
    earth.setPosition({0, kSurface / 2 - 0.05f});
    // Wider than the hall, so that a camera near a wall shows earth beyond it, not sky.
    earth
        .addComponent<eng::SpriteRenderer>(
            modeart::dugEarth(),
            eng::Vec2{float(kColumns) + kEarthBeyondWalls * 2, kSurface - 0.1f})
        .sortingOrder = kEarthOrder;
    eng::GameObject* map = w.instantiate(pickups::kBlockMap, {0, 0});
    auto* generator = map ? map->getComponent<hf::GeneratorMap>() : nullptr;
    if (!generator) return;
    generator->countX = kColumns;
    generator->countY = kRows;
    generator->startPosX = -float(kColumns + 1) / 2;
    generator->startPosY = kSurface + 0.5f;
    generator->layout = rules.layout;
    map->addComponent<BlockChambers>().cells = rules.chambers;
}

void buildCamera(eng::World& w) {
    eng::GameObject& camera = buildMainCamera(w, kViewSize);
    auto& follow = camera.addComponent<hf::SmoothCamera>();
    follow.offsetY = 0.6f;
    buildFightEffects(w, camera);
    camera.addComponent<KeepViewAboveFloor>();
}

}  // namespace

void buildGoldMineScene(eng::World& w, const GoldRules& rules) {
    createAdFront(w);
    buildArena(w, {.width = float(kColumns), .height = kSurface + kSky});
    buildCamera(w);
    buildField(w, rules);
    for (eng::Vec2 at : rules.bumpers) w.instantiate(pickups::kBumper, at);
    eng::GameObject& spawn = w.create("SpawnP1");
    spawn.setPosition({-1.5f, kSurface + kWaistHeight});
    spawn.addComponent<PlayerSpawn>();
    // Hides the fighter's shield picture; the gold game offers no boosters.
    w.create("Boosters").addComponent<hf::BoostersLVL>();
    eng::GameObject& canvas = eng::createCanvas(w, "GoldCanvas");
    auto& game = w.create("GoldController").addComponent<hf::BonusMenu>();
    game.timer = rules.seconds;
    game.MaxTime = 0;
    buildGoldScreen(w, canvas, game);
}

}  // namespace content
