#pragma once

namespace eng {
class World;
}

namespace content {

// "FriendDuel": the duel with a friend on another device. Each device steers its own fighter
// (the host fighter one, the guest fighter two) with its keys, pad or the one on-screen stick,
// each fighter in the skin its own device chose. FriendDuelScreen runs the pairing panel, the
// count-in, the clock, the hold, the result both devices agreed on, or why the match ended.
void buildFriendDuel(eng::World& world);

}  // namespace content
