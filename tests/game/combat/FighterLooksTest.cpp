/*
 * Checks how a fighter's look follows from the stored settings, the active scene and the online
 * side. Each row builds a new world, stores its settings, creates fighters and inspects tints or
 * the shield without running a frame. The settings must therefore be in place before a fighter is
 * built or its script switched on.
 */
#include <gtest/gtest.h>

#include <string>

#include "FighterFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::fighter_test {
namespace {

using content::FighterRig;
using content::Limb;
using eng::Color;

// White multiplies a sprite by one, so it leaves the picture's own colours.
constexpr Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kOwn = Color::white();

// Every limb of the ten-part array wears `c`; the upper body keeps its own colours.
void expectTint(const FighterRig& rig, Color c, const char* side) {
    for (eng::GameObject* limb : rig.limbs) {
        Color want = limb == rig[Limb::BodyUp] ? kOwn : c;
        EXPECT_EQ(limb->getComponent<eng::SpriteRenderer>()->color, want)
            << side << " " << limb->name();
    }
}

TEST(FighterLooks, TheDefaultSkinIsTintedBySide) {
    struct Case {
        const char* what;
        std::string_view scene;
        int p1, p2, skin, opponent, playerCount;
        Color one, two;
    };
    // Some rows store values that must not matter: the duel's first row sets skin and opponent to
    // 5 yet both fighters are tinted, and online the two 4s are ignored. The side with the player
    // is green, so playerCount 1 swaps the colours.
    const Case cases[] = {
        {"duel, default against default", scenes::kTwoPlayerDuel, 0, 0, 5, 5, 0, kGreen, kRed},
        {"duel, fighter one in skin 3", scenes::kTwoPlayerDuel, 3, 0, 0, 0, 0, kOwn, kRed},
        {"online, player on side one", scenes::kMultiplayer, 4, 4, 0, 0, 0, kGreen, kRed},
        {"online, player on side two", scenes::kMultiplayer, 4, 4, 0, 0, 1, kRed, kGreen},
        {"online, opponent in skin 7", scenes::kMultiplayer, 0, 0, 0, 7, 0, kGreen, kOwn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FighterWorld w;
        w.enterScene(c.scene);
        w.store->setInt(keys::kP1, c.p1);
        w.store->setInt(keys::kP2, c.p2);
        w.store->setInt(keys::kSkin, c.skin);
        w.store->setInt(keys::kOPCount, c.opponent);
        match().online.PlayerCount = c.playerCount;
        FighterRig one = w.duelFighter(1, {-3, 1});
        FighterRig two = w.duelFighter(2, {3, 1});
        expectTint(one, c.one, "fighter one");
        expectTint(two, c.two, "fighter two");
    }
}

TEST(FighterLooks, TheShieldShowsOnlyInACampaignLevelPlayedByTwo) {
    struct Case {
        int twoPlayers;
        std::string_view scene;
        bool shownBefore, shownAfter;
    };
    // With two players the scene decides; with one, kMultiplayer still hides the shield while
    // LVL_12 keeps whatever state it had.
    const Case cases[] = {
        {1, "LVL_12", false, true},
        {1, scenes::kTwoPlayerDuel, true, false},
        {1, scenes::kTwoPlayerZombie, true, false},
        {1, scenes::kMultiplayer, true, false},
        {0, scenes::kMultiplayer, true, false},
        {0, "LVL_12", true, true},  // left alone
        {0, "LVL_12", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " 2PMode " + std::to_string(c.twoPlayers) +
                     (c.shownBefore ? " shown" : " hidden"));
        FighterWorld w;
        w.enterScene(c.scene);
        w.store->setInt(keys::k2PMode, c.twoPlayers);
        // Built by hand because duelFighter switches the script on at once, leaving no moment to
        // set the shield's earlier state.
        content::FighterDef def;
        def.name = "P1";
        def.headName = std::string(names::kP1Head);
        FighterRig rig = content::buildFighter(w.world, def);
        EXPECT_FALSE(rig.shield->activeSelf()) << "the template hides it";
        // Starting from a chosen state tells a shield that was changed from one that was left
        // alone.
        rig.shield->setActive(c.shownBefore);
        rig.root->getComponent<move>()->setEnabled(false);
        auto& script = *rig.root->getComponent<P1>();
        script.setEnabled(true);
        EXPECT_EQ(rig.shield->activeSelf(), c.shownAfter);
        EXPECT_EQ(script.s.get(), rig.shield);
        EXPECT_TRUE(rig.shield->compareTag(tags::kShield));
    }
}

}  // namespace
}  // namespace hf::fighter_test
