/*
 * Draws an on-screen stick and turns a pointer's drag into two axis values. pointerDown claims the
 * stick and pointerMove computes the value, which publish writes to Input and draw uses to place
 * the knob. release resets the state and publishes the zeros itself.
 */
#include "engine/ui/Joystick.hpp"

#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"

namespace eng {

namespace {

// Painted on first use and then shared by all sticks; white, so the draw colour alone decides how
// it looks.
const Texture& disc() {
    static const std::shared_ptr<const Texture> t = [] {
        auto d = Texture::make("joystick-disc", 128, 128);
        d->circle({64, 64}, 63, Color::white());
        return d;
    }();
    return *t;
}

const Texture& ring() {
    static const std::shared_ptr<const Texture> t = [] {
        auto d = Texture::make("joystick-ring", 128, 128);
        d->stroke(Shape::circle({64, 64}, 63), 5, Color::white(), StrokeAlign::Inside);
        return d;
    }();
    return *t;
}

}  // namespace

Vec2 Joystick::baseCenter(const Rect& rect) const {
    return floating && held() ? downAt_ : rect.center();
}

void Joystick::publish(Input* input) const {
    if (!input) return;
    input->setVirtualAxis(horizontalAxis, value_.x);
    input->setVirtualAxis(verticalAxis, value_.y);
}

// The early return makes repeated calls harmless, so the zeros go out once per hold. The value
// must be cleared before publish reads it.
void Joystick::release() {
    if (!held()) return;
    pointer_ = -1;
    value_ = {};
    publish(world().input());
}

void Joystick::pointerDown(const PointerContact& c) {
    if (held()) return;  // one pointer at a time; a second finger must not snatch the stick
    pointer_ = c.pointerId;
    downAt_ = c.position;
    // Runs last because baseCenter reads both pointer_ and downAt_. A floating stick therefore
    // starts at zero, while a fixed one jumps to the touch at once.
    pointerMove(c);
}

void Joystick::pointerMove(const PointerContact& c) {
    float travel = std::max(1.0f, baseRadius);
    // Reference pixels, so the same drag reads the same on every screen size.
    Vec2 offset = (c.position - baseCenter(c.rect)) / c.scale;
    // The y axis is flipped so that up is positive. With a baseRadius of 110 and a scale of 2,
    // dragging 110 pixels right gives 55 / 110 = 0.5.
    Vec2 v{offset.x / travel, -offset.y / travel};
    float len = v.length();
    if (len > 1) v = v / len;
    value_ = len <= deadZone ? Vec2{} : v;
}

void Joystick::draw(Renderer& r, const UIFrame& f) {
    Vec2 base = baseCenter(f.rect);
    float br = baseRadius * f.scale, kr = knobRadius * f.scale;
    Vec2 knob = base + Vec2{value_.x, -value_.y} * br;
    Rect baseRect = Rect::fromCenter(base, {2 * br, 2 * br});
    r.drawTexture(disc(), baseRect, multiply(baseColor, f.tint));
    r.drawTexture(ring(), baseRect, multiply(ringColor, f.tint));
    r.drawTexture(disc(), Rect::fromCenter(knob, {2 * kr, 2 * kr}), multiply(knobColor, f.tint));
}

}  // namespace eng
