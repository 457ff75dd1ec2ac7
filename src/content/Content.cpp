#include "content/Content.hpp"

#include "content/sandbox/SandboxScene.hpp"
#include "engine/World.hpp"

namespace content {

void registerAll(eng::World& world) {
    world.registerScene(kEngineSandboxScene, buildEngineSandbox);
}

}  // namespace content
