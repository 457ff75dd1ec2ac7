/*
 * Drives the shop and the campaign overlay as a player would, then reads back the store, the match
 * state, the texts and the playing voices. Tests put money, owned items and the worn skin into the
 * store first, because pages and scenes take their look from it when they open. The purchase tests
 * press buttons and check both what was paid and recorded and whether the wallet's red flash and
 * sound started. The last two tests leave the hub and load fight scenes, to check that the stored
 * skin reaches the fighter there.
 */
#include <gtest/gtest.h>

#include <string>

#include "HubFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/frontend/SetSkin.hpp"
#include "game/frontend/ShopPrices.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;

class Shop : public Hub {
  protected:
    // Outlives every test's world, as a device must: the sources stop their voices on it last.
    static eng::AudioDevice* sharedDevice() {
        // The function-local static opens the device at the first call and keeps it until the
        // process ends; callers get a pointer they don't own.
        static std::unique_ptr<eng::AudioDevice> d = eng::AudioDevice::open(true);
        return d.get();
    }
    eng::AudioDevice* device = sharedDevice();
    const hf::ShopPrices& prices = hf::shopPrices();

    void SetUp() override {
        Hub::SetUp();
        // The device is shared while the world belongs to one test, so it must be attached anew
        // each time.
        device->attachTo(world);
        store->setInt(keys::kFCoin, 1);
        store->setInt(keys::kTheDay, kToday.day);
        store->setInt(keys::kTheDate, kToday.number());
    }
    // The page is the last part of a handler's name: "OpenSkin" invokes
    // "MainMenuController.OpenSkin". Seed the store before calling this. A failed assertion here
    // leaves only this helper, and the test goes on.
    void open(const char* page) {
        openHub();
        frame();
        ASSERT_TRUE(eng::Handlers::invoke(std::string("MainMenuController.") + page, world));
        frame();
    }
    // Returns a copy, so a colour taken before a flash can be compared with the one after it.
    // Nothing is checked for null: a page with "ShopWallet" must be open.
    eng::Color walletColour() const {
        return world.find("ShopWallet")->findChild("Amount")->getComponent<eng::Text>()->color;
    }
    // A voice that is still listed but has stopped does not count.
    bool buzzing() const {
        for (const auto& v : device->snapshot())
            if (v.clip == "ui-no-money" && v.playing) return true;
        return false;
    }
    bool signalling() const { return hf::match().sounds.noMoney; }
};

// Compares exactly and ignores alpha, so a colour halfway through a fade would not pass as red.
bool red(eng::Color c) {
    return c.r == 1 && c.g == 0 && c.b == 0;
}

TEST_F(Shop, BuyingSkinSevenWithExactlyItsPriceWearsItAndRefreshesTheWearControls) {
    // The exact price is the boundary: a check that wanted more money than the price would refuse
    // this purchase.
    store->setInt(keys::kMoney, prices.skins[7]);
    store->setInt(keys::skinOwnedKey(2), 1);
    store->setInt(keys::skinOwnedKey(4), 1);
    open("OpenSkin");
    EXPECT_TRUE(shown("Skin7Buy"));
    EXPECT_FALSE(shown("Skin7Wear"));
    ASSERT_TRUE(click("Skin7Buy"));
    frame();
    EXPECT_EQ(stored(keys::kMoney), 0);
    EXPECT_EQ(stored(keys::kSkin), 7);
    EXPECT_EQ(stored(keys::skinOwnedKey(7)), 1);
    EXPECT_FALSE(shown("Skin7Buy"));
    EXPECT_FALSE(shown("Skin7Wear")) << "the worn skin shows its in-use caption";
    EXPECT_TRUE(world.find("Skin7")->findChild("InUse")->activeInHierarchy());
    EXPECT_FALSE(world.find("Skin7")->findChild("Lock")->activeInHierarchy());
    // Skins 2 and 4 were seeded as owned; skin 0 was not, yet it can be worn.
    for (const char* owned : {"Skin2Wear", "Skin4Wear", "Skin0Wear"})
        EXPECT_TRUE(shown(owned)) << owned;
    // Skin 3 was neither owned nor bought, so the refresh must leave it for sale.
    EXPECT_TRUE(shown("Skin3Buy"));
    EXPECT_FALSE(shown("Skin3Wear"));
    EXPECT_FALSE(signalling());
}

TEST_F(Shop, WearingOwnedSkinsNeverChangesTheWalletAndSkinZeroIsRecorded) {
    // An amount other than zero, so that a charge for wearing would show in the final check.
    store->setInt(keys::kMoney, 123);
    store->setInt(keys::skinOwnedKey(7), 1);
    store->setInt(keys::kSkin, 7);
    open("OpenSkin");
    ASSERT_TRUE(click("Skin0Wear"));
    frame();
    EXPECT_EQ(stored(keys::kSkin), 0);
    // The test never seeded ownership of skin 0; wearing it writes the record.
    EXPECT_EQ(stored(keys::skinOwnedKey(0)), 1);
    EXPECT_TRUE(shown("Skin7Wear"));
    EXPECT_FALSE(shown("Skin0Wear"));
    ASSERT_TRUE(click("Skin7Wear"));
    frame();
    EXPECT_EQ(stored(keys::kSkin), 7);
    EXPECT_EQ(stored(keys::kMoney), 123);
    // One line for each of the two presses above.
    EXPECT_EQ(logged("D2"), 2);
}

// Each shop control that cannot be paid changes nothing and starts the wallet's signal.
TEST_F(Shop, AnUnpaidPurchaseChangesNothingAndFlashesTheWallet) {
    // The key is a std::string because a skin's ownership key is built from its number, while the
    // other keys are plain names.
    struct Case {
        const char* page;
        const char* button;
        std::string key;
        int price;
    };
    const Case cases[] = {
        {"OpenSkin", "Skin5Buy", keys::skinOwnedKey(5), prices.skins[5]},
        {"OpenWeapon", "BuySword", "Sword", prices.weapon("Sword")},
        {"OpenBustrs", "BuyShield", "Shield", prices.booster("Shield")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One coin short is the nearest amount that must still be refused.
        store->setInt(keys::kMoney, c.price - 1);
        open(c.page);
        // Taken before the press, since afterwards the wallet may already be red.
        const eng::Color own = walletColour();
        ASSERT_TRUE(click(c.button));
        // The store is read before any frame runs, so a purchase that was made and then undone on
        // a later frame would be caught.
        EXPECT_EQ(stored(keys::kMoney), c.price - 1);
        EXPECT_EQ(stored(c.key), 0);
        // A refused skin must not be worn either; for the weapon and the booster this shows that
        // the skin is left alone.
        EXPECT_EQ(stored(keys::kSkin), 0);
        frame();
        EXPECT_TRUE(signalling());
        EXPECT_TRUE(red(walletColour()));
        EXPECT_TRUE(buzzing());
        // Together with the frame above this passes the signal's 0.8 s.
        seconds(0.9f);
        EXPECT_FALSE(signalling());
        EXPECT_EQ(walletColour(), own);
    }
}

TEST_F(Shop, TwoFailuresWithinTheSignalGiveOneSignalAndEffectsOffSilenceIt) {
    store->setInt(keys::kSFX, 1);
    open("OpenWeapon");
    ASSERT_TRUE(click("BuyStick"));
    frames(18);  // 0.3 s
    ASSERT_TRUE(click("BuyEgg"));
    // 18 + 31 = 49 frames are about 0.817 s after the first press. Had the second press restarted
    // the signal, it would last until about 1.1 s and the flag would still be set.
    frames(31);  // just past 0.8 s after the first
    EXPECT_FALSE(signalling()) << "the second press did not restart the signal";
    EXPECT_FALSE(buzzing());
}

// A frame longer than a flash window must still end the signal and give the wallet its colour.
// (Frames are at most 0.333 s long; a 0.5 s frame counts that much.)
TEST_F(Shop, ALongFrameEndsTheSignalAndRestoresTheColour) {
    open("OpenBustrs");
    const eng::Color own = walletColour();
    // From a red window: the long frame lands short of the end, red; the end brings the colour.
    ASSERT_TRUE(click("BuyPower"));
    frames(27);  // 0.45 s
    ASSERT_TRUE(red(walletColour()));
    // Counted as 0.333 s, this brings the signal to about 0.783 s, just short of 0.8 s. The two
    // frames that follow take it to about 0.817 s.
    world.runFrame(0.5f);
    EXPECT_TRUE(signalling());
    frames(2);
    EXPECT_FALSE(signalling());
    EXPECT_EQ(walletColour(), own);
    // Stepping over the last window altogether still ends it.
    ASSERT_TRUE(click("BuyPower"));
    frames(45);  // 0.75 s
    // 0.75 + 0.333 = 1.083 s, well past the end, so no frame falls inside the last window.
    world.runFrame(0.5f);
    EXPECT_FALSE(signalling());
    EXPECT_EQ(walletColour(), own);
    ASSERT_TRUE(click("BuyPower"));
    frame();
    EXPECT_TRUE(signalling()) << "the next failure starts a fresh signal";
}

TEST_F(Shop, WeaponsAndBoostersBoughtWithExactMoneyLeaveNothingAndCountUp) {
    const int stick = prices.weapon("Stick");
    store->setInt(keys::kMoney, stick);
    open("OpenWeapon");
    EXPECT_FALSE(world.find("WeaponStick")->findChild("Owned")->activeInHierarchy());
    ASSERT_TRUE(click("BuyStick"));
    // No frame runs between the click and these four checks: the click itself must take the money,
    // record the weapon and refresh the page.
    EXPECT_EQ(stored(keys::kMoney), 0);
    EXPECT_EQ(stored(keys::kStick), 1);
    EXPECT_FALSE(shown("BuyStick"));
    EXPECT_TRUE(world.find("WeaponStick")->findChild("Owned")->activeInHierarchy());

    const int health = prices.booster("Health");
    // The wallet is refilled before the boosters page opens, with enough for three purchases and
    // nothing over.
    store->setInt(keys::kMoney, 3 * health);
    ASSERT_TRUE(eng::Handlers::invoke("MainMenuController.OpenBustrs", world));
    frame();
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(click("BuyHealth"));
    EXPECT_EQ(stored(keys::kHealth), 3);
    EXPECT_EQ(stored(keys::kMoney), 0);
    EXPECT_EQ(world.find("BoosterHealth")->findChild("Count")->getComponent<eng::Text>()->text,
              "3");
    // With the wallet at 0 the button can still be pressed, but the price is refused and the count
    // stays at 3.
    ASSERT_TRUE(click("BuyHealth"));
    EXPECT_EQ(stored(keys::kMoney), 0) << "never below 0";
    EXPECT_EQ(stored(keys::kHealth), 3);
}

// The campaign overlay's booster strip sells the same boosters and stays silent when short.
TEST_F(Shop, TheCampaignStripSellsBoostersAndIsSilentWhenShort) {
    const int speed = prices.booster("Speed");
    store->setInt(keys::kMoney, speed);
    open("OpenPaneLVL");
    ASSERT_TRUE(click("StripBuySpeed"));
    frame();
    EXPECT_EQ(stored(keys::kSpeed), 1);
    EXPECT_EQ(world.find("StripSpeed")->findChild("Count")->getComponent<eng::Text>()->text, "1");
    // The first purchase spent everything, so this press is the one that falls short.
    ASSERT_TRUE(click("StripBuySpeed"));
    frame();
    EXPECT_EQ(stored(keys::kSpeed), 1);
    EXPECT_FALSE(signalling());
    EXPECT_EQ(world.find("CampaignWallet")->findChild("Amount")->getComponent<eng::Text>()->text,
              "0");
}

// A damaged "Skin" neither breaks the shop nor leaves a fight without its fighter.
TEST_F(Shop, AStoredSkinOutOfRangeWearsSkinZeroWithALogLine) {
    store->setInt(keys::kSkin, 99);
    open("OpenSkin");
    // At least one line, as the page may read the stored skin more than once.
    EXPECT_GE(logged("BTNSkinRESET: stored skin 99 does not exist"), 1);
    // The fight reads the stored skin by itself, so it needs its own fallback and its own log
    // line.
    world.loadSceneNow("LVL_1");
    EXPECT_GE(logged("SetSkin: stored skin 99 does not exist"), 1);
    EXPECT_NE(world.find("Fighter0(Clone)"), nullptr);
}

// Every scene with one player's fighter creates it through the skin spawner, in the skin worn.
TEST_F(Shop, EveryOnePlayerFightDressesThePlayerInTheWornSkin) {
    // The fighter is either the clone named after skin 9 or an object called "Player", depending
    // on the scene.
    struct Case {
        const char* scene;
        const char* fighter;
        bool cameraFollows;
    };
    const Case cases[] = {
        {"LVL_1", "Fighter9(Clone)", true},      {"LVL_37", "Fighter9(Clone)", true},
        {"ZombieMode", "Fighter9(Clone)", true}, {"DeffenceMode", "Fighter9(Clone)", false},
        {"GMMode", "Fighter9(Clone)", true},     {"FighterSandbox", "Player", true},
        {"ArenaGallery", "Player", true}};
    store->setInt(keys::kSkin, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        world.loadSceneNow(c.scene);
        frame();
        EXPECT_NE(world.findComponent<hf::SetSkin>(), nullptr);
        auto* health = world.findComponent<hf::PlayerHealth>();
        ASSERT_NE(health, nullptr);
        EXPECT_EQ(health->gameObject().name(), c.fighter);
        auto* follow = world.findComponent<hf::SmoothCamera>();
        // A scene whose camera stays put may have no follower at all, so the checks below are
        // skipped.
        if (!c.cameraFollows) continue;
        ASSERT_NE(follow, nullptr);
        // The camera must aim at the head inside the fighter, not at the fighter's root object.
        EXPECT_EQ(follow->target.get(), health->gameObject().findDescendant("Head"));
    }
}

}  // namespace
}  // namespace content::test
