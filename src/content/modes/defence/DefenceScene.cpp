// The defence arena: a wide hall seen whole by a still camera, the chest in the middle of its
// floor, raiders coming in at both walls and the player's fighter starting beside the chest.
#include <string>

#include "content/arena/Arena.hpp"
#include "content/enemies/PaintAhead.hpp"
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
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/arena/Bounce.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/modes/defence/DeffObj.hpp"
#include "game/modes/defence/DeffWaves.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr float kArenaWidth = 18;
constexpr float kArenaHeight = 10;
constexpr float kViewSize = 5.2f;  // half the view's height: the whole hall fits a 16:9 screen
constexpr eng::Vec2 kViewCentre{0, 4.3f};
constexpr float kWaistHeight = 1.1f;
constexpr float kPlayerX = -2.4f;
constexpr float kSpawnX = kArenaWidth / 2 - 1.2f;  // just inside either wall
constexpr int kChestOrder = -3;                    // behind the fighters, in front of the backdrop
constexpr float kAimDepth = 2.2f;                  // how far below the floor the raiders' aim lies

// The raiders aim at the chest's own point, which lies under the floor below its middle: aimed
// there, a raider stops its striking pause's reach only once its head is over the chest, so it
// throws itself against the wood instead of halting beside it.
hf::DeffObj& buildChest(eng::World& w, const DefenceRules& rules) {
    eng::GameObject& o = w.create("DefObj");
    o.setTag(std::string(hf::tags::kDefObj));
    o.setPosition({0, -kAimDepth});
    eng::GameObject& art = w.create("ChestArt", &o);
    art.setLocalPosition({0, kAimDepth + modeart::kChestSize.y / 2});
    auto& sprite = art.addComponent<eng::SpriteRenderer>(modeart::chest(0), modeart::kChestSize);
    sprite.sortingOrder = kChestOrder;
    // Solid where the wood is; the heap of coins over the rim is only painted.
    o.addComponent<eng::Collider>(eng::ColliderDef::box(
        modeart::kChestBodySize, {0, kAimDepth + modeart::kChestBodySize.y / 2}));
    // Whatever strikes the chest is thrown back off it.
    o.addComponent<hf::Bounce>().force = rules.bounce;
    auto& chest = o.addComponent<hf::DeffObj>();
    chest.Health = rules.health;
    o.addComponent<ChestLook>().sprite = &sprite;
    return chest;
}

hf::DeffWaves& buildWaves(eng::World& w, const DefenceRules& rules) {
    eng::GameObject& o = w.create("Waves");
    auto& waves = o.addComponent<hf::DeffWaves>();
    waves.Waves = rules.waves;
    waves.Growth = rules.growth;
    waves.Attacker = rules.attacker;
    waves.Layer = hf::layers::kLayer8;  // the controller keeps this layer from hitting itself
    for (float side : {1.0f, -1.0f}) {
        eng::GameObject& point = w.create(side > 0 ? "SpawnRight" : "SpawnLeft");
        point.setPosition({side * kSpawnX, kWaistHeight + 0.4f});
        waves.SpawnPoints.emplace_back(&point);
    }
    // A health pickup over the chest after every wave beaten: holding out is a fight won by
    // fights won.
    waves.RestPickup = std::string(pickups::kHealth);
    eng::GameObject& point = w.create("PickupPoint");
    point.setPosition({0, modeart::kChestSize.y + 1.2f});
    waves.PickupPoint = &point;
    return waves;
}

}  // namespace

void buildDefenceScene(eng::World& w, const DefenceRules& rules) {
    createAdFront(w);
    buildArena(w, {.width = kArenaWidth, .height = kArenaHeight});
    eng::GameObject& camera = buildMainCamera(w, kViewSize);
    camera.setPosition(kViewCentre);
    buildFightEffects(w, camera);
    paintAheadOn(camera).addLooks({EnemyLook::Raider});
    DefenceScreenParts parts;
    parts.chest = &buildChest(w, rules);
    eng::GameObject& spawn = w.create("SpawnP1");
    spawn.setPosition({kPlayerX, kWaistHeight});
    auto& player = spawn.addComponent<PlayerSpawn>();
    player.cameraFollows = false;
    parts.waves = &buildWaves(w, rules);
    w.create("Boosters").addComponent<hf::BoostersLVL>();
    eng::GameObject& canvas = eng::createCanvas(w, "DefenceCanvas");
    parts.controller = &w.create("DefenceController").addComponent<hf::DeffenceModeUI>();
    buildDefenceScreen(w, canvas, parts);
}

}  // namespace content
