#pragma once

namespace eng {
class World;
}

namespace content {

inline constexpr const char* kArenaGalleryScene = "ArenaGallery";

// Every hazard, pickup and weapon in one hall, with a fighter to walk through it.
void buildArenaGallery(eng::World& world);

}  // namespace content
