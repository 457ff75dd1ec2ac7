/*
 * Animates a payment into a wallet, moving from waiting to rising to rest. rise() records the
 * amount and waits; onFrame() starts the clock once the ad overlay is gone, then derives label,
 * coins and number from the elapsed time, until rest() puts all back. The stored wallet already
 * holds the payment, so shownMoney() subtracts what has not arrived, and walletShown() gives the
 * same figure to other code that writes that text.
 */
#include "game/frontend/RewardRise.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/ads/AdOverlay.hpp"

namespace hf {

void RewardRise::capture() {
    // Taken once only: a second capture during a rise would save a shifted, half-faded label as
    // its resting state.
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
    arriving_ = 0;
    for (const eng::ObjectRef& c : coins)
        if (c) c->setActive(false);
    if (!label || !captured_) return;
    label->gameObject().setActive(false);
    label->color = colour_;
    if (auto* rect = label->gameObject().getComponent<eng::UIRect>()) rect->position = restAt_;
}

// The order matters: rest() restores the label only after a capture, and it zeroes arriving_, so
// the new amount is set after it. The direct onFrame() call starts the show in this same frame
// when no ad is up.
void RewardRise::rise(int coins) {
    if (!label) return;
    capture();
    rest();
    localizeCount(*label, "reward.coins_plus", coins);
    arriving_ = std::max(coins, 0);
    waiting_ = true;
    onFrame();
}

void RewardRise::onFrame() {
    if (waiting_ && label && !world().find(plat::ads::overlay::kRoot)) {
        waiting_ = false;
        label->gameObject().setActive(true);
        startedAt_ = world().time().unscaledTime;
        // A sound effect like any other: the player's "SFX" switch silences it too.
        if (sound && sound->enabled() && soundEffectsOn(world())) sound->playOneShot();
    }
    if (!rising() || !label) return;
    const float seconds = float(world().time().unscaledTime - startedAt_);
    const float t = seconds / kSeconds;
    // Written before the end test, so the last frame still leaves the full amount: counting is
    // over at 1.15 s, the show at 1.6 s.
    if (amount) amount->text = std::to_string(shownMoney(storedInt(world(), keys::kMoney)));
    if (t >= 1) return rest();
    fly(seconds);
    if (auto* rect = label->gameObject().getComponent<eng::UIRect>())
        rect->position = restAt_ + eng::Vec2{0, -kRise * t};
    // Zero up to t = 0.6, then linear: t = 0.8 gives 0.5, half the label's own alpha.
    const float fade = std::clamp((t - kFadeFrom) / (1 - kFadeFrom), 0.0f, 1.0f);
    label->color = colour_.withAlpha(colour_.a * (1 - fade));
}

// Each coin sets off kCoinGap after the one before, on a low arc, and is gone as it lands.
void RewardRise::fly(float seconds) {
    for (size_t k = 0; k < coins.size(); ++k) {
        eng::GameObject* coin = coins[k].get();
        if (!coin) continue;
        // The coin's own progress, negative before its turn. The third coin (k = 2) leaves at 0.16
        // s and lands at 0.66 s.
        const float u = (seconds - float(k) * kCoinGap) / kFlySeconds;
        coin->setActive(u >= 0 && u < 1);
        auto* rect = coin->getComponent<eng::UIRect>();
        if (!rect || u < 0 || u >= 1) continue;
        // Fast at first, slowing towards the wallet: half the time covers 0.75 of the way.
        const float eased = 1 - (1 - u) * (1 - u);
        const eng::Vec2 along = flyFrom + (flyTo - flyFrom) * eased;
        // The arc is highest at u = 0.5, 60 pixels up, and zero at both ends; negative y is
        // upwards.
        rect->position = along + eng::Vec2{0, -60 * 4 * u * (1 - u)};
    }
}

int RewardRise::shownMoney(int stored) const {
    // Tested before rising(), which is false while waiting and would let the full amount show too
    // early.
    if (waiting_) return stored - arriving_;
    if (!rising()) return stored;
    const float seconds = float(world().time().unscaledTime - startedAt_);
    const float u = std::clamp((seconds - kCountFrom) / kCountSeconds, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest coin. With 500 stored and 100 arriving, 0.7 s gives u = 0.5
    // and reads 450.
    return stored - int(float(arriving_) * (1 - u) + 0.5f);
}

int walletShown(const eng::Text& amount, int stored) {
    const eng::GameObject* pill = amount.gameObject().parent();
    const RewardRise* rise = pill ? pill->getComponent<RewardRise>() : nullptr;
    // Another text under the same parent is not the counted number, so it gets the stored value.
    return rise && rise->amount.get() == &amount ? rise->shownMoney(stored) : stored;
}

void showCoinsPaid(eng::World& world, int coins) {
    if (coins <= 0) return;
    // Only the wallets in sight: a page opened later must not replay an old payment.
    for (RewardRise* r : world.findComponents<RewardRise>())
        if (r->enabled() && r->gameObject().activeInHierarchy()) r->rise(coins);
}

}  // namespace hf
