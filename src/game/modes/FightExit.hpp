#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace hf {

// Leaves a fight scene as every exit of a mode does: the time scale back to 1, the fight-exit
// counter "AdsCount" advanced, then `scene` loaded at the end of the frame. An unknown scene is
// refused with a log line and the player stays where they are.
void leaveFight(eng::World& world, std::string_view scene);

// The same towards the hub ("Menu"). A scene that carries the scene fader is left through it
// (its request fields are set and it fades out and loads); one without loads the hub at once.
void leaveFightForMenu(eng::World& world);

}  // namespace hf
