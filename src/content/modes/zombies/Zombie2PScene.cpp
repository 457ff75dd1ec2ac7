// "2PModeZombie": two players on one device against the horde, together.
#include <string>

#include "content/countin/CountIn.hpp"
#include "content/enemies/PaintAhead.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/modes/zombies/ZombieField.hpp"
#include "content/modes/zombies/ZombieScreens.hpp"
#include "content/modes/zombies/ZombieScripts.hpp"
#include "content/modes/zombies/ZombieTable.hpp"
#include "content/modes/zombies/Zombies.hpp"
#include "content/scenes/MatchKit.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/scenes/SideLabels.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/modes/Spawner.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"

namespace content {
namespace {

constexpr float kSpawnX = 2;

// The camera frames both heads; the spawner creates the two fighters from the skins chosen on
// the two-player page ("P1", "P2"), and each gets a keyboard half and a gamepad of its own.
void buildPair(eng::World& w) {
    eng::GameObject& camera = buildDuelCamera(w, 3);
    paintAheadOn(camera).addLooks({EnemyLook::Zombie});
    matchkit::buildDuelSpawner(w, kSpawnX);
    w.create("SplitKeyboard").addComponent<SplitKeyboard>();
}

}  // namespace

void buildTwoPlayerZombie(eng::World& w, const ZombieTable& table) {
    createAdFront(w);
    // The controller first: it clears the flags of the last scene before the fighters' set-up.
    eng::GameObject& canvas = eng::createCanvas(w, "ZombieCanvas");
    buildSideLabels(w, canvas);
    auto& game = w.create("ZombieController").addComponent<hf::Zom2PModeUI>();
    game.WinMoney = table.twoPlayers.winMoney;
    buildZombieField(w, table.twoPlayers, table);
    buildPair(w);
    TwoPlayerSticks sticks = buildZombie2PHud(w, canvas, game);
    eng::GameObject& timer =
        buildCountIn(w, canvas, hf::CountdownKind::Zombie2P, countInSticks(*sticks.p1, sticks.p2));
    game.ImgTimer = &timer;
    buildCountInSound(w);
    buildZombie2PPanels(w, canvas, game);
}

}  // namespace content
