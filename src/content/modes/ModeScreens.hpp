#pragma once
// Internal to the mode scenes: their screens, built on a canvas and wired to their controllers.
namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class BonusMenu;
class DeffObj;
class DeffWaves;
class DeffenceModeUI;
}  // namespace hf

namespace content {

struct DefenceScreenParts {
    hf::DeffenceModeUI* controller = nullptr;
    hf::DeffObj* chest = nullptr;
    hf::DeffWaves* waves = nullptr;
};
// The health bars of fighter and chest, the clock, the pause control, the boosters, the joystick,
// the count-in, the wave banner, and the start, pause and game-over panels.
void buildDefenceScreen(eng::World& w, eng::GameObject& canvas, const DefenceScreenParts& parts);

// The clock, the gold mined so far, the pause control, the joystick, the count-in, and the start,
// info, pause and money panels.
void buildGoldScreen(eng::World& w, eng::GameObject& canvas, hf::BonusMenu& game);

}  // namespace content
