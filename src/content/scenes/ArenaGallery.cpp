// A long hall with everything a fight arena can hold, to walk through with a fighter: the nine
// weapons hanging on the left, the hazards in the middle, the pickups and the diggable ground on
// the right (the block map closes the hall). Arrows, WASD or the joystick steer the fighter; the
// camera follows it. The level fight opens after two seconds, so the swing ring and the mover are
// seen frozen first and then in motion; the lasers light after ten.
#include "content/scenes/ArenaGallery.hpp"
#include "content/arena/Arena.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/scenes/PlayerSpawn.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/SharedFlags.hpp"

namespace content {
namespace {

constexpr float kFightOpensAfter = 2;  // seconds
constexpr float kHallWidth = 62;
constexpr eng::Vec2 kWeaponBay{-16.7f, 0};   // the rack reaches 13 units to the left
constexpr eng::Vec2 kHazardBay{-1, 0};       // 30 units wide
constexpr eng::Vec2 kPickupBay{22, 0};       // 16 units wide
constexpr eng::Vec2 kPlayerStart{-1, 1.1f};  // between the shock post and the bouncer

class GalleryFightStart : public eng::Component {
  public:
    void onFrame() override {
        waited_ += world().time().deltaTime;
        if (waited_ >= kFightOpensAfter) hf::match().fightOf(hf::CountdownKind::Campaign) = true;
    }

  private:
    float waited_ = 0;
};

}  // namespace

void buildArenaGallery(eng::World& w) {
    hf::clearMatchStart(w);
    buildArena(w, {.width = kHallWidth, .height = 10});
    eng::GameObject& camera = buildMainCamera(w, 5.5f);
    auto& follow = camera.addComponent<hf::SmoothCamera>();
    follow.offsetY = 1.5f;
    camera.addComponent<KeepViewAboveFloor>();
    buildFightEffects(w, camera);
    camera.addComponent<GalleryFightStart>();

    placeHazardExhibits(w, kHazardBay);
    placePickupExhibits(w, kPickupBay);
    placeWeaponRack(w, kWeaponBay);

    eng::GameObject& spawn = w.create("PlayerSpawn");
    spawn.setPosition(kPlayerStart);
    auto& player = spawn.addComponent<PlayerSpawn>();
    player.fighterName = "Player";
    player.showShield = false;

    eng::GameObject& canvas = eng::createCanvas(w);
    buildJoystick(w, canvas, "Joystick", "Horizontal", "Vertical");
    hf::localizeSteering(
        buildLabel(w, canvas, "Hint", eng::anchor::bottom, {0, -24}, {1000, 40}, "", 26),
        "hint.gallery");
    buildBackToHub(w, canvas);
}

}  // namespace content
