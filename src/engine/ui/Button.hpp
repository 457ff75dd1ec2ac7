#pragma once
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace eng {

// A clickable UI element. A click is a pointer going down and coming up inside the element's
// rect (it may leave and come back in between); `click()` does the same for scripts and tests.
// The graphics on the button's own object are tinted by its state; children (a label, an icon)
// keep their colours.
class Button : public Component, public PointerTarget {
  public:
    Button() = default;
    // A registered handler, "Component.Handler"; it runs on the nearest live component of that
    // type on this object or its parents, failing that the first one in the scene.
    explicit Button(std::string handler) : handler(std::move(handler)) {}
    explicit Button(std::function<void()> onClick) : onClick(std::move(onClick)) {}

    std::string handler;
    std::function<void()> onClick;
    bool interactable = true;
    // Above 0: a press held this many seconds (unscaled) or longer is a long press, which clicks
    // nothing when it ends. A long press asks what a control does; see heldLong().
    float longPressSeconds = 0;
    Color normalTint = Color::white();
    Color hoverTint{0.9f, 0.9f, 0.9f, 1};
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

    // Runs onClick, then the named handler. False when the button is not live or interactable,
    // or when the named handler is unknown or has no live component (logged).
    bool click();
    Color tint() const;
    bool pressed() const { return pointer_ >= 0; }
    bool hovered() const { return hovered_; }
    // Pressed for longPressSeconds or longer (never when that is 0).
    bool heldLong() const;

    bool acceptsPointers() const override { return interactable && isLive(); }
    bool holds(int pointerId) const override { return pointer_ == pointerId; }
    void pointerDown(const PointerContact& c) override;
    void pointerMove(const PointerContact& c) override { pressedInside_ = c.inside(); }
    void pointerUp(const PointerContact& c) override;
    void setHovered(bool hovered) override { hovered_ = hovered; }

    void onDisabled() override;

  private:
    int pointer_ = -1;
    bool pressedInside_ = false;
    bool hovered_ = false;
    double pressedAt_ = 0;
};

}  // namespace eng
