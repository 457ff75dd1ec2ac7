#include "game/frontend/RewardRise.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "platform/ads/AdOverlay.hpp"

namespace hf {

void RewardRise::capture() {
    if (captured_ || !label) return;
    captured_ = true;
    if (auto* rect = label->gameObject().getComponent<eng::UIRect>()) restAt_ = rect->position;
    colour_ = label->color;
}

void RewardRise::onStarted() {
    capture();
    if (!rising()) rest();
}

void RewardRise::rest() {
    startedAt_ = -1;
    if (!label || !captured_) return;
    label->gameObject().setActive(false);
    label->color = colour_;
    if (auto* rect = label->gameObject().getComponent<eng::UIRect>()) rect->position = restAt_;
}

void RewardRise::rise(int coins) {
    if (!label) return;
    capture();
    rest();
    localizeCount(*label, "reward.coins_plus", coins);
    waiting_ = true;
    onFrame();
}

void RewardRise::onFrame() {
    if (waiting_ && label && !world().find(plat::ads::overlay::kRoot)) {
        waiting_ = false;
        label->gameObject().setActive(true);
        startedAt_ = world().time().unscaledTime;
    }
    if (!rising() || !label) return;
    const float t = float(world().time().unscaledTime - startedAt_) / kSeconds;
    if (t >= 1) return rest();
    if (auto* rect = label->gameObject().getComponent<eng::UIRect>())
        rect->position = restAt_ + eng::Vec2{0, -kRise * t};
    const float fade = std::clamp((t - kFadeFrom) / (1 - kFadeFrom), 0.0f, 1.0f);
    label->color = colour_.withAlpha(colour_.a * (1 - fade));
}

void showCoinsPaid(eng::World& world, int coins) {
    for (RewardRise* r : world.findComponents<RewardRise>())
        if (r->enabled()) r->rise(coins);
}

}  // namespace hf
