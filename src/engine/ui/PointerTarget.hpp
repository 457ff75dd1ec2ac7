#pragma once
#include "engine/Math.hpp"
#include "engine/render/Rect.hpp"

namespace eng {

// One pointer as a UI target sees it: position and the target's rect in output pixels.
struct PointerContact {
    int pointerId = 0;
    Vec2 position;
    Rect rect;
    float scale = 1;  // output pixels per reference pixel
    // The rect grown to at least a thumb's square about its middle: where a press of a small
    // control counts.
    Rect reach;
    bool inside() const { return rect.contains(position); }
    bool withinReach() const { return inside() || reach.contains(position); }
};

// A UI element that takes pointers (buttons, joysticks). A pointer that goes down on a target is
// captured by it: its moves and its release go to that target, wherever they happen. A target
// already held by one pointer ignores the presses of others (they still do not fall through).
class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual bool acceptsPointers() const = 0;
    virtual bool holds(int pointerId) const = 0;
    virtual void pointerDown(const PointerContact& contact) = 0;
    virtual void pointerMove(const PointerContact& contact) = 0;
    virtual void pointerUp(const PointerContact& contact) = 0;
    // The mouse is over the target with no button held on anything else.
    virtual void setHovered(bool) {}
};

}  // namespace eng
