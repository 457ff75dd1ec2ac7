#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The outside in-app purchase service, as the game sees it. A real store's SDK and the local
// store of this folder both sit behind these interfaces. Every answer reaches the listener on the
// game's main thread from the frame loop, never inside the call that caused it.
namespace plat::purchases {

// The stores a product carries an id for.
inline constexpr std::string_view kAppleAppStore = "AppleAppStore";
inline constexpr std::string_view kGooglePlay = "GooglePlay";

enum class ProductType { Consumable, NonConsumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The listener's answer to a purchase: Complete once the game has kept what it bought, so the
// store may forget it; Pending while it has not, so the store delivers it again.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view reasonName(InitializationFailureReason reason);
std::string_view reasonName(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;  // the game's generic id
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string, std::less<>> storeIds;  // by store name
    std::string storeSpecificId;                               // the id in the store in use
};

// What the store says about a product: its title and its price, as the player will pay it.
struct ProductMetadata {
    std::string title;
    std::string price;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    bool hasReceipt = false;    // a non-consumable the player owns
    std::string transactionID;  // of the purchase being delivered
};

// The products the game registers, in order.
class ConfigurationBuilder {
  public:
    ConfigurationBuilder& addProduct(std::string id, ProductType type,
                                     std::map<std::string, std::string, std::less<>> storeIds);
    const std::vector<ProductDefinition>& products() const { return products_; }

  private:
    std::vector<ProductDefinition> products_;
};

class StoreController {
  public:
    virtual ~StoreController() = default;
    virtual const std::vector<Product>& products() const = 0;
    // By generic id, exactly as registered; null for any other.
    virtual const Product* withID(std::string_view id) const = 0;
    virtual void initiatePurchase(const Product& product) = 0;
    // For a purchase the listener answered Pending: the game has kept it now.
    virtual void confirmPendingPurchase(const Product& product) = 0;
};

class AppleExtensions {
  public:
    virtual ~AppleExtensions() = default;
    // Delivers every owned non-consumable again through ProcessPurchase, then `done(true)`; false
    // when the store could not be asked.
    virtual void restoreTransactions(std::function<void(bool)> done) = 0;
};

class ExtensionProvider {
  public:
    virtual ~ExtensionProvider() = default;
    virtual AppleExtensions* appleExtensions() = 0;
};

struct PurchaseEventArgs {
    const Product& purchasedProduct;
};

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<ExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchasingService {
  public:
    virtual ~PurchasingService() = default;
    // Answers later through the listener, which the service holds weakly: a listener that is
    // gone hears nothing, and what it did not acknowledge is delivered at the next initialise.
    virtual void initialize(std::weak_ptr<StoreListener> listener,
                            const ConfigurationBuilder& configuration) = 0;
};

// The service the game talks to. The program (or a test) owns it and registers it here; the
// registry keeps a weak reference, so a service that is gone reads as absent.
void setPurchasingService(std::weak_ptr<PurchasingService> service);
std::shared_ptr<PurchasingService> purchasingService();

}  // namespace plat::purchases
