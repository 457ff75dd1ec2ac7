/*
 * Opens the two menu pages in a scene cut down to what they touch. Each fixture registers a "Menu"
 * scene whose builder creates the page component, fills in its references and keeps plain pointers
 * for the test, then loads it at once. Records and owned skins go into the store before open(),
 * since texts, locks and tints are checked straight after loading. The tests then call the button
 * methods directly and read back what changed on the page, in the store or in the match's
 * transition.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/DuelFighter.hpp"
#include "game/modes/P1Menu.hpp"
#include "game/modes/P2Menu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace hf {
namespace {

// --- The one-player page.

class OnePlayerPage : public ::testing::Test, public test::GameWorld {
  protected:
    // Null until the scene builder runs; after another open() it points at the page built last.
    P1Menu* page = nullptr;

    // Hands the page over through the member, because ASSERT_TRUE needs a function that returns
    // void. Each call registers and loads "Menu" again, so a test can reopen it with another
    // store.
    void open() {
        world.registerScene("Menu", [this](eng::World& w) {
            eng::GameObject& o = w.create("PanelMenu1P");
            auto text = [&](const char* name) {
                return &w.create(name, &o).addComponent<eng::Text>();
            };
            eng::Text* zombies = text("countZombieScore");
            eng::Text* time = text("BestTimeText");
            eng::Text* gold = text("GoldMinedText");
            eng::Text* share = text("PercentPassedText");
            page = &o.addComponent<P1Menu>();
            page->countZombieScore = zombies;
            page->BestTimeText = time;
            page->GoldMinedText = gold;
            page->PercentPassedText = share;
        });
        ASSERT_TRUE(world.loadSceneNow("Menu"));
    }
    std::string shown(const eng::Ref<eng::Text>& t) const { return t->text; }
    // Gives the first n levels a star count, ten levels to a set, with both key numbers starting
    // at 1. For k = 24 the key is set 3, level 5 with 1 star; for k = 49 it is set 5, level 10.
    // The stars cycle through 1, 2 and 3 and are never 0, so each level written counts as won.
    void winLevels(int n) {
        for (int k = 0; k < n; ++k) store->setInt(keys::starKey(1 + k / 10, 1 + k % 10), 1 + k % 3);
    }
};

TEST_F(OnePlayerPage, AFreshInstallShowsZeroEverywhere) {
    open();
    EXPECT_EQ(shown(page->countZombieScore), "0");
    EXPECT_EQ(shown(page->BestTimeText), "0m 0s");
    EXPECT_EQ(shown(page->GoldMinedText), "0");
    EXPECT_EQ(shown(page->PercentPassedText), "0");
}

TEST_F(OnePlayerPage, ShowsTheStoredRecords) {
    store->setInt(keys::kInvScore, 37);
    store->setInt(keys::kDeffTimeMin, 2);
    store->setInt(keys::kDeffTimeSec, 15);
    store->setInt(keys::kAllGoldMined, 4200);
    open();
    EXPECT_EQ(shown(page->countZombieScore), "37");
    EXPECT_EQ(shown(page->BestTimeText), "2m 15s");
    EXPECT_EQ(shown(page->GoldMinedText), "4200");
}

TEST_F(OnePlayerPage, TheShareCountsTheLevelsWonFromTheStarKeys) {
    // Fifty levels at two percent each: 49 won must read 98, and only the full 50 gives 100.
    const std::pair<int, const char*> rows[] = {{1, "2"}, {25, "50"}, {49, "98"}, {50, "100"}};
    for (auto [won, share] : rows) {
        SCOPED_TRACE(won);
        store = eng::ProgressStore::inMemory();
        world.setStore(store.get());
        // The shared level-passed count says nothing of which set was won.
        store->setInt(keys::kCountPassedLVL, 10);
        winLevels(won);
        open();
        EXPECT_EQ(shown(page->PercentPassedText), share);
    }
    for (int won = 0; won <= 50; ++won)
        EXPECT_EQ(P1Menu::percentPassed(won), won * 2) << "single precision never falls short";
}

TEST_F(OnePlayerPage, AModeEntryAsksTheFaderForItsSceneWhenTheBuildHasIt) {
    world.registerScene("DeffenceMode", [](eng::World& w) { w.create("Arena"); });
    open();
    match().transition.loadScene = "LVL_1";
    page->DefenceMode();
    EXPECT_EQ(match().transition.loadScene, "DeffenceMode");
    EXPECT_TRUE(match().transition.startTimer);

    // DefenceMode() left startTimer true, so without this reset the check for false would fail
    // even when both entries below are refused.
    match().transition = {"LVL_1", false};
    eng::Log::takeSinceMark();
    page->ZombieMode();
    page->GoldMinedMode();
    EXPECT_EQ(match().transition.loadScene, "LVL_1") << "no fade into a scene that is not there";
    EXPECT_FALSE(match().transition.startTimer);
    EXPECT_TRUE(eng::Log::contains("no scene 'ZombieMode'"));
    EXPECT_TRUE(eng::Log::contains("no scene 'GMMode'"));
}

// --- The two-player chooser.

class SkinChooser : public ::testing::Test, public test::GameWorld {
  protected:
    P2Menu* chooser = nullptr;
    eng::Image *preview1 = nullptr, *preview2 = nullptr;

    void open() {
        world.registerScene("Menu", [this](eng::World& w) {
            eng::GameObject& o = w.create("P2Menu");
            chooser = &o.addComponent<P2Menu>();
            for (int s = 0; s <= P2Menu::kLastSkin; ++s)
                chooser->_Player1Skins.push_back(
                    eng::Texture::make("skin" + std::to_string(s), 2, 2));
            preview1 = &w.create("Player1SkinMain", &o).addComponent<eng::Image>();
            preview2 = &w.create("Player2SkinMain", &o).addComponent<eng::Image>();
            chooser->Player1SkinMain = preview1;
            chooser->Player2SkinMain = preview2;
            chooser->LuckP1 = &w.create("LuckP1", &o);
            chooser->LuckP2 = &w.create("LuckP2", &o);
            chooser->LuckBTN = &w.create("LuckBTN", &o);
        });
        ASSERT_TRUE(world.loadSceneNow("Menu"));
    }
    void own(int skin) { store->setInt(keys::skinOwnedKey(skin), 1); }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }
    std::string previewName(const eng::Image* preview) const { return preview->texture->name(); }
};

TEST_F(SkinChooser, OpeningWithTheDefaultSkinWornMakesItOwned) {
    open();
    EXPECT_EQ(store->getInt("Skin0"), 1);
    EXPECT_FALSE(shown(chooser->LuckP1));
    EXPECT_FALSE(shown(chooser->LuckBTN));
    EXPECT_EQ(previewName(preview1), "skin0");
    EXPECT_EQ(preview1->color, DuelFighter::kGreen) << "the default skin as side one fights in it";
    EXPECT_EQ(preview2->color, DuelFighter::kRed);

    // A second store without ownership keys, so what the first open() wrote cannot carry over.
    // Player one still starts on skin 0, which is not owned here, hence the lock expected below.
    store = eng::ProgressStore::inMemory();
    world.setStore(store.get());
    store->setInt(keys::kSkin, 4);  // a shop skin worn: nothing is written
    open();
    EXPECT_EQ(store->getInt("Skin0"), 0);
    EXPECT_TRUE(shown(chooser->LuckP1));
}

TEST_F(SkinChooser, SteppingWrapsAtZeroAndTen) {
    open();
    chooser->P1DOWN();
    EXPECT_EQ(chooser->P1skin, 10);
    EXPECT_EQ(previewName(preview1), "skin10");
    EXPECT_EQ(preview1->color, eng::Color::white());
    chooser->P1UP();
    EXPECT_EQ(chooser->P1skin, 0);
    // Ten steps from 0 reach 10 without wrapping; the eleventh goes round to 0.
    for (int k = 0; k < 10; ++k) chooser->P2UP();
    EXPECT_EQ(chooser->P2skin, 10);
    chooser->P2UP();
    EXPECT_EQ(chooser->P2skin, 0);
    chooser->P2DOWN();
    EXPECT_EQ(previewName(preview2), "skin10");
    EXPECT_EQ(previewName(preview1), "skin0") << "each player has a preview of its own";
}

// Which locks show for a pair of choices, and what the start control does with it.
TEST_F(SkinChooser, StartStoresOnlyAnOwnedPairAndTheLocksSayWhy) {
    // p1 and p2 are skin numbers and also the steps up from 0 that reach them, so they must stay
    // within 0 to 10 or the choice wraps away from the row.
    struct Row {
        int p1, p2;
        bool lock1, lock2, startLocked, started;
    };
    // Skin 0 is owned because opening with the default skin worn writes its key, and the loop
    // grants skin 3; 5 and 6 have no key. In the row 5 and 3, player two's last step lands on an
    // owned skin while player one's is still locked, so the start lock has to weigh both choices,
    // not just the one changed last.
    const Row rows[] = {
        {0, 3, false, false, false, true},  // both owned
        {0, 5, false, true, true, false},   // player two's is locked
        {5, 3, true, false, true, false},   // player one's, refreshed before player two's
        {5, 6, true, true, true, false},
        {3, 3, false, false, false, true},  // the same skin for both is fine
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.p1) + " and " + std::to_string(r.p2));
        store = eng::ProgressStore::inMemory();
        world.setStore(store.get());
        own(3);
        // No row chooses skin 9, so reading 9 afterwards proves that a refused start wrote neither
        // choice.
        store->setInt(keys::kP1, 9);
        store->setInt(keys::kP2, 9);
        open();
        for (int k = 0; k < r.p1; ++k) chooser->P1UP();
        for (int k = 0; k < r.p2; ++k) chooser->P2UP();
        EXPECT_EQ(shown(chooser->LuckP1), r.lock1);
        EXPECT_EQ(shown(chooser->LuckP2), r.lock2);
        EXPECT_EQ(shown(chooser->LuckBTN), r.startLocked);
        chooser->StartGame();
        EXPECT_EQ(chooser->gameObject().activeSelf(), !r.started);
        EXPECT_EQ(store->getInt(keys::kP1), r.started ? r.p1 : 9);
        EXPECT_EQ(store->getInt(keys::kP2), r.started ? r.p2 : 9);
    }
}

}  // namespace
}  // namespace hf
