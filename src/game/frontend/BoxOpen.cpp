/*
 * Plays a short timed animation by recomputing every pose from a normalised time instead of
 * stepping it. Play() stores the resting poses and the start time, onFrame() turns elapsed time
 * into a 0 to 1 value, and pose() places the box, lid, glow and amount from it. A played animation
 * cannot be started again.
 */
#include "game/frontend/BoxOpen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIRect.hpp"

namespace hf {
namespace {

eng::UIRect* rectOf(const eng::ObjectRef& o) {
    return o ? o->getComponent<eng::UIRect>() : nullptr;
}

// Overshoots a little and settles, like something that pops.
float backOut(float t) {
    constexpr float k = 1.9f;
    t -= 1;
    return 1 + t * t * ((k + 1) * t + k);
}

}  // namespace

void BoxOpen::Play() {
    // The resting poses must be read before pose(0) shrinks the glow and amount to nothing.
    if (playing_ || played_) return;
    auto remember = [](const eng::ObjectRef& o, Pose& p) {
        if (auto* r = rectOf(o)) p = {r->position, r->size};
    };
    remember(&gameObject(), box_);
    remember(Lid, lid_);
    remember(Glow, glow_);
    remember(Amount, amount_);
    if (Glow) Glow->setActive(true);
    if (Amount) Amount->setActive(true);
    playing_ = true;
    startedAt_ = world().time().unscaledTime;
    pose(0);
}

void BoxOpen::onFrame() {
    if (!playing_) return;
    float t = float((world().time().unscaledTime - startedAt_) / kSeconds);
    // Clamped so that a late last frame still lands exactly on the final pose; 0.4 s gives t =
    // 0.5.
    pose(std::min(t, 1.0f));
    if (t >= 1) {
        playing_ = false;
        played_ = true;
    }
}

void BoxOpen::pose(float t) {
    if (auto* r = rectOf(&gameObject())) {
        // A hop and a squash in the first third.
        float hop = t < 0.35f ? std::sin(t / 0.35f * eng::kPi) : 0;
        r->position = box_.position + eng::Vec2{0, -26 * hop};
        r->size = {box_.size.x * (1 + 0.08f * hop), box_.size.y * (1 - 0.05f * hop)};
    }
    if (auto* r = rectOf(Lid)) {
        // The lid moves from t = 0.15 to 0.75; at t = 0.45, k is 0.5 and the lid is half faded.
        float k = std::clamp((t - 0.15f) / 0.6f, 0.0f, 1.0f);
        r->position = lid_.position + eng::Vec2{18 * k, -150 * k + 90 * k * k};
        if (auto* image = Lid->getComponent<eng::Image>()) image->color.a = 1 - k;
    }
    if (auto* r = rectOf(Glow)) {
        float k = backOut(std::clamp(t / 0.7f, 0.0f, 1.0f));
        r->size = glow_.size * std::max(0.0f, k);
    }
    if (auto* r = rectOf(Amount)) {
        float k = backOut(std::clamp((t - 0.3f) / 0.7f, 0.0f, 1.0f));
        r->size = amount_.size * std::max(0.0f, k);
        r->position = amount_.position + eng::Vec2{0, 30 * (1 - std::min(k, 1.0f))};
    }
}

}  // namespace hf
