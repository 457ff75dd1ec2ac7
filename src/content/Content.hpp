#pragma once

namespace eng {
class World;
}

namespace content {

// Registers every scene and template of the game with the world, in build-index order.
void registerAll(eng::World& world);

}  // namespace content
