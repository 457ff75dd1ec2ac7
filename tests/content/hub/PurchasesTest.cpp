/*
 * Takes purchases through a local store, from the store's delayed start over the press and the
 * payment dialog to the coins or the no-ads key and the notice shown to the player. Opening the
 * hub starts the connection, and a pack can be bought only once the store has answered half a
 * second later. The connection is static state that outlives a world, so it is forgotten around
 * each test. The store's ledger is separate from the player's progress, which is what makes a
 * restore possible.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "content/services/Purchases.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/BuyScript.hpp"
#include "game/frontend/PurchaseNotice.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdController.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/device/Platform.hpp"
#include "platform/purchases/LocalStore.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;
namespace iap = plat::purchases;

class Purchases : public Hub {
  protected:
    // Kept so that a test can change the store's settings while it runs and read its ledger
    // afterwards.
    std::shared_ptr<iap::LocalStore> shop;

    void SetUp() override {
        Hub::SetUp();
        // A connection left by an earlier test would make the store look ready before this test's
        // store has answered.
        hf::BuyScript::forget();
        store->setInt(keys::kFCoin, 1);
        store->setInt(keys::kTheDay, kToday.day);
        store->setInt(keys::kTheDate, kToday.number());
        shop = installLocalStore(world, {});
        // Tests wait 0.6 s, or two frames and 0.5 s, to get past this delay; a press before that
        // is refused.
        shop->settings().initDelaySeconds = 0.5;
    }
    void TearDown() override {
        hf::BuyScript::forget();
        // The override is global, so it is cleared here even if a test stopped halfway, or later
        // tests would run as an Apple device.
        plat::device::overridePlatform(std::nullopt);
        Hub::TearDown();
    }
    // Does not wait for the store, which lets a test press a pack too early on purpose.
    void openPacks() {
        openHub();
        frame();
        ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenDonate", world));
    }
    // Needs a store that has already answered and a payment that is accepted. The dialog has to
    // show first, since its confirm button is what pays.
    void buy(const char* pack) {
        ASSERT_TRUE(click(pack));
        frames(2);
        ASSERT_TRUE(shown(iap::dialog::kRoot)) << pack;
        ASSERT_TRUE(click(iap::dialog::kConfirm));
        frames(2);
    }
    // The text of the first object of that name: the main page's wallet comes first.
    std::string text(const char* name) const {
        return world.find(name)->getComponent<eng::Text>()->text;
    }
    std::string price(const char* pack) const {
        return world.find(pack)->findChild("Price")->getComponent<eng::Text>()->text;
    }
    std::string dialogText(const char* name) const {
        return world.find(name)->getComponent<eng::Text>()->text;
    }
};

TEST_F(Purchases, APressBeforeTheStoreAnswersBuysNothingAndEachPackPaysItsCoins) {
    openPacks();
    EXPECT_EQ(price("Pack50k"), "…") << "no price before the store has answered";
    ASSERT_TRUE(click("Pack10k"));
    frames(2);
    EXPECT_EQ(logged("BuyProductID FAIL. Not initialized."), 1);
    EXPECT_FALSE(shown(iap::dialog::kRoot));
    // Together with the two frames above, this just passes the 0.5 s delay.
    seconds(0.5f);
    EXPECT_EQ(logged("OnInitialized: Completed!"), 1);
    // Each pack wears the store's own price, as the store writes it.
    for (auto [pack, tag] :
         {std::pair{"Pack10k", "0.99 EUR"}, {"Pack1m", "49.99 EUR"}, {"PackNoAds", "2.99 EUR"}})
        EXPECT_EQ(price(pack), tag) << pack;

    ASSERT_TRUE(click("Pack50k"));
    frames(2);
    EXPECT_EQ(logged("Purchasing product asychronously: 'money_50k'"), 1);
    ASSERT_TRUE(shown(iap::dialog::kRoot));
    EXPECT_EQ(dialogText(iap::dialog::kTitle), "50 000 монет");
    EXPECT_EQ(dialogText(iap::dialog::kPrice), "3.99 EUR");
    EXPECT_EQ(stored(keys::kMoney), 0) << "nothing before the payment";
    ASSERT_TRUE(click(iap::dialog::kConfirm));
    frames(2);
    EXPECT_EQ(stored(keys::kMoney), 50000);
    EXPECT_EQ(logged("ProcessPurchase: PASS. Product: 'money_50k'"), 1);
    EXPECT_FALSE(shown(iap::dialog::kRoot));
    // Thanked in the player's language, the coins counting up into the wallet.
    ASSERT_TRUE(shown("PurchaseNotice"));
    EXPECT_EQ(text("PurchaseNotice"), "Спасибо! +50000 монет");
    // The store already holds 50000 while the label is still counting, so the wallet's text lags
    // behind the real balance and must not be used as the amount.
    const int counting = std::stoi(text("Amount"));
    EXPECT_LT(counting, 50000);
    seconds(hf::RewardRise::kSeconds);
    EXPECT_EQ(text("Amount"), "50000");
    seconds(hf::PurchaseNotice::kSeconds);
    EXPECT_FALSE(shown("PurchaseNotice"));
    buy("Pack50k");
    EXPECT_EQ(stored(keys::kMoney), 100000) << "a second purchase of the pack pays again";
    // A purchase must not stay open after its coins are paid; both purchases of the pack have to
    // be closed in the ledger.
    for (const auto& t : shop->ledger().transactions())
        EXPECT_EQ(t.state, iap::StoreLedger::State::Complete);
}

TEST_F(Purchases, ACancelledOrDeclinedPaymentArrivesAsAFailureWithItsReason) {
    struct Case {
        bool decline;
        const char* button;
        const char* line;
        const char* said;  // to the player, in Russian
    };
    // Both rows end without coins but take different ways: one leaves the dialog by its cancel
    // button, the other confirms and is then declined. The player reads a different reason for
    // each.
    const Case cases[] = {
        {false, iap::dialog::kCancel,
         "OnPurchaseFailed: FAIL. Product: 'gp_money_10k', PurchaseFailureReason: UserCancelled",
         "Покупка отменена"},
        {true, iap::dialog::kConfirm,
         "OnPurchaseFailed: FAIL. Product: 'gp_money_10k', PurchaseFailureReason: PaymentDeclined",
         "Платёж отклонён"},
    };
    openPacks();
    seconds(0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Changed on the running store, so the setting has to be read at the payment and not only
        // at the start.
        shop->settings().declinePayments = c.decline;
        ASSERT_TRUE(click("Pack10k"));
        frames(2);
        ASSERT_TRUE(click(c.button));
        frames(2);
        EXPECT_EQ(logged(c.line), 1);
        EXPECT_EQ(stored(keys::kMoney), 0);
        ASSERT_TRUE(shown("PurchaseNotice"));
        // The second row follows without waiting for the first notice to end, so the newer reason
        // has to replace the older one.
        EXPECT_EQ(text("PurchaseNotice"), c.said);
    }
    EXPECT_TRUE(shop->ledger().transactions().empty());
}

TEST_F(Purchases, AFailedStartLeavesPurchasesOffUntilTheNextHubAsksAgain) {
    // Set before the hub opens, because that is when the store is started.
    shop->settings().initFailure = iap::InitializationFailureReason::NoProductsAvailable;
    openPacks();
    seconds(0.6f);
    EXPECT_EQ(logged("OnInitializeFailed InitializationFailureReason:NoProductsAvailable"), 1);
    ASSERT_TRUE(click("Pack10k"));
    EXPECT_EQ(logged("BuyProductID FAIL. Not initialized."), 1);
    // Clearing the failure does not connect anything by itself; the hub opened next makes the new
    // attempt.
    shop->settings().initFailure.reset();
    openPacks();
    seconds(0.6f);
    EXPECT_TRUE(hf::BuyScript::IsInitialized());
}

TEST_F(Purchases, NoAdsIsKeptAndEndsInterstitialsButNotTheVideosAPlayerAsksFor) {
    withAds();
    openPacks();
    seconds(2);
    hf::AdController* front = hf::AdController::Instance();
    // Both kinds of video have to be loaded before the purchase. Otherwise an interstitial that
    // stays away below might only mean that none was ready.
    ASSERT_TRUE(front && front->interstitialReady() && front->rewardedVideoReady());
    buy("PackNoAds");
    EXPECT_EQ(stored(keys::kNoAds), 1);
    EXPECT_EQ(stored(keys::kMoney), 0);
    front->ShowInterstitial();
    // This form reports whether an ad was shown, and it has to say no even though one is loaded.
    EXPECT_FALSE(front->ShowInterstitial({}, [] {}));
    frame();
    EXPECT_FALSE(ads->adOnScreen());
    EXPECT_TRUE(front->ShowRewardBasedVideo({}, {}));
    frame();
    EXPECT_TRUE(ads->adOnScreen());
    ASSERT_TRUE(click("PackNoAds"));
    frames(2);
    EXPECT_EQ(logged("PurchaseFailureReason: DuplicateTransaction"), 1) << "owned for good";
}

// The player's progress file made anew: the store still knows "no_ads" is owned.
TEST_F(Purchases, RestoreOnAnAppleDeviceAndTheNextStartBringNoAdsBack) {
    openPacks();
    ASSERT_TRUE(click("RestorePurchasesButton"));
    EXPECT_EQ(logged("RestorePurchases FAIL. Not initialized."), 1);
    seconds(0.6f);
    buy("PackNoAds");
    ASSERT_EQ(stored(keys::kNoAds), 1);

    // An empty progress store takes the place of the old one, while the shop and its ledger stay
    // the same.
    auto fresh = eng::ProgressStore::inMemory();
    world.setStore(fresh.get());
    ASSERT_TRUE(click("RestorePurchasesButton"));
    frames(2);
    EXPECT_EQ(
        logged("RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer"), 1);
    EXPECT_EQ(fresh->getInt(keys::kNoAds), 0);
    // The same press was refused on Linux just above; only the platform differs now, so the
    // restore depends on it alone.
    plat::device::overridePlatform(plat::device::RuntimePlatform::IPhonePlayer);
    ASSERT_TRUE(click("RestorePurchasesButton"));
    frames(2);
    EXPECT_EQ(logged("RestorePurchases started ..."), 1);
    EXPECT_EQ(logged("RestorePurchases continuing: True. If no further messages, no purchases "
                     "available to restore."),
              1);
    EXPECT_EQ(fresh->getInt(keys::kNoAds), 1);

    auto again = eng::ProgressStore::inMemory();
    world.setStore(again.get());
    // Without this the connection from before would still count as made, and the hub would not go
    // through a new start. No restore button is pressed afterwards: the start itself has to bring
    // the key back.
    hf::BuyScript::forget();
    openPacks();
    seconds(0.6f);
    EXPECT_EQ(again->getInt(keys::kNoAds), 1);
    // Bringing back what is owned must not pay any coins.
    EXPECT_EQ(again->getInt(keys::kMoney), 0);
    // The world was given plain pointers to the two local stores, which are destroyed when the
    // test ends, so it gets the fixture's store back before the tear-down.
    world.setStore(store.get());
}

}  // namespace
}  // namespace content::test
