#pragma once

namespace eng {
class World;
}

namespace hf {

// Puts every shared static field of the game's scripts back to its process-start value (0, false,
// empty). The game itself never calls it; tests do, so each starts from a fresh process's state.
void resetSharedFlags();

// Registers every shared static field by its "Owner.field" name with eng::Flags, so that the
// automation script can list, check and set them.
void registerSharedFlags();

// What every mode controller does when its scene starts: all seven start flags and all eight
// countdown fight flags false, and the time scale back to 1.
void clearMatchStart(eng::World& world);

// The fight flags that let computer enemies move and limbs do damage: any of the one-player
// campaign, two-player campaign, defence, zombie and two-player zombie count-ins is over.
bool anyEnemyFight();

// Any of the eight count-ins is over: a fight of some mode is on.
bool anyFightOn();

}  // namespace hf
