#include "platform/purchases/PurchaseService.hpp"

#include "platform/Services.hpp"

namespace plat::purchases {

std::string_view reasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached by a value outside the enum, such as a cast integer.
    return "Unknown";
}

std::string_view reasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

ConfigurationBuilder& ConfigurationBuilder::addProduct(
    std::string id, ProductType type, std::map<std::string, std::string, std::less<>> storeIds) {
    // The last field, storeSpecificId, starts empty. A repeated id is appended as a second entry.
    products_.push_back({std::move(id), type, std::move(storeIds), {}});
    return *this;
}

void setPurchasingService(std::weak_ptr<PurchasingService> service) {
    services().purchasing.install(service.lock());
}

std::shared_ptr<PurchasingService> purchasingService() {
    return services().purchasing.get();
}

}  // namespace plat::purchases
