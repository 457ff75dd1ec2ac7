/*
 * Turns axis readings into forces on a fighter's head, scaled to the length of a fixed step.
 * pushByPlayer and pushByOwnHalf push once for keys and once for stick, so the two add up
 * unclamped. playerSteering instead merges both into one clamped vector, which pushBySteering can
 * apply.
 */
#include "game/combat/PlayerPush.hpp"

#include <algorithm>

#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hf {
namespace {

constexpr std::string_view kKeyboardHorizontal = "Horizontal";
constexpr std::string_view kKeyboardVertical = "Vertical";

// What one step's push is worth against the one-a-frame pushes the speeds were tuned with.
float perStep(const eng::Rigidbody& head, float speed) {
    // A speed of 10 at a 0.02 s step gives 10 * 60 * 0.02 = 12.
    return speed * kTunedFrameRate * head.world().time().fixedDeltaTime;
}

float stickAxis(const eng::Input& input, std::string_view name, std::string_view keyboardName) {
    // Under the keyboard's own name only the virtual part is read, because keyboardAxes already
    // supplies the device part and would otherwise be counted twice.
    return name == keyboardName ? input.virtualAxis(name) : input.axis(name);
}

}  // namespace

eng::Vec2 keyboardAxes(const eng::Input& input) {
    return {input.deviceAxis(kKeyboardHorizontal), input.deviceAxis(kKeyboardVertical)};
}

eng::Vec2 joystickAxes(const eng::Input& input, std::string_view horizontal,
                       std::string_view vertical) {
    return {stickAxis(input, horizontal, kKeyboardHorizontal),
            stickAxis(input, vertical, kKeyboardVertical)};
}

void pushByPlayer(eng::Rigidbody& head, const eng::Input& input, std::string_view horizontal,
                  std::string_view vertical, float speed) {
    speed = perStep(head, speed);
    head.addForce(keyboardAxes(input) * speed);
    head.addForce(joystickAxes(input, horizontal, vertical) * speed);
}

eng::Vec2 playerSteering(const eng::Input& input) {
    eng::Vec2 sum =
        keyboardAxes(input) + joystickAxes(input, kKeyboardHorizontal, kKeyboardVertical);
    // Keys at 1 plus stick at 0.5 give 1, not 1.5; each axis is clamped alone, so a diagonal can
    // be longer than 1.
    return {std::clamp(sum.x, -1.0f, 1.0f), std::clamp(sum.y, -1.0f, 1.0f)};
}

void pushBySteering(eng::Rigidbody& head, eng::Vec2 axes, float speed) {
    head.addForce(axes * perStep(head, speed));
}

void pushByOwnHalf(eng::Rigidbody& head, const eng::Input& input, std::string_view keysHorizontal,
                   std::string_view keysVertical, std::string_view stickHorizontal,
                   std::string_view stickVertical, float speed) {
    speed = perStep(head, speed);
    head.addForce(eng::Vec2{input.deviceAxis(keysHorizontal), input.deviceAxis(keysVertical)} *
                  speed);
    // Reads the virtual axis whatever its name, unlike stickAxis.
    head.addForce(eng::Vec2{input.virtualAxis(stickHorizontal), input.virtualAxis(stickVertical)} *
                  speed);
}

}  // namespace hf
