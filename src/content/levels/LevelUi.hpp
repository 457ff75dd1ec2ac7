#pragma once
#include <array>
#include <string_view>

#include "content/levels/LevelArt.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng
namespace hf {
class UIPlayMode;
}

namespace content {

struct LevelRow;

// One booster kind as a level offers it: the count it is offered by, the setter that spends it,
// its picture and name, and where it sits (one of the controller's five slots, or beside them).
struct BoosterKind {
    std::string_view key;
    const char* setter;  // "BoostersLVL.<setter>"
    int slot;            // 1..5, 0 beside the slots
    bool onePlayerOnly;
    levelart::BoosterIcon icon;
    const char* nameId;
};
const std::array<BoosterKind, 7>& boosterKinds();

// The parts of the level's screen that the one/two-player switch works on.
struct LevelHud {
    eng::GameObject* healthP1 = nullptr;
    eng::GameObject* healthP2 = nullptr;
    eng::GameObject* joyP1 = nullptr;
    eng::GameObject* joyP2 = nullptr;
};

// Health bars, the level's name, the pause control, the booster controls and the joysticks.
LevelHud buildLevelHud(eng::World& w, eng::GameObject& canvas, const LevelRow& row,
                       hf::UIPlayMode& level, bool twoPlayers);

// The start, info, pause, lose, money and win panels, hidden, wired to the controller.
void buildLevelPanels(eng::World& w, eng::GameObject& canvas, const LevelRow& row,
                      hf::UIPlayMode& level, bool twoPlayers);

}  // namespace content
