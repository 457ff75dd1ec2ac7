#pragma once
#include <string_view>

#include "engine/Math.hpp"

namespace eng {
class Input;
class Rigidbody;
}  // namespace eng

namespace hf {

// A player's fighter is pushed twice every fixed step: once by the keyboard axes and once by the
// on-screen joystick it listens to. The input is read once a step and pushes in that same step, so
// how hard a held stick pushes does not depend on how many frames a phone manages to draw, and two
// machines that play the same inputs step for step play the same fight. The speeds were tuned as
// one push a frame at 60 frames a second; a step's push is worth the frames of one step at that
// rate (1.2 at 0.02 s), so the push per second is what it was. The engine keeps the two families
// apart: the keys (with the first gamepad, which stands in for them) under "Horizontal"/"Vertical",
// and the joysticks' virtual axes. A joystick published under other names ("Horizontal2") also
// takes the gamepad of those names, which the keyboard read never counts, so the second player's
// pad is not lost.
inline constexpr float kTunedFrameRate = 60;
eng::Vec2 keyboardAxes(const eng::Input& input);
eng::Vec2 joystickAxes(const eng::Input& input, std::string_view horizontal,
                       std::string_view vertical);

// From a fixed-step hook: adds (keyboard axes x speed), then (joystick axes x speed) to the head,
// each times the frames of one step at kTunedFrameRate.
void pushByPlayer(eng::Rigidbody& head, const eng::Input& input, std::string_view horizontal,
                  std::string_view vertical, float speed);

// The one player of this device, as one steering for a step: the keys (and first gamepad) and the
// on-screen joystick together, each axis within [-1, 1]. What the duel with a friend sends.
eng::Vec2 playerSteering(const eng::Input& input);

// From a fixed-step hook: adds (axes x speed), times the frames of one step, for a steering taken
// already (a side's input in the duel with a friend, local or from the other device).
void pushBySteering(eng::Rigidbody& head, eng::Vec2 axes, float speed);

// Two players on one keyboard, from a fixed-step hook: adds (the player's half of the keys and own
// gamepad, the "Split" axes, x speed), then (the player's own on-screen joystick x speed). Neither
// push reaches the other player's fighter.
void pushByOwnHalf(eng::Rigidbody& head, const eng::Input& input, std::string_view keysHorizontal,
                   std::string_view keysVertical, std::string_view stickHorizontal,
                   std::string_view stickVertical, float speed);

}  // namespace hf
