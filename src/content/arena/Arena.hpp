#pragma once
#include <string>

#include "engine/render/Texture.hpp"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace content {

// The backdrop themes, in the order the settings page's chooser offers them ("BGIMG"); the
// campaign's chapters use the first five as their worlds.
inline constexpr int kBackgroundCount = 8;
inline constexpr int kPlayersBackground = -1;

// The box a fight happens in: floor, walls and ceiling (static colliders) and a painted backdrop.
// The floor's top is at y = 0 and the arena is centred on x = 0.
struct ArenaDef {
    float width = 16;   // inner width, between the walls
    float height = 10;  // floor to ceiling
    // A theme of its own (wrapping), or the player's choice: then the arena carries BGImage,
    // which shows the picture "BGIMG" names when the scene starts.
    int background = kPlayersBackground;
    // A scene's own backdrop and floor, shown instead of any theme when set (and then the
    // player's choice does not apply).
    eng::TexturePtr backdrop;
    eng::TexturePtr floor;
};

// The backdrop picture and the floor strip of a theme (the index wraps), shared by every arena
// that shows it.
eng::TexturePtr arenaBackdrop(int index);
eng::TexturePtr arenaFloor(int index);
// The translation id of a theme's name ("arena.dusk"), as the settings page's chooser shows it.
std::string arenaNameId(int index);

eng::GameObject& buildArena(eng::World& world, const ArenaDef& def = {});

}  // namespace content
