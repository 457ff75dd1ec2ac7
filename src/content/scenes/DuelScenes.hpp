#pragma once

namespace eng {
class World;
}

namespace content {

// "Multiplayer": the online duel's arena with two fighters on their spawn points, the player on a
// random side and the computer steering the other. Until the match controller exists, a start
// button on screen opens the count-in.
void buildMultiplayerScene(eng::World& world);

inline constexpr const char* kFighterSandboxScene = "FighterSandbox";
// A one-player practice arena: the player's fighter driven by `move`, the camera following its
// head.
void buildFighterSandbox(eng::World& world);

void registerDuelHandlers();

}  // namespace content
