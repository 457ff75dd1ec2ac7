/*
 * Turns a held pointer's x position into a value from 0 to 1 and shows it on the fill and the
 * handle. Down, move and up all pass through follow to setValue uncommitted; the release, or being
 * disabled in mid-drag, then commits.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIRect.hpp"

namespace eng {

void Slider::setValue(float v, bool commit) {
    // NaN and infinity keep the current value.
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : value;
    bool moved = v != value;
    value = v;
    show();
    if (moved && onChanged) onChanged(value);
    if (commit && onCommitted) onCommitted(value);
}

void Slider::show() {
    if (fill) fill->fillAmount = value;
    if (auto* rect = handle ? handle->getComponent<UIRect>() : nullptr) {
        rect->anchorMin.x = rect->anchorMax.x = value;
        rect->pivot.x = 0.5f;
    }
}

void Slider::follow(const PointerContact& c) {
    if (c.rect.w <= 0) return;
    setValue((c.position.x - c.rect.x) / c.rect.w, false);
}

void Slider::pointerDown(const PointerContact& c) {
    if (pointer_ >= 0) return;
    pointer_ = c.pointerId;
    follow(c);
}

void Slider::pointerMove(const PointerContact& c) {
    if (pointer_ == c.pointerId) follow(c);
}

void Slider::pointerUp(const PointerContact& c) {
    if (pointer_ != c.pointerId) return;
    pointer_ = -1;
    // A lost release arrives with an empty rect; the last value reached then stands and is still
    // committed.
    if (c.rect.w > 0) follow(c);
    if (onCommitted) onCommitted(value);
}

void Slider::onDisabled() {
    // A drag cut short by the panel closing still keeps what it reached.
    if (pointer_ >= 0 && onCommitted) onCommitted(value);
    pointer_ = -1;
}

}  // namespace eng
