/*
 * Turns one pointer's press and release into a click: the down records who pressed and when, and
 * the up clicks if it ends within reach before the long-press time.
 */
#include "engine/ui/Button.hpp"

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace eng {

bool Button::click() {
    if (!interactable || !isLive()) return false;
    if (onClick) onClick();
    // With no handler named, the click succeeds even if onClick is unset too.
    if (handler.empty()) return true;
    if (Handlers::invokeFrom(handler, gameObject(), world())) return true;
    Log::warn(
        "Button '" + gameObject().name() + "': handler '" + handler +
        (Handlers::has(handler) ? "' has no live component to run on" : "' is not registered"));
    return false;
}

Color Button::tint() const {
    if (!interactable) return disabledTint;
    // A press dragged off the button loses the pressed tint while still being held.
    if (pressed()) return pressedInside_ ? pressedTint : (hovered_ ? hoverTint : normalTint);
    return hovered_ ? hoverTint : normalTint;
}

void Button::pointerDown(const PointerContact& c) {
    if (pressed()) return;  // the first finger owns the press
    pointer_ = c.pointerId;
    pressedInside_ = c.withinReach();
    pressedAt_ = world().time().unscaledTime;
}

bool Button::heldLong() const {
    // The small slack lets a press of exactly longPressSeconds count as long despite rounding in
    // the subtraction.
    return pressed() && longPressSeconds > 0 &&
           world().time().unscaledTime - pressedAt_ >= longPressSeconds - 1e-6;
}

void Button::pointerUp(const PointerContact& c) {
    // Worked out before pointer_ is cleared, because heldLong() is false once nothing is pressed.
    bool inside = pointer_ == c.pointerId && c.withinReach() && !heldLong();
    pointer_ = -1;
    pressedInside_ = false;
    if (inside) click();
}

void Button::onDisabled() {
    // A press does not survive the button being hidden: showing it again needs a new press.
    pointer_ = -1;
    pressedInside_ = false;
    hovered_ = false;
}

}  // namespace eng
