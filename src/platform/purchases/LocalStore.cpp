/*
 * Plays the part of a store inside the game, with its transactions kept in a ledger. initialize()
 * sets a timer whose action builds the controller; purchase() opens a dialog, answerDialog()
 * records the transaction as Pending, and deliver() hands it to the listener. It is closed when
 * the listener answers Complete or the game confirms it later. tick() runs the timers and drains
 * the queue, so purchase results reach the listener outside the call that asked for them. Deferred
 * work holds the store weakly and does nothing once it is gone.
 */
#include "platform/purchases/LocalStore.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace plat::purchases {

// The product list as it stood at initialization. The store owns this object, so a strong pointer
// back would keep both alive for good; calls made after the store is gone do nothing.
class LocalStore::Controller : public StoreController {
  public:
    Controller(std::weak_ptr<LocalStore> store, std::vector<Product> products)
        : store_(std::move(store)), products_(std::move(products)) {}

    const std::vector<Product>& products() const override { return products_; }
    // The pointer leads into products_, whose size does not change after construction. It is valid
    // while the controller lives.
    const Product* withID(std::string_view id) const override {
        for (const Product& p : products_)
            if (p.definition.id == id) return &p;
        return nullptr;
    }
    void initiatePurchase(const Product& product) override {
        if (auto s = store_.lock()) s->purchase(product.definition.id);
    }
    void confirmPendingPurchase(const Product& product) override {
        if (auto s = store_.lock()) s->confirmPending(product.definition.id);
    }
    // Receipts are read from the ledger when the list is built, so a later purchase has to be
    // marked here as well. Consumables are left without a receipt.
    void markOwned(std::string_view id) {
        for (Product& p : products_)
            if (p.definition.id == id && p.definition.type == ProductType::NonConsumable)
                p.hasReceipt = true;
    }

  private:
    std::weak_ptr<LocalStore> store_;
    std::vector<Product> products_;
};

class LocalStore::Extensions : public ExtensionProvider, public AppleExtensions {
  public:
    explicit Extensions(std::weak_ptr<LocalStore> store) : store_(std::move(store)) {}
    AppleExtensions* appleExtensions() override { return this; }
    void restoreTransactions(std::function<void(bool)> done) override {
        if (auto s = store_.lock()) s->restore(std::move(done));
    }

  private:
    std::weak_ptr<LocalStore> store_;
};

LocalStore::LocalStore(eng::World& world, LocalStoreSettings settings,
                       std::filesystem::path ledgerFile)
    : world_(world), settings_(std::move(settings)), ledger_(StoreLedger::open(ledgerFile)) {}

// The weak pointer needs a shared owner, so the store is made here and not by a public
// constructor. The world's system holds it weakly and does not keep it alive.
std::shared_ptr<LocalStore> LocalStore::create(eng::World& world, LocalStoreSettings settings,
                                               std::filesystem::path ledgerFile) {
    std::shared_ptr<LocalStore> store(
        new LocalStore(world, std::move(settings), std::move(ledgerFile)));
    std::weak_ptr<LocalStore> weak = store;
    world.addSystem(eng::World::Phase::Late, [weak](eng::World&) {
        if (auto s = weak.lock()) s->tick();
    });
    return store;
}

void LocalStore::tick() {
    const double now = world_.time().unscaledTime;
    // Due timers are moved out before they run: an action calls the listener, which may call
    // initialize() and so add to timers_.
    std::vector<Timer> due;
    // Stable, so timers due in the same tick run in the order they were added. The small margin
    // absorbs rounding: one due at 2.0 runs when now is 1.9999995.
    auto split = std::stable_partition(timers_.begin(), timers_.end(),
                                       [now](const Timer& t) { return t.dueAt > now + 1e-6; });
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    for (Timer& t : due) t.action();
    // After the timers, so deliveries that finishInitialize() has just posted can go out in this
    // tick.
    queue_.drain();
}

void LocalStore::initialize(std::weak_ptr<StoreListener> listener,
                            const ConfigurationBuilder& configuration) {
    listener_ = std::move(listener);
    std::weak_ptr<LocalStore> weak = weak_from_this();
    timers_.push_back({world_.time().unscaledTime + settings_.initDelaySeconds,
                       [weak, definitions = configuration.products()] {
                           if (auto s = weak.lock()) s->finishInitialize(definitions);
                       }});
}

// Decided when the answer is due, so a change of the settings meanwhile still counts.
void LocalStore::finishInitialize(std::vector<ProductDefinition> definitions) {
    auto listener = listener_.lock();
    // With the listener gone no controller is built, and purchases keep failing as unavailable if
    // there was none before.
    if (!listener) return;
    if (settings_.initFailure) {
        listener->OnInitializeFailed(*settings_.initFailure);
        return;
    }
    std::vector<Product> products;
    for (ProductDefinition& d : definitions) {
        auto storeId = d.storeIds.find(settings_.storeName);
        // A product without an identifier for this store's name falls back to its general one.
        d.storeSpecificId = storeId != d.storeIds.end() ? storeId->second : d.id;
        auto listed = settings_.catalogue.find(d.id);
        // A product missing from the catalogue is still listed, but without metadata and marked
        // unavailable; purchase() then answers ProductUnavailable.
        Product p{d, {}, listed != settings_.catalogue.end(), false, {}};
        if (p.availableToPurchase) p.metadata = listed->second;
        p.hasReceipt = d.type == ProductType::NonConsumable && ledger_.owns(d.id);
        products.push_back(std::move(p));
    }
    // Set before OnInitialized, because the listener may start a purchase from inside that call,
    // and product() looks in controller_.
    controller_ = std::make_shared<Controller>(weak_from_this(), std::move(products));
    extensions_ = std::make_shared<Extensions>(weak_from_this());
    listener->OnInitialized(controller_, extensions_);
    // What the game did not acknowledge last time comes again, as a real store sends it.
    for (const StoreLedger::Transaction& t : ledger_.transactions())
        if (t.state == StoreLedger::State::Pending)
            queue_.post([weak = weak_from_this(), id = t.id] {
                if (auto s = weak.lock()) s->deliver(id);
            });
}

std::optional<Product> LocalStore::product(std::string_view id) const {
    // Before initialization there is no controller and the answer is nullopt. The result is a
    // copy, so changing it leaves the controller's list alone.
    const Product* p = controller_ ? controller_->withID(id) : nullptr;
    return p ? std::optional<Product>(*p) : std::nullopt;
}

void LocalStore::fail(const std::string& productId, PurchaseFailureReason reason) {
    // Posted and not called directly, so the listener hears of the failure after purchase() has
    // returned.
    queue_.post([weak = weak_from_this(), productId, reason] {
        auto s = weak.lock();
        auto listener = s ? s->listener_.lock() : nullptr;
        if (!listener) return;
        // An identifier the controller does not know still gets a bare product, so the listener
        // can tell which purchase failed.
        Product p = s->product(productId).value_or(Product{{productId, {}, {}, productId}});
        listener->OnPurchaseFailed(p, reason);
    });
}

void LocalStore::purchase(const std::string& productId) {
    // The tests run in a fixed order, and the first that applies gives the reason: unavailable,
    // then pending, then already owned. An unknown product is therefore reported as unavailable
    // even while a dialog is open.
    const std::optional<Product> p = product(productId);
    if (!p || !p->availableToPurchase)
        return fail(productId, PurchaseFailureReason::ProductUnavailable);
    // One dialog serves the whole store: while it is open, a purchase of a different product is
    // refused too.
    if (dialog_ || ledger_.pendingFor(productId))
        return fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    if (p->definition.type == ProductType::NonConsumable && ledger_.owns(productId))
        return fail(productId, PurchaseFailureReason::DuplicateTransaction);
    std::weak_ptr<LocalStore> weak = weak_from_this();
    dialog_ = &openStoreDialog(world_, {.productId = productId,
                                        .title = p->metadata.title,
                                        .price = p->metadata.price,
                                        .text = text_,
                                        .answered = [weak, productId](bool confirmed) {
                                            if (auto s = weak.lock())
                                                s->answerDialog(productId, confirmed);
                                        }});
}

void LocalStore::answerDialog(const std::string& productId, bool confirmed) {
    // Cleared before anything else, since each way out of this method must let the next purchase
    // open a dialog.
    dialog_ = {};
    if (!confirmed) return fail(productId, PurchaseFailureReason::UserCancelled);
    if (settings_.declinePayments) return fail(productId, PurchaseFailureReason::PaymentDeclined);
    // Paid: the store keeps the purchase before anyone hears of it.
    const std::string id = ledger_.nextId();
    // Saved as Pending ahead of delivery. If the program stops before the game acknowledges it,
    // the next initialization finds it in the ledger and delivers it again.
    ledger_.add({id, productId, StoreLedger::State::Pending});
    if (!ledger_.save()) {
        ledger_.complete(id);  // never delivered; the player is not charged
        return fail(productId, PurchaseFailureReason::Unknown);
    }
    queue_.post([weak = weak_from_this(), id] {
        if (auto s = weak.lock()) s->deliver(id);
    });
}

void LocalStore::deliver(const std::string& transactionId) {
    // This pointer leads into the ledger, so it is not used after ProcessPurchase, where the game
    // may confirm or buy something.
    const StoreLedger::Transaction* t = ledger_.find(transactionId);
    auto listener = listener_.lock();
    // Checked again here because things may have changed since the post: a transaction confirmed
    // in the meantime is no longer Pending and is not delivered twice.
    if (!t || t->state != StoreLedger::State::Pending || !listener || !controller_) return;
    std::optional<Product> p = product(t->product);
    if (!p) return;  // no longer in the catalogue the game registered; kept for a later one
    p->transactionID = transactionId;
    // The hook is optional. It runs just before and just after the listener, and a third time only
    // when the listener answered Complete.
    if (stepHook) stepHook(Step::Deliver);
    const PurchaseProcessingResult result = listener->ProcessPurchase({*p});
    if (stepHook) stepHook(Step::Processed);
    // Any other answer leaves the transaction Pending until confirmPending() closes it. Until then
    // purchase() refuses the same product.
    if (result != PurchaseProcessingResult::Complete) return;
    ledger_.complete(transactionId);
    ledger_.save();
    controller_->markOwned(p->definition.id);
    if (stepHook) stepHook(Step::Acknowledged);
}

void LocalStore::confirmPending(const std::string& productId) {
    for (const StoreLedger::Transaction& t : ledger_.transactions())
        if (t.product == productId && t.state == StoreLedger::State::Pending) {
            // Copied because t refers into the ledger's own list, which complete() may change. The
            // return below ends the loop for the same reason.
            const std::string id = t.id;
            ledger_.complete(id);
            ledger_.save();
            if (controller_) controller_->markOwned(productId);
            return;
        }
}

void LocalStore::restore(std::function<void(bool)> done) {
    queue_.post([weak = weak_from_this(), done = std::move(done)] {
        auto s = weak.lock();
        auto listener = s ? s->listener_.lock() : nullptr;
        // Before initialization, or with the listener gone, the caller is told false and nothing
        // is delivered.
        if (!listener || !s->controller_) {
            if (done) done(false);
            return;
        }
        // Products already handed over in this run. With two completed transactions for one
        // product, the first is delivered and the second skipped.
        std::vector<std::string> restored;
        for (const StoreLedger::Transaction& t : s->ledger_.transactions()) {
            std::optional<Product> p = s->product(t.product);
            if (!p || p->definition.type != ProductType::NonConsumable ||
                t.state != StoreLedger::State::Complete ||
                std::find(restored.begin(), restored.end(), t.product) != restored.end())
                continue;
            restored.push_back(t.product);
            p->transactionID = t.id;
            // The answer is not looked at, because the transaction is already Complete and has
            // nothing left to acknowledge.
            listener->ProcessPurchase({*p});
        }
        // Also true when there was nothing to restore.
        if (done) done(true);
    });
}

}  // namespace plat::purchases
