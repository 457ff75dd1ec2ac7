#pragma once

namespace eng {
class World;
}

namespace content {

inline constexpr const char* kEngineSandboxScene = "EngineSandbox";

// A scene that shows the engine working: a pinned chain and a loose chain that fall and swing on
// a floor, a trigger zone that glows when entered, a panel with a button and a counter (Latin and
// Cyrillic), and a ball steered by the keys or the on-screen joystick.
void buildEngineSandbox(eng::World& world);

}  // namespace content
