#include "content/hub/ShopScripts.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/UIRect.hpp"

namespace content::hub {

namespace {
constexpr float kRise = 4;       // reference pixels
constexpr float kBreath = 2.2f;  // radians a second: a calm breath
}  // namespace

void PreviewBreath::onStarted() {
    rect_ = gameObject().getComponent<eng::UIRect>();
    if (rect_) restY_ = rect_->position.y;
}

// Unscaled: the hub runs at time scale 1, but a preview must not freeze behind a paused overlay.
void PreviewBreath::onFrame() {
    if (!rect_) return;
    const float t = float(world().time().unscaledTime);
    rect_->position.y = restY_ + kRise * std::sin(kBreath * t + phase);
}

}  // namespace content::hub
