#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace hf {
class MatchScreen;
}

namespace content {

// "2PMode": two players on one device, fighter one in the skin stored under "P1" against fighter
// two in the one under "P2". Each has a joystick on its side of the screen, a half of the
// keyboard and a gamepad of its own; InvUIMenu runs the start panel, the count-in, the clock,
// pause and the result.
void buildTwoPlayerDuel(eng::World& world);

// Along the top of a duel: the two sides' bars with their marks, the clock between them (the
// screen's TimeText) and the pause control under it.
void buildDuelHud(eng::World& world, eng::GameObject& canvas, hf::MatchScreen& screen,
                  const char* pauseHandler);

// The duel controller's button handlers, "InvUIMenu.<name>".
void registerTwoPlayerDuelHandlers();

}  // namespace content
