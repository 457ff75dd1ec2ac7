#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace eng {

class Image;

// A horizontal slider from 0 to 1. A press anywhere on its rect jumps to that point and dragging
// follows the pointer, also outside the rect; the fill image and the handle (its UIRect anchored
// at the value) show the value. onChanged hears every change, onCommitted the value a drag ends
// on, so a stored setting is written once per drag.
class Slider : public Component, public PointerTarget {
  public:
    float value = 1;
    Ref<Image> fill;
    ObjectRef handle;
    std::function<void(float)> onChanged;
    std::function<void(float)> onCommitted;

    // Clamped to [0, 1]; tells onChanged (and onCommitted when `commit`) if the value moved.
    void setValue(float v, bool commit = true);
    bool dragging() const { return pointer_ >= 0; }

    void onStarted() override { show(); }
    void onDisabled() override;

    bool acceptsPointers() const override { return isLive(); }
    bool holds(int pointerId) const override { return pointer_ == pointerId; }
    void pointerDown(const PointerContact& c) override;
    void pointerMove(const PointerContact& c) override;
    void pointerUp(const PointerContact& c) override;

  private:
    void follow(const PointerContact& c);
    void show();
    int pointer_ = -1;
};

}  // namespace eng
