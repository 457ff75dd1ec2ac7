#pragma once

namespace eng {
class World;
}

namespace content {

// "Multiplayer": the online duel's arena with two fighters on their spawn points, the player on a
// random side and the computer steering the other, health bars along the top. Until the match
// controller exists, a start button on screen opens the count-in and a small panel names the
// winner.
void buildMultiplayerScene(eng::World& world);

inline constexpr const char* kFighterSandboxScene = "FighterSandbox";
// A one-player practice fight: the player's fighter driven by `move`, the camera following its
// head, against an enemy of the same skin that chases it to a death. A start button opens the
// count-in; a "K.O." or win panel ends the fight and stops time.
void buildFighterSandbox(eng::World& world);

// The start buttons' handlers, "DuelStart.Begin" and "LevelStart.Begin".
void registerDuelHandlers();

}  // namespace content
