/*
 * Turns the end of a purchase into a translated line that hides itself, and keeps price tags in
 * step with the store catalogue. The two free functions find the scene's notice and hand it the
 * result; completed() or failed() picks the text, show() starts the clock and onFrame() stops it.
 * Price tags work apart from this and poll the store controller.
 */
#include "game/frontend/PurchaseNotice.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BuyScript.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/frontend/TextLanguage.hpp"

namespace hf {

namespace iap = plat::purchases;

// A second notice during the first restarts the full time, since the start is overwritten.
void PurchaseNotice::show() {
    if (!line) return;
    line->gameObject().setActive(true);
    shownAt_ = world().time().unscaledTime;
}

void PurchaseNotice::onFrame() {
    // A negative start means nothing is showing. A line shown at 10.0 s goes on the first frame at
    // 13.5 s or later.
    if (shownAt_ < 0 || world().time().unscaledTime - shownAt_ < kSeconds) return;
    shownAt_ = -1;
    if (line) line->gameObject().setActive(false);
}

void PurchaseNotice::completed(std::string_view productId, int coins) {
    if (!line) return;
    // Coins decide before the product does, so the no-ads thanks needs a count of zero or less.
    if (coins > 0)
        localizeCount(*line, "donate.thanks.coins", coins);
    else
        localize(*line, productId == BuyScript::kNoAds ? "donate.thanks.no_ads" : "donate.thanks");
    show();
}

// The player cancelling is no failure: it is said plainly, without blame.
void PurchaseNotice::failed(iap::PurchaseFailureReason reason) {
    if (!line) return;
    switch (reason) {
        case iap::PurchaseFailureReason::UserCancelled:
            localize(*line, "donate.cancelled");
            break;
        case iap::PurchaseFailureReason::PaymentDeclined:
            localize(*line, "donate.declined");
            break;
        default:
            localize(*line, "donate.failed");
            break;
    }
    show();
}

void PackPrice::onFrame() {
    if (!price) return;
    const auto& controller = BuyScript::m_StoreController();
    // Looked up anew each frame, so the tag fills in whenever the controller and the product
    // appear.
    const iap::Product* product = controller ? controller->withID(productId) : nullptr;
    const std::string shown =
        product && !product->metadata.price.empty() ? product->metadata.price : "…";
    if (price->text != shown) price->text = shown;
}

void noticePurchase(eng::World& world, std::string_view productId, int coins) {
    // Comes before the search for a notice, so the coins rise even in a scene without one.
    if (coins > 0) showCoinsPaid(world, coins);
    if (auto* notice = world.findComponent<PurchaseNotice>()) notice->completed(productId, coins);
}

void noticePurchaseFailed(eng::World& world, iap::PurchaseFailureReason reason) {
    if (auto* notice = world.findComponent<PurchaseNotice>()) notice->failed(reason);
}

}  // namespace hf
