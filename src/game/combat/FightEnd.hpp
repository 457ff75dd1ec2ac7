#pragma once
#include <functional>
#include <string_view>

namespace eng {
class World;
}

namespace hf {

// The one-player modes whose controller closes the fight when the player's fighter dies: the
// campaign level controller, zombie survival and the defence mode.
enum class FightEndMode { Campaign, Zombie, Defence };

// The controller's static end-of-fight routine: stop the clock, show the losing panel, pay out.
// It is called on every physics step while the fighter lies dead, so it guards its own one-time
// effects; setting the time scale to 0 ends the calls.
using FightEndRoutine = std::function<void(eng::World&)>;

// "ZombieMode" and "DeffenceMode" have their own controllers; every other scene is a campaign
// level.
FightEndMode fightEndModeFor(std::string_view scene);

// A mode controller plugs its routine in when it is created. A routine that reaches into one
// scene's objects must be cleared (an empty routine) when its controller is destroyed; a routine
// working on statics only, as the controllers' routines do, may stay.
void setFightEndRoutine(FightEndMode mode, FightEndRoutine routine);
bool hasFightEndRoutine(FightEndMode mode);

// Calls the routine of the active scene's mode; false when that mode has none yet.
bool callFightEnd(eng::World& world);

}  // namespace hf
