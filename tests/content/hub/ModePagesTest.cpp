// The hub's one- and two-player pages: the records and side modes, the skin chooser and the modes
// for two, each leading through the scene fader.
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/modes/P2Menu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace content::test {
namespace {

namespace keys = hf::keys;

// Opens one page of the hub for a player whose first run is over and who already had today's
// bonus, so that no overlay is due over the page. The base SetUp() runs first because the keys are
// written into the store it provides.
class ModePages : public Hub {
  protected:
    void SetUp() override {
        Hub::SetUp();
        store->setInt(keys::kFCoin, 1);
        store->setInt(keys::kTheDay, kToday.day);
        store->setInt(keys::kTheDate, kToday.number());
        store->setInt(keys::kDay, 2);
    }
    // Anything the page reads from the store has to be written before this call. The frame after
    // the handler gives the page time to fill its texts and set its buttons.
    void open(const char* handler) {
        openHub();
        frame();
        ASSERT_TRUE(eng::Handlers::invoke(std::string("MainMenuController.") + handler, world));
        frame();
    }
    std::string textOf(std::string_view object, std::string_view child = "Value") const {
        return world.find(object)->findChild(child)->getComponent<eng::Text>()->text;
    }
    // Reports whether the button accepts a press, not whether it is visible. A name without a
    // button would be dereferenced as null, so pass only names known to be in the scene.
    bool pressable(std::string_view name) const {
        auto* button = world.find(name)->getComponent<eng::Button>();
        return button->interactable;
    }
};

TEST_F(ModePages, TheOnePlayerPageShowsTheRecordsAndOffersTheModesThisBuildHas) {
    store->setInt(keys::kInvScore, 12);
    store->setInt(keys::kDeffTimeMin, 3);
    store->setInt(keys::kDeffTimeSec, 7);
    // The ten keys belong to chapter two and none to chapter one, yet the record below is 20, so
    // it is not simply the number of levels with a star.
    for (int level = 1; level <= 10; ++level) store->setInt(keys::starKey(2, level), 1);
    open("OpenMenu1P");
    EXPECT_TRUE(shown("PanelMenu1P"));
    EXPECT_EQ(textOf("ZombieRecord"), "12");
    EXPECT_EQ(textOf("DefenceRecord"), "3m 7s");
    // Nothing was stored for this record, and it has to read "0" instead of staying blank.
    EXPECT_EQ(textOf("GoldRecord"), "0");
    EXPECT_EQ(textOf("CampaignRecord"), "20") << "ten levels of chapter two";
    // The expectation follows hasScene(), so the test holds whether or not a mode is part of the
    // build: with its scene the button can be pressed and has no "Soon" label, without it the
    // reverse.
    for (auto [button, scene] : {std::pair{"DefenceButton", "DeffenceMode"},
                                 {"ZombieButton", "ZombieMode"},
                                 {"GoldButton", "GMMode"}}) {
        SCOPED_TRACE(button);
        bool built = world.hasScene(scene);
        EXPECT_EQ(pressable(button), built);
        EXPECT_EQ(world.find(button)->findChild("Soon") != nullptr, !built);
    }
    ASSERT_TRUE(click("CampaignButton"));
    EXPECT_TRUE(shown("PanelLVL"));
}

// Skin 2 is made owned before the page opens and skin 0 by opening it, which leaves skin 1 locked
// between them. Two steps up for the second player therefore pass through a refused choice to an
// allowed one.
TEST_F(ModePages, TheTwoPlayerPageStoresAnOwnedPairAndThenOffersTheModesForTwo) {
    store->setInt(keys::skinOwnedKey(2), 1);
    open("OpenMenu2P");
    EXPECT_EQ(stored("Skin0"), 1) << "opening the chooser makes the default skin owned";
    EXPECT_FALSE(shown("ModeChoice"));
    ASSERT_TRUE(click("P2UpButton"));
    EXPECT_TRUE(shown("LuckP2"));
    EXPECT_TRUE(shown("LuckBTN"));
    ASSERT_TRUE(click("StartGameButton"));
    frame();
    EXPECT_TRUE(shown("P2Menu")) << "a locked skin is refused";
    ASSERT_TRUE(click("P2UpButton"));
    EXPECT_FALSE(shown("LuckBTN"));
    ASSERT_TRUE(click("StartGameButton"));
    frame();
    // The first player's choice was not touched, so the stored pair is 0 and 2.
    EXPECT_EQ(stored(keys::kP1), 0);
    EXPECT_EQ(stored(keys::kP2), 2);
    EXPECT_FALSE(shown("P2Menu"));
    EXPECT_TRUE(shown("ModeChoice"));

    ASSERT_TRUE(click("DuelButton"));
    EXPECT_EQ(hf::match().transition.loadScene, "2PMode");
    EXPECT_TRUE(hf::match().transition.startTimer);
    // Clears the request to the fader, so that the next check cannot pass on what the duel button
    // left there.
    hf::match().transition = {"", false};
    // Set to 0 first, so that the 1 checked below can come only from the click.
    store->setInt(keys::k2PMode, 0);
    ASSERT_TRUE(click("CampaignForTwoButton"));
    EXPECT_EQ(stored(keys::k2PMode), 1) << "the campaign for two";
    EXPECT_EQ(hf::match().transition.loadScene, "LevelSelect");
    hf::match().transition = {"", false};
    EXPECT_EQ(pressable("ZombiesButton"), world.hasScene("2PModeZombie"));

    ASSERT_TRUE(click("ChangeFightersButton"));
    frame();
    EXPECT_TRUE(shown("P2Menu"));
    EXPECT_FALSE(shown("ModeChoice"));
}

// The chooser's back control did nothing; it leads back to the play page.
TEST_F(ModePages, TheChoosersBackControlReturnsToThePlayPage) {
    open("OpenMenu2P");
    ASSERT_TRUE(click("BackMenuButton"));
    frame();
    EXPECT_TRUE(shown("PlayMenu"));
    EXPECT_FALSE(shown("PanelMenu2P"));
}

}  // namespace
}  // namespace content::test
