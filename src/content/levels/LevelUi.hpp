#pragma once
#include <array>
#include <string>
#include <string_view>

#include "content/scenes/LevelArt.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace eng {
class GameObject;
class World;
struct RectDef;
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

// What the player owns for this fight, as pictures with their counts; false when nothing.
bool buildOwnedBoosters(eng::World& w, eng::GameObject& parent, eng::Vec2 at, bool twoPlayers);
// A line on `card` at `at` (`tallAt` on an upright phone) that says what the owned booster or
// weapon under the pointer, or held down, does; the builders above give each its description.
void explainOwnedGoods(eng::World& w, eng::GameObject& card, const eng::RectDef& at,
                       const eng::RectDef& tallAt);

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

// Pieces the other one-player modes share with the levels. `controller` names the mode's
// controller script, whose handlers the controls call ("UIPlayMode", "InvModeUIMenu").

// The booster controls in one row under the top edge, only the owned kinds taking a place: each
// slot kind spends its booster through its setter and calls `controller`.Booster<slot>; every
// slot gets a control, a hidden one when not owned. With `extras` the kinds beyond the slots
// ("Speed", "dead") are offered beside them.
// The row's centre line lies `rowY` below the top edge.
constexpr float kBoosterRowY = 96;
void buildBoosterRow(eng::World& w, eng::GameObject& canvas, std::array<eng::ObjectRef, 5>& slots,
                     const std::string& controller, bool twoPlayers, bool extras,
                     float rowY = kBoosterRowY);
// One booster control at `x` of the row, spending `kind` and calling `handler` when clicked.
eng::GameObject& buildBoosterControl(eng::World& w, eng::GameObject& canvas,
                                     const BoosterKind& kind, eng::Vec2 at, int count,
                                     const std::string& handler);

// The nine weapon controls on a panel card, the owned ones in rows of three from `at`, each
// calling `controller`.Weapon<N>; true when any is owned.
bool buildWeaponControls(eng::World& w, eng::GameObject& card, eng::Vec2 at,
                         std::array<eng::ObjectRef, 9>& slots, const std::string& controller);

// The pause panel: continue, restart and menu of `controller`, hidden.
eng::GameObject& buildPausePanel(eng::World& w, eng::GameObject& canvas,
                                 const std::string& controller);

}  // namespace content
