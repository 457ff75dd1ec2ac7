#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "platform/ads/EventQueue.hpp"
#include "platform/purchases/PurchaseService.hpp"
#include "platform/purchases/StoreDialog.hpp"
#include "platform/purchases/StoreLedger.hpp"

namespace eng {
class World;
}

namespace plat::purchases {

// How the local store behaves: what a real store would decide on its side.
struct LocalStoreSettings {
    static constexpr std::string_view kFileName = "store.json";

    double initDelaySeconds = 1;  // unscaled seconds from initialise to its answer
    // Initialisation answers with this failure instead (no network, a store not set up).
    std::optional<InitializationFailureReason> initFailure;
    bool declinePayments = false;  // every confirmed payment is declined by the bank
    std::string storeName = std::string(kGooglePlay);  // whose ids the products carry
    // Title and price of every product the store sells, by generic id.
    std::map<std::string, ProductMetadata, std::less<>> catalogue = {
        {"money_10k", {"10000 coins", "0.99 EUR"}},   {"money_50k", {"50000 coins", "3.99 EUR"}},
        {"money_100k", {"100000 coins", "6.99 EUR"}}, {"money_1m", {"1000000 coins", "49.99 EUR"}},
        {"no_ads", {"No ads", "2.99 EUR"}},
    };

    // data/store.json: every value has the default above; a missing file is no fault, a broken
    // one or a bad value is logged and keeps the default.
    static LocalStoreSettings load(const std::filesystem::path& file);
    static LocalStoreSettings parse(std::string_view text, std::string_view source);
};

// A store that runs inside the game: initialising takes a moment and may fail, a purchase opens
// a payment sheet in the window, and every answer reaches the listener from the frame loop. A
// purchase stays in the store's ledger (on disk) until the listener answers Complete, and is
// delivered again at the next initialise until then, as real stores do; a non-consumable once
// bought is owned for good (its product carries a receipt, and a restore delivers it again).
class LocalStore : public PurchasingService, public std::enable_shared_from_this<LocalStore> {
  public:
    // The ledger lives in `ledgerFile` (none: in memory). The world must outlive every call.
    static std::shared_ptr<LocalStore> create(eng::World& world, LocalStoreSettings settings,
                                              std::filesystem::path ledgerFile);
    static inline constexpr std::string_view kLedgerFileName = "local-store.json";

    void initialize(std::weak_ptr<StoreListener> listener,
                    const ConfigurationBuilder& configuration) override;

    // The moments of a delivery, for tests that stop the process there.
    enum class Step { Deliver, Processed, Acknowledged };
    std::function<void(Step)> stepHook;

    LocalStoreSettings& settings() { return settings_; }
    void setTextSource(StoreTextSource text) { text_ = std::move(text); }
    const StoreLedger& ledger() const { return ledger_; }
    bool dialogOpen() const { return bool(dialog_); }

    // Used by the controller and extensions of this store.
    void purchase(const std::string& productId);
    void confirmPending(const std::string& productId);
    void restore(std::function<void(bool)> done);

  private:
    LocalStore(eng::World& world, LocalStoreSettings settings, std::filesystem::path ledgerFile);
    void tick();
    void finishInitialize(std::vector<ProductDefinition> definitions);
    void answerDialog(const std::string& productId, bool confirmed);
    void deliver(const std::string& transactionId);
    void fail(const std::string& productId, PurchaseFailureReason reason);
    std::optional<Product> product(std::string_view id) const;

    class Controller;
    class Extensions;

    eng::World& world_;
    LocalStoreSettings settings_;
    StoreLedger ledger_;
    ads::EventQueue queue_;
    struct Timer {
        double dueAt;
        std::function<void()> action;
    };
    std::vector<Timer> timers_;
    std::weak_ptr<StoreListener> listener_;
    std::shared_ptr<Controller> controller_;
    std::shared_ptr<Extensions> extensions_;
    eng::ObjectRef dialog_;
    StoreTextSource text_;
};

}  // namespace plat::purchases
