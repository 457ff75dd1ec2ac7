#include "content/Content.hpp"

#include "engine/World.hpp"

namespace content {

void registerAll(eng::World&) {}

}  // namespace content
