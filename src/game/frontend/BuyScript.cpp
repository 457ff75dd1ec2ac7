#include "game/frontend/BuyScript.hpp"

#include <climits>
#include <exception>

#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "game/frontend/PurchaseNotice.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/Platform.hpp"

namespace hf {
namespace {

namespace iap = plat::purchases;

// What the service calls back: it outlives scenes, and reaches the wallet through the world.
class Listener : public iap::StoreListener {
  public:
    // Null until the first InitializePurchasing() and again after forget(); the callbacks test it
    // before reaching for a store.
    eng::World* world = nullptr;
    // Asked and not answered yet: a second hub started meanwhile need not ask again.
    bool asking = false;

    void OnInitialized(std::shared_ptr<iap::StoreController> controller,
                       std::shared_ptr<iap::ExtensionProvider> extensions) override;
    void OnInitializeFailed(iap::InitializationFailureReason error) override {
        asking = false;
        eng::Log::info("OnInitializeFailed InitializationFailureReason:" +
                       std::string(iap::reasonName(error)));
    }
    iap::PurchaseProcessingResult ProcessPurchase(const iap::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const iap::Product& product, iap::PurchaseFailureReason reason) override {
        eng::Log::info("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
                       "', PurchaseFailureReason: " + std::string(iap::reasonName(reason)));
        if (world) noticePurchaseFailed(*world, reason);
    }

  private:
    // The coins `id` paid; nothing (0) for "no_ads" and for an id outside the catalogue, which
    // leaves `paid` false.
    int credit(eng::ProgressStore& store, std::string_view id, bool& paid);
};

// The match state holds the listener as the service sees it; this file is the only one to put
// one there.
Listener& listener() {
    auto& held = match().process.storeListener;
    if (!held) held = std::make_shared<Listener>();
    return static_cast<Listener&>(*held);
}

void Listener::OnInitialized(std::shared_ptr<iap::StoreController> controller,
                             std::shared_ptr<iap::ExtensionProvider> extensions) {
    asking = false;
    eng::Log::info("OnInitialized: Completed!");
    BuyScript::m_StoreController() = std::move(controller);
    BuyScript::m_StoreExtensionProvider() = std::move(extensions);
    // A store file made anew (a reinstall) must not lose an ownership the store still knows of.
    const iap::Product* noAds = BuyScript::m_StoreController()->withID(BuyScript::kNoAds);
    eng::ProgressStore* store = world ? world->store() : nullptr;
    if (noAds && noAds->hasReceipt && store && store->getInt(keys::kNoAds) != 1) {
        store->setInt(keys::kNoAds, 1);
        store->flush();
        eng::Log::info("ProcessPurchase: the store knows \"no_ads\" is owned; ads stay off");
    }
}

// Only the catalogue's own ids pay, matched exactly: a store that reports anything else (a typo,
// another letter case) pays nothing.
int Listener::credit(eng::ProgressStore& store, std::string_view id, bool& paid) {
    paid = false;
    if (id == BuyScript::kNoAds) {
        store.setInt(keys::kNoAds, 1);
        paid = true;
        return 0;
    }
    for (const BuyScript::Pack& pack : BuyScript::kCatalogue) {
        if (pack.id != id || pack.coins == 0) continue;
        const long long money = (long long)store.getInt(keys::kMoney) + pack.coins;
        if (money > INT_MAX)
            eng::Log::warn("ProcessPurchase: the wallet is full; it holds " +
                           std::to_string(INT_MAX) + " coins");
        const int before = store.getInt(keys::kMoney);
        store.setInt(keys::kMoney, int(std::min<long long>(money, INT_MAX)));
        paid = true;
        return store.getInt(keys::kMoney) - before;
    }
    return 0;
}

iap::PurchaseProcessingResult Listener::ProcessPurchase(const iap::PurchaseEventArgs& args) {
    const iap::Product& product = args.purchasedProduct;
    eng::Log::info("ProcessPurchase: PASS. Product: '" + product.definition.id + "'");
    eng::ProgressStore* store = world ? world->store() : nullptr;
    // Nowhere to keep it: the store delivers it again once there is.
    if (!store) return iap::PurchaseProcessingResult::Pending;
    const std::string& transaction = product.transactionID;
    const std::string paidKey = keys::purchaseCreditedKey(transaction);
    bool paid = false;
    int coins = 0;
    if (!transaction.empty() && store->getInt(paidKey) == 1) {
        eng::Log::info("ProcessPurchase: transaction '" + transaction +
                       "' is in the wallet already");
    } else {
        coins = credit(*store, product.definition.id, paid);
        if (paid && !transaction.empty()) store->setInt(paidKey, 1);
    }
    // The store forgets a purchase answered complete: it must be on disk first.
    if (!store->flush()) {
        eng::Log::warn("ProcessPurchase: could not save transaction '" + transaction +
                       "'; the store will deliver it again");
        return iap::PurchaseProcessingResult::Pending;
    }
    // Thanked only for what this delivery paid: a purchase delivered again is in the wallet.
    if (paid && world) noticePurchase(*world, product.definition.id, coins);
    return iap::PurchaseProcessingResult::Complete;
}

}  // namespace

void BuyScript::registerHandlers() {
    using B = BuyScript;
    // The first entry spells out std::pair so that the list's element type can be deduced from it;
    // the braced entries after it convert to that type. Every method listed must therefore have
    // the same signature.
    for (auto [name, method] : {std::pair{"BuyMoney10k", &B::BuyMoney10k},
                                {"BuyMoney50k", &B::BuyMoney50k},
                                {"BuyMoney100k", &B::BuyMoney100k},
                                {"BuyMoney1m", &B::BuyMoney1m},
                                {"BuyNoAds", &B::BuyNoAds},
                                {"RestorePurchases", &B::RestorePurchases},
                                {"InitializePurchasing", &B::InitializePurchasing}})
        eng::Handlers::add<BuyScript>("BuyScript", name, method);
}

std::shared_ptr<iap::StoreController>& BuyScript::m_StoreController() {
    return match().process.storeController;
}

std::shared_ptr<iap::ExtensionProvider>& BuyScript::m_StoreExtensionProvider() {
    return match().process.storeExtensions;
}

// A new listener, as a new process would have: the service's hold on the old one reads as gone,
// and what it had not acknowledged is delivered to the next one at the next initialise.
void BuyScript::forget() {
    m_StoreController().reset();
    m_StoreExtensionProvider().reset();
    match().process.storeListener.reset();
}

void BuyScript::onStarted() {
    if (!m_StoreController()) InitializePurchasing();
}

void BuyScript::InitializePurchasing() {
    if (IsInitialized() || listener().asking) return;
    listener().world = &world();
    auto service = iap::purchasingService();
    if (!service) {
        eng::Log::info("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
        return;
    }
    iap::ConfigurationBuilder builder;
    for (const Pack& p : kCatalogue)
        builder.addProduct(std::string(p.id), p.type,
                           {{std::string(iap::kAppleAppStore), std::string(p.appleId)},
                            {std::string(iap::kGooglePlay), std::string(p.androidId)}});
    listener().asking = true;
    service->initialize(match().process.storeListener, builder);
}

void BuyScript::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        eng::Log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    try {
        const iap::Product* product = m_StoreController()->withID(productId);
        if (product && product->availableToPurchase) {
            eng::Log::info("Purchasing product asychronously: '" + product->definition.id + "'");
            m_StoreController()->initiatePurchase(*product);
        } else {
            eng::Log::info(
                "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                "available for purchase");
        }
    } catch (const std::exception& e) {
        eng::Log::info(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
    }
}

void BuyScript::RestorePurchases() {
    if (!IsInitialized()) {
        eng::Log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const auto platform = plat::device::currentPlatform();
    iap::AppleExtensions* apple = m_StoreExtensionProvider()->appleExtensions();
    if (!plat::device::isApplePlatform(platform) || !apple) {
        eng::Log::info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                       std::string(plat::device::platformName(platform)));
        return;
    }
    eng::Log::info("RestorePurchases started ...");
    apple->restoreTransactions([](bool result) {
        eng::Log::info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                       ". If no further messages, no purchases available to restore.");
    });
}

}  // namespace hf
