// "ZombieMode": one player against the endless horde in the graveyard.
#include <string>

#include "content/countin/CountIn.hpp"
#include "content/enemies/PaintAhead.hpp"
#include "content/modes/zombies/ZombieField.hpp"
#include "content/modes/zombies/ZombieScreens.hpp"
#include "content/modes/zombies/ZombieTable.hpp"
#include "content/modes/zombies/Zombies.hpp"
#include "content/scenes/PlayerSpawn.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"

namespace content {
namespace {

// With the floor at 0 this starts the soles at 0.1, just clear of the ground.
constexpr float kWaistHeight = 1.1f;  // the soles hang 1 unit below the waist

// The camera follows the player's head; the spawn below points it there.
void buildFollowCamera(eng::World& w) {
    eng::GameObject& camera = buildMainCamera(w, 5.5f);
    camera.addComponent<hf::SmoothCamera>().offsetY = 0.8f;
    buildFightEffects(w, camera);
    // Names the zombie look in advance, as it is the one enemy look this scene asks for.
    paintAheadOn(camera).addLooks({EnemyLook::Zombie});
    camera.addComponent<KeepViewAboveFloor>();
    eng::GameObject& spawn = w.create("PlayerSpawn");
    spawn.setPosition({0, kWaistHeight});
    spawn.addComponent<PlayerSpawn>();
}

}  // namespace

// The controller is created before the screen parts because the HUD, the count-in and the panels
// are all wired into its fields.
void buildZombieMode(eng::World& w, const ZombieTable& table) {
    createAdFront(w);
    // The arena is passed apart from the table, so the field builder can serve either game with
    // the same shared tuning.
    buildZombieField(w, table.onePlayer, table);
    buildFollowCamera(w);
    w.create("Boosters").addComponent<hf::BoostersLVL>();

    eng::GameObject& canvas = eng::createCanvas(w, "ZombieCanvas");
    auto& game = w.create("ZombieController").addComponent<hf::InvModeUIMenu>();
    eng::GameObject& stick = buildZombieHud(w, canvas, game);
    // The count-in needs the joystick that the HUD returns, so it can't be built earlier.
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::Zombie, countInSticks(stick));
    game.ImgTimer = &timer;
    buildCountInSound(w);
    // Comes last on the canvas, so the panels are drawn over the HUD and the count-in.
    buildZombiePanels(w, canvas, game);
}

}  // namespace content
