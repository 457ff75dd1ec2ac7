// The purchase script against a bare service that hands the test its listener, so that any
// report a store could make can be put to it.
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "game/frontend/BuyScript.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/purchases/PurchaseService.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {
namespace {

namespace iap = plat::purchases;

// Never calls the listener itself. It records what the script passes to initialize, so each report
// in these tests comes from the test.
class BareService : public iap::PurchasingService {
  public:
    // Held weakly, as the interface hands it over, so the service does not keep the script's
    // listener alive.
    std::weak_ptr<iap::StoreListener> listener;
    std::vector<iap::ProductDefinition> registered;
    int initializations = 0;
    void initialize(std::weak_ptr<iap::StoreListener> l,
                    const iap::ConfigurationBuilder& configuration) override {
        listener = l;
        registered = configuration.products();
        ++initializations;
    }
};

class BuyScripts : public ::testing::Test, public GameWorld {
  protected:
    std::shared_ptr<BareService> service = std::make_shared<BareService>();

    // The service has to be installed before the script exists, since the script looks for one
    // when it starts. Static purchase state is dropped on both sides of the test so that one shop
    // does not leak into the next.
    void SetUp() override {
        BuyScript::forget();
        iap::setPurchasingService(service);
        world.create("Shop").addComponent<BuyScript>();
        frames(1);
    }
    void TearDown() override { BuyScript::forget(); }

    // Plays the store's part by delivering one purchase to the script. If the listener is gone,
    // the check fails and Pending is returned in place of a crash.
    iap::PurchaseProcessingResult report(const std::string& id, const std::string& transaction) {
        iap::Product p;
        p.definition.id = id;
        p.transactionID = transaction;
        auto l = service->listener.lock();
        EXPECT_TRUE(l);
        return l ? l->ProcessPurchase({p}) : iap::PurchaseProcessingResult::Pending;
    }
};

TEST_F(BuyScripts, TheCatalogueIsRegisteredOnceInOrderWithBothStoresIds) {
    ASSERT_EQ(service->initializations, 1);
    ASSERT_EQ(service->registered.size(), 5u);
    const char* ids[] = {"money_10k", "money_50k", "money_100k", "money_1m", "no_ads"};
    for (size_t k = 0; k < 5; ++k) {
        const iap::ProductDefinition& d = service->registered[k];
        EXPECT_EQ(d.id, ids[k]);
        EXPECT_EQ(d.storeIds.at(std::string(iap::kAppleAppStore)), std::string("app_") + ids[k]);
        EXPECT_EQ(d.storeIds.at(std::string(iap::kGooglePlay)), std::string("gp_") + ids[k]);
        // The last entry, index 4, is bought once for good; the four coin packs can be bought
        // again and again.
        EXPECT_EQ(d.type, k == 4 ? iap::ProductType::NonConsumable : iap::ProductType::Consumable);
    }
}

// Coins by exact id, once per transaction; every report is answered complete once kept.
TEST_F(BuyScripts, EachTransactionPaysOnceAndOnlyTheCataloguesOwnIdsPay) {
    struct Case {
        const char* id;
        const char* transaction;
        int paid;
    };
    // Rows run in order on one wallet. T1 pays 50000, its repeat pays nothing, and T2 pays 50000
    // for the same pack. A different letter case or a trailing space makes an unknown id, which
    // pays nothing yet is still answered Complete.
    const Case cases[] = {
        {"money_50k", "T1", 50000},   {"money_50k", "T1", 0},      {"money_50k", "T2", 50000},
        {"Money_50k", "T3", 0},       {"MONEY_1M", "T4", 0},       {"money_10k", "T5", 10000},
        {"money_100k", "T6", 100000}, {"money_1m", "T7", 1000000}, {"no_ads", "T8", 0},
        {"money_10k ", "T9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.transaction);
        // The wallet carries over from row to row, so each row is judged by its difference.
        const int before = store->getInt(keys::kMoney);
        EXPECT_EQ(report(c.id, c.transaction), iap::PurchaseProcessingResult::Complete);
        EXPECT_EQ(store->getInt(keys::kMoney) - before, c.paid);
        // A Complete answer lets the store forget the purchase, so the coins must already be
        // written by then, not waiting for a later flush.
        EXPECT_FALSE(store->hasPending()) << "kept before the answer";
    }
    EXPECT_EQ(store->getInt(keys::kNoAds), 1);
}

TEST_F(BuyScripts, TheWalletStopsAtTheLargestNumberItCanHold) {
    // Adding 1000000 would give 2148000000, which is beyond the largest 32-bit int, so the balance
    // must stop at 2147483647 and not wrap to a negative number.
    store->setInt(keys::kMoney, 2147000000);
    report("money_1m", "A");
    EXPECT_EQ(store->getInt(keys::kMoney), 2147483647);
}

TEST_F(BuyScripts, WithoutAStoreToKeepItThePurchaseStaysWithTheService) {
    // With nowhere to keep the coins the answer must be Pending, so that the service delivers
    // again. The failed attempt must not mark X as paid, or the second report would bring nothing.
    world.setStore(nullptr);
    EXPECT_EQ(report("money_10k", "X"), iap::PurchaseProcessingResult::Pending);
    world.setStore(store.get());
    EXPECT_EQ(report("money_10k", "X"), iap::PurchaseProcessingResult::Complete);
    EXPECT_EQ(store->getInt(keys::kMoney), 10000);
}

}  // namespace
}  // namespace hf::test
