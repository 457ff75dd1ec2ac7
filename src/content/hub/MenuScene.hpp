#pragma once

namespace eng {
class World;
}

namespace content {

// The hub, scene "Menu": two fighters fooling about on the arena of the player's choice behind
// the main page, and every page and overlay of the hub over it, shown by a page stack.
void buildMenuScene(eng::World& world);

// Registers the hub's button handlers; repeated calls are harmless.
void registerMenuHandlers();

// The music player: the template "BGM", whose copy "BGM(Clone)" keeps itself across scene loads.
inline constexpr const char* kMusicTemplate = "BGM";
void registerMusicTemplate(eng::World& world);

}  // namespace content
