#pragma once
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace eng {

class Input;

// An on-screen stick. A pointer (the mouse or one finger) that goes down inside the element's
// rect takes the stick; dragging moves the knob up to `baseRadius` from the base's centre, and
// every frame while held the stick publishes its position to two virtual axes in [-1, 1]
// (right and up are positive). Letting go, hiding the stick (`visible = false`) or deactivating
// its object publishes 0 once. Several sticks with different axes work at once, one pointer each.
class Joystick : public Graphic, public PointerTarget {
  public:
    Joystick() = default;
    Joystick(std::string horizontalAxis, std::string verticalAxis)
        : horizontalAxis(std::move(horizontalAxis)), verticalAxis(std::move(verticalAxis)) {}

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float baseRadius = 110;  // reference pixels; also the knob's travel
    float knobRadius = 48;
    float deadZone = 0;  // fraction of the travel that still reads as 0
    // The base jumps to where the pointer went down instead of staying centred in the rect.
    bool floating = false;
    Color baseColor{1, 1, 1, 0.18f};
    Color ringColor{1, 1, 1, 0.5f};
    Color knobColor{1, 1, 1, 0.75f};

    bool held() const { return pointer_ >= 0; }
    Vec2 value() const { return value_; }

    // Publishes the held value to the input's virtual axes; the UI system calls it every frame.
    void publish(Input* input) const;
    // Lets go and publishes 0, as a release does.
    void release();

    void draw(Renderer& renderer, const UIFrame& frame) override;
    bool acceptsPointers() const override { return shown(); }
    bool holds(int pointerId) const override { return pointer_ == pointerId; }
    void pointerDown(const PointerContact& c) override;
    void pointerMove(const PointerContact& c) override;
    void pointerUp(const PointerContact&) override { release(); }

    void onDisabled() override { release(); }

  private:
    Vec2 baseCenter(const Rect& rect) const;

    int pointer_ = -1;
    Vec2 value_;
    Vec2 downAt_;  // output pixels, for a floating base
};

}  // namespace eng
