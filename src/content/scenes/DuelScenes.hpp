#pragma once

namespace eng {
class World;
}

namespace content {

inline constexpr const char* kFighterSandboxScene = "FighterSandbox";
// A one-player practice fight: the player's fighter driven by `move`, the camera following its
// head, against an enemy of the same skin that chases it to a death. A start button opens the
// count-in; a "K.O." or win panel ends the fight and stops time.
void buildFighterSandbox(eng::World& world);

// The sandbox start button's handler, "LevelStart.Begin".
void registerDuelHandlers();

}  // namespace content
