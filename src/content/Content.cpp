#include "content/Content.hpp"

#include "content/effects/Effects.hpp"
#include "content/enemies/Enemies.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "content/hazards/Hazards.hpp"
#include "content/hub/MenuScene.hpp"
#include "content/levels/Levels.hpp"
#include "content/levelselect/LevelSelectScene.hpp"
#include "content/modes/Modes.hpp"
#include "content/modes/duel/FriendDuel.hpp"
#include "content/modes/duel/TwoPlayerDuel.hpp"
#include "content/modes/online/OnlineDuel.hpp"
#include "content/modes/zombies/Zombies.hpp"
#include "content/pickups/Pickups.hpp"
#include "content/sandbox/SandboxScene.hpp"
#include "content/scenes/ArenaGallery.hpp"
#include "content/scenes/DuelScenes.hpp"
#include "content/services/StartupScenes.hpp"
#include "engine/World.hpp"
#include "game/state/Names.hpp"

namespace content {

void registerAll(eng::World& world) {
    registerFighterTemplates(world);
    registerEnemyTemplates(world);
    registerEffectTemplates(world);
    registerHazardTemplates(world);
    registerWeaponTemplates(world);
    registerPickupTemplates(world);
    registerMusicTemplate(world);
    // The first scene is the one the game opens with; the level select comes second, as build
    // index 1 is where the end of the campaign leads back to.
    world.registerScene(std::string(hf::scenes::kMenu), buildMenuScene);
    world.registerScene(std::string(kLevelSelectScene), buildLevelSelect);
    world.registerScene(std::string(hf::scenes::kMultiplayer), buildOnlineDuel);
    world.registerScene(kFighterSandboxScene, buildFighterSandbox);
    world.registerScene(kEngineSandboxScene, buildEngineSandbox);
    registerLevelScenes(world);
    world.registerScene(std::string(kCampaignEndScene), buildCampaignEnd);
    world.registerScene(kArenaGalleryScene, buildArenaGallery);
    world.registerScene(std::string(hf::scenes::kTwoPlayerDuel), buildTwoPlayerDuel);
    world.registerScene(std::string(hf::scenes::kFriendDuel), buildFriendDuel);
    registerZombieScenes(world);
    registerModeScenes(world);
    // The start-up sequence; the game opens on "Splash" by name, not by build index.
    registerStartupScenes(world);
}

}  // namespace content
