#pragma once
#include <string_view>

#include "engine/Math.hpp"

namespace eng {
class Input;
class Rigidbody;
}  // namespace eng

namespace hf {

// A player's fighter is pushed twice every frame: once by the keyboard axes and once by the
// on-screen joystick it listens to. The engine keeps the two families apart: the keys (with the
// first gamepad, which stands in for them) under "Horizontal"/"Vertical", and the joysticks'
// virtual axes. A joystick published under other names ("Horizontal2") also takes the gamepad of
// those names, which the keyboard read never counts, so the second player's pad is not lost.
eng::Vec2 keyboardAxes(const eng::Input& input);
eng::Vec2 joystickAxes(const eng::Input& input, std::string_view horizontal,
                       std::string_view vertical);

// Adds (keyboard axes x speed), then (joystick axes x speed) to the head.
void pushByPlayer(eng::Rigidbody& head, const eng::Input& input, std::string_view horizontal,
                  std::string_view vertical, float speed);

// Two players on one keyboard: adds (the player's half of the keys and own gamepad, the "Split"
// axes, x speed), then (the player's own on-screen joystick x speed). Neither push reaches the
// other player's fighter.
void pushByOwnHalf(eng::Rigidbody& head, const eng::Input& input, std::string_view keysHorizontal,
                   std::string_view keysVertical, std::string_view stickHorizontal,
                   std::string_view stickVertical, float speed);

}  // namespace hf
