/*
 * Puts the skin button through buying, being short of coins and following the language, then reads
 * the result from the store, two child objects and the caption. button() builds the object tree,
 * fills in the component and runs one frame, so store values that the first frame should see are
 * written before it is called. The last test has no button and wears skins through handlers
 * invoked by name.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/frontend/PlayerSkins.hpp"
#include "game/frontend/SkinButton.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {
namespace {

class SkinButtons : public ::testing::Test, public GameWorld {
  protected:
    SkinButton& button(int skin, int cost) {
        eng::GameObject& canvas = eng::createCanvas(world);
        eng::GameObject& o = eng::createElement(world, "Skin", canvas, eng::RectDef::fill());
        lock = &eng::createElement(world, "Lock", o, eng::RectDef::fill());
        tick = &eng::createElement(world, "Ok", o, eng::RectDef::fill());
        caption = &o.addComponent<eng::Text>("");
        auto& b = o.addComponent<SkinButton>();
        b.mySkinNumber = skin;
        b.myCost = cost;
        b.LuckSkin = lock;
        b.Ok = tick;
        b.text = caption;
        frames(1);
        return b;
    }
    eng::GameObject *lock = nullptr, *tick = nullptr;
    eng::Text* caption = nullptr;
};

TEST_F(SkinButtons, ThePriceShowsUntilBoughtThenTheWearCaptionInTheStoredLanguage) {
    // The wallet holds exactly the price, so equality has to be enough and 900 - 900 leaves 0.
    store->setInt(keys::kMoney, 900);
    SkinButton& b = button(3, 900);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(caption->text, "\t\t900");
    EXPECT_FALSE(tick->activeSelf());
    b.BuySkin();
    frames(1);
    EXPECT_EQ(store->getInt(keys::kMoney), 0);
    EXPECT_EQ(store->getInt(keys::kSkin), 3);
    EXPECT_EQ(store->getInt(keys::skinOwnedKey(3)), 1);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_TRUE(tick->activeSelf());
    EXPECT_EQ(caption->text, "\tНадеть");
    for (int language : {1, 2, 4}) {
        store->setInt(keys::kLanguage, language);
        frames(1);
        EXPECT_EQ(caption->text, "\tPut on") << language;
    }
}

TEST_F(SkinButtons, ShortOfCoinsNothingHappensAndNoSignalIsRaised) {
    // One coin short, the other side of the boundary: 899 stays 899 and the price stays on show.
    store->setInt(keys::kMoney, 899);
    SkinButton& b = button(5, 900);
    b.BuySkin();
    frames(1);
    EXPECT_EQ(store->getInt(keys::kMoney), 899);
    EXPECT_EQ(store->getInt(keys::skinOwnedKey(5)), 0);
    EXPECT_EQ(caption->text, "\t\t900");
    EXPECT_FALSE(match().sounds.noMoney);
}

TEST_F(SkinButtons, TheSetSkinHandlersWearAnySkinWithoutBuyingIt) {
    eng::GameObject& o = world.create("Skins");
    o.addComponent<PlayerSkins>();
    // Registration has to come first, because invoke finds a handler only by its name.
    PlayerSkins::registerHandlers();
    store->setInt(keys::kMoney, 50);
    // Zero comes last, so the stored 15 must really be overwritten; a store default of 0 could not
    // pass for it.
    for (int skin : {3, 15, 0}) {
        ASSERT_TRUE(eng::Handlers::invoke("PlayerSkins.SetSkin" + std::to_string(skin), world));
        EXPECT_EQ(store->getInt(keys::kSkin), skin);
        EXPECT_EQ(store->getInt(keys::skinOwnedKey(skin)), 0);
    }
    EXPECT_EQ(store->getInt(keys::kMoney), 50);
    EXPECT_FALSE(eng::Handlers::has("PlayerSkins.SetSkin16"));
}

}  // namespace
}  // namespace hf::test
