#pragma once
#include <string>
#include <string_view>

#include "engine/Math.hpp"
#include "game/frontend/Translations.hpp"

namespace eng {
class GameObject;
class Text;
class World;
struct RectDef;
}  // namespace eng
namespace hf {
class Spawner;
}

// Pieces the mode screens share, over the panel look of content::levelui: the sizes of a panel's
// controls, handler names, labels that wrap or sit flush left, the pause control, the sides'
// health bars and the spawner of the two fighters.
namespace content::matchkit {

inline constexpr eng::Vec2 kWide{300, 78};                         // the main control of a panel
inline constexpr eng::Vec2 kSmall{220, 64};                        // its other controls
inline constexpr eng::Color kSideOne = eng::Color::rgb(0x43D15A);  // fighter one, or the player
inline constexpr eng::Color kSideTwo = eng::Color::rgb(0xE5483B);  // fighter two, or the computer

// "<owner>.<op>", the handler a control of `owner`'s screen calls.
std::string handler(std::string_view owner, std::string_view op);

// A label of the panel look, `size` centred `at` from its parent's centre, whose text wraps.
eng::Text& wrappedLabel(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at,
                        eng::Vec2 size, float fontSize, eng::Color colour, const char* id,
                        hf::TextArgs args = {});
// The same, set flush left and not wrapped.
eng::Text& leftLabel(eng::World& w, eng::GameObject& parent, const char* name, eng::Vec2 at,
                     eng::Vec2 size, float fontSize, eng::Color colour, const char* id);

// The square pause control with its icon, calling `handler`: in the middle of the top edge, where
// most screens have it, or at `at`.
eng::GameObject& buildPauseButton(eng::World& w, eng::GameObject& canvas,
                                  const std::string& handler);
eng::GameObject& buildPauseButton(eng::World& w, eng::GameObject& canvas, const eng::RectDef& at,
                                  const std::string& handler);

// A health bar along the top edge, in the left or the right corner, with a line under it when
// `line` names one; the right-hand bar empties towards the middle. The caller adds what drives
// the bar to its fill object.
struct SideBarDef {
    const char* name;
    bool left = true;
    eng::Color fill;
    const char* line = "Mark";  // the line's object; null for no line
    const char* text = "";      // what it says
    eng::Color lineColour = eng::Color::white();
    float lineHeight = 34;
};
struct SideBar {
    eng::GameObject* fill = nullptr;
    eng::Text* line = nullptr;  // null without a line
};
SideBar buildSideBar(eng::World& w, eng::GameObject& canvas, const SideBarDef& def);

// The spawner that brings the two fighters in, in the skins chosen for them, `spawnX` to either
// side of the arena's middle.
hf::Spawner& buildDuelSpawner(eng::World& w, float spawnX);

}  // namespace content::matchkit
