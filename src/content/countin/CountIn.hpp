#pragma once
#include <vector>

#include "engine/Handle.hpp"
#include "game/modes/CountDownBase.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// Adds the count-in of `kind`'s mode to an object: the scene builders pick it by mode.
hf::CountDownBase& addCountDown(eng::GameObject& object, hf::CountdownKind kind);

// The count-in of a fight scene: a full-canvas object "ImgTimer" under `canvas` carrying the
// countdown member of `kind` and the animated "3, 2, 1, fight" drawn from its time. `joysticks`
// become its Joy list (the first four are hidden until just before the fight). Returns the object
// that carries the countdown script. It draws nothing until the count-in starts.
eng::GameObject& buildCountIn(eng::World& world, eng::GameObject& canvas, hf::CountdownKind kind,
                              std::vector<eng::ObjectRef> joysticks = {});

// The object "SOUND321" with an AudioSource holding the count-in clip and the script that plays it
// when any controller starts its count-in. A root object of its own, so that the sound carries on
// when the countdown switches its object off.
eng::GameObject& buildCountInSound(eng::World& world);

}  // namespace content
