#pragma once

namespace eng {
class World;
}

namespace content {

// "Multiplayer", the simulated online duel: the player's fighter (the shop skin) on a drawn side
// against a computer-steered opponent with a drawn skin and name. MPModeUI runs the ready
// handshake, the count-in, the result and the 500-coin reward; MPMain offers a new search from the
// result and from the opponent-gone notice.
void buildOnlineDuel(eng::World& world);

// "MPModeUI.<name>" and "MPMain.<name>".
void registerOnlineDuelHandlers();

}  // namespace content
