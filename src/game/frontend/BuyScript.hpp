#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "platform/purchases/PurchaseService.hpp"

namespace hf {

// Coin packs for real money. The catalogue is registered with the purchase service once per
// process; the service's answers come back through a process-wide listener, so a purchase that
// completes while another scene is on still reaches the wallet.
//
// A completed purchase is kept for good before the store hears "complete": the coins (or the
// "no_ads" ownership) and the transaction's id go to disk in one commit. A transaction already in
// the wallet is not paid again when the store delivers it a second time, which it does when the
// game was stopped between keeping a purchase and answering for it.
class BuyScript : public eng::Component {
  public:
    struct Pack {
        std::string_view id;
        plat::purchases::ProductType type;
        std::string_view appleId;
        std::string_view androidId;
        int coins;  // 0: pays no coins
    };
    static constexpr std::string_view kNoAds = "no_ads";
    static constexpr std::array<Pack, 5> kCatalogue = {{
        {"money_10k", plat::purchases::ProductType::Consumable, "app_money_10k", "gp_money_10k",
         10000},
        {"money_50k", plat::purchases::ProductType::Consumable, "app_money_50k", "gp_money_50k",
         50000},
        {"money_100k", plat::purchases::ProductType::Consumable, "app_money_100k", "gp_money_100k",
         100000},
        {"money_1m", plat::purchases::ProductType::Consumable, "app_money_1m", "gp_money_1m",
         1000000},
        {kNoAds, plat::purchases::ProductType::NonConsumable, "app_no_ads", "gp_no_ads", 0},
    }};

    // What the service answered once it initialised, kept in the match state for the process.
    static std::shared_ptr<plat::purchases::StoreController>& m_StoreController();
    static std::shared_ptr<plat::purchases::ExtensionProvider>& m_StoreExtensionProvider();

    static void registerHandlers();
    // Back to an uninitialised process, for tests.
    static void forget();

    void onStarted() override;
    void InitializePurchasing();
    static bool IsInitialized() { return m_StoreController() && m_StoreExtensionProvider(); }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();

    // The buttons of the coin-pack overlay, one per product.
    void BuyMoney10k() { BuyProductID("money_10k"); }
    void BuyMoney50k() { BuyProductID("money_50k"); }
    void BuyMoney100k() { BuyProductID("money_100k"); }
    void BuyMoney1m() { BuyProductID("money_1m"); }
    void BuyNoAds() { BuyProductID(std::string(kNoAds)); }
};

}  // namespace hf
