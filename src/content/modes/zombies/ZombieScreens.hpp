#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class InvModeUIMenu;
class Zom2PModeUI;
}  // namespace hf

namespace content {

// The one-player game's screen during the fight: the health bar, the pause control, the booster
// row, the kill counter with the coins it is worth, and the joystick, which it returns.
eng::GameObject& buildZombieHud(eng::World& w, eng::GameObject& canvas, hf::InvModeUIMenu& game);
// Its start, how-to-play, pause and game-over panels, hidden, wired to the controller.
void buildZombiePanels(eng::World& w, eng::GameObject& canvas, hf::InvModeUIMenu& game);

// The two-player game's screen: both health bars, pause, the clock and the kills, and a joystick
// on either side.
struct TwoPlayerSticks {
    eng::GameObject* p1 = nullptr;
    eng::GameObject* p2 = nullptr;
};
TwoPlayerSticks buildZombie2PHud(eng::World& w, eng::GameObject& canvas, hf::Zom2PModeUI& game);
// Its start, pause and end-of-game panels, hidden, wired to the controller.
void buildZombie2PPanels(eng::World& w, eng::GameObject& canvas, hf::Zom2PModeUI& game);

}  // namespace content
