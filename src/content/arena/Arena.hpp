#pragma once
#include "engine/render/Texture.hpp"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace content {

// The box a fight happens in: floor, walls and ceiling (static colliders) and a painted backdrop.
// The floor's top is at y = 0 and the arena is centred on x = 0.
struct ArenaDef {
    float width = 16;    // inner width, between the walls
    float height = 10;   // floor to ceiling
    int background = 0;  // index into the backdrop themes; wraps
};

inline constexpr int kBackgroundCount = 5;

// The backdrop picture of a theme (the index wraps), shared by every arena that shows it.
eng::TexturePtr arenaBackdrop(int index);

eng::GameObject& buildArena(eng::World& world, const ArenaDef& def = {});

}  // namespace content
