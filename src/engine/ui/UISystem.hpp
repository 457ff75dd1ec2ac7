#pragma once
#include <functional>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"

namespace eng {

class World;

// Delivers pointer events (window coordinates) to the UI: a press goes to the topmost button or
// joystick under it that takes pointers, unless a blocking graphic is on top; moves and the
// release go to whichever target holds that pointer. Mouse moves also set buttons' hover state.
void routePointers(World& world, const std::vector<PointerEvent>& events, const Viewport& viewport);

// Publishes every held joystick's axes, and lets go of held ones that can no longer be seen
// (hidden, or no longer under a live canvas), publishing 0 for them once.
void updateJoysticks(World& world, const Viewport& viewport);

// Adds an Input-phase system that runs both every frame on world.input()'s pointer events,
// before the fixed steps, so scripts see this frame's clicks and stick positions. The viewport
// provider (usually the renderer) must outlive the world's frames.
void installUISystem(World& world, std::function<Viewport()> viewport);
void installUISystem(World& world, const Renderer& renderer);

}  // namespace eng
