#pragma once
#include <functional>

#include "game/state/ModeRules.hpp"

namespace eng {
class World;
}

namespace hf {

// The end-of-fight routine of a one-player mode's controller (one per FightEndMode of the mode
// rules: the campaign level controller, zombie survival and the defence mode): stop the clock,
// show the losing panel, pay out.
// It is called on every physics step while the fighter lies dead, so it guards its own one-time
// effects; setting the time scale to 0 ends the calls.
using FightEndRoutine = std::function<void(eng::World&)>;

// A mode controller plugs its routine in when it is created. A routine that reaches into one
// scene's objects must be cleared (an empty routine) when its controller is destroyed; a routine
// working on statics only, as the controllers' routines do, may stay.
void setFightEndRoutine(FightEndMode mode, FightEndRoutine routine);
bool hasFightEndRoutine(FightEndMode mode);

// Calls the routine of the mode on screen; false when that mode has none yet.
bool callFightEnd(eng::World& world);

}  // namespace hf
