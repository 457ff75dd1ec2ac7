/*
 * Checks the one-line descriptions of boosters and weapons, first as text and then as the level's
 * info panel shows them. The first test has each line written into a fresh label in every language
 * and looks for unfilled placeholders and for the expected numbers. The second loads level 1 with
 * a few goods owned and follows the panel's tip line as controls are hovered and left. Language
 * and owned goods are put into the store before the text is made or the scene loaded.
 */
#include "content/levels/GoodsLines.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/Content.hpp"
#include "content/fighters/weapons/Weapons.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/GoodsTip.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/GameWorld.hpp"

namespace content {
namespace {

namespace keys = hf::keys;

class GoodsLines : public ::testing::Test, public hf::test::GameWorld {
  protected:
    GoodsLines() : GameWorld({.seed = 3}) {}
    void SetUp() override { registerAll(world); }
    // A booster's or a weapon's line in one language, as a label would show it.
    std::string line(bool booster, size_t k, int language) {
        // The language must be stored before the describe call, which gets only the label and the
        // index. Each call makes a new label, so no text is left over from the line before.
        store->setInt(keys::kLanguage, language);
        eng::Text& t = world.create("Line").addComponent<eng::Text>();
        booster ? describeBooster(t, k) : describeWeapon(t, k);
        return t.text;
    }
};

// Every line is filled in, in all five languages, and carries the numbers the game plays by.
TEST_F(GoodsLines, EveryBoosterAndWeaponSaysWhatItDoesWithTheGamesOwnNumbers) {
    // One row for each booster, in the order of kBoosterKeys. Each number in a row must appear in
    // the line: the third booster's needs both "10" and "3". An empty row means there is no number
    // to look for. A new booster needs its row here.
    const std::vector<std::vector<std::string>> boosterNumbers = {
        {"5"}, {}, {"10", "3"}, {"50", "100"}, {"30"}, {}, {"50"}};
    // Has to stop the test on a mismatch, as the loop below indexes both lists with the same k.
    ASSERT_EQ(boosterNumbers.size(), keys::kBoosterKeys.size());
    for (int language = 0; language < hf::kLanguageCount; ++language) {
        for (size_t k = 0; k < keys::kBoosterKeys.size(); ++k) {
            SCOPED_TRACE(std::string(keys::kBoosterKeys[k]) + " / " + std::to_string(language));
            const std::string said = line(true, k, language);
            EXPECT_FALSE(said.empty());
            // A brace left in the text means a placeholder was not filled in.
            EXPECT_EQ(said.find('{'), std::string::npos) << said;
            for (const std::string& n : boosterNumbers[k])
                EXPECT_NE(said.find(n), std::string::npos) << said;
        }
        for (size_t k = 0; k < keys::kWeaponSlots.size(); ++k) {
            SCOPED_TRACE(std::string(keys::kWeaponSlots[k]) + " / " + std::to_string(language));
            const WeaponFacts facts = weaponFacts(k);
            const std::string said = line(false, k, language);
            EXPECT_GT(facts.damage, 0);
            EXPECT_EQ(said.find('{'), std::string::npos) << said;
            EXPECT_NE(said.find(std::to_string(facts.damage)), std::string::npos) << said;
            // A weapon with no time between shots has no pause to state, so it skips this check.
            if (facts.secondsBetweenShots > 0) {
                // Language 1 writes a decimal point, the others a comma. Only the "1." or "1," is
                // looked for, so a weapon with a pause has to wait between one and two seconds;
                // the bow's 1.1 fits.
                const char mark = language == 1 ? '.' : ',';
                const std::string pause = std::string("1") + mark;
                EXPECT_NE(said.find(pause), std::string::npos) << said;
            }
        }
    }
    EXPECT_EQ(weaponFacts(4).secondsBetweenShots, 1.1f) << "the bow";
    EXPECT_EQ(weaponFacts(99).damage, 0) << "no such slot";
}

// On a level's info panel the owned goods are small controls: pointing at one, or holding it,
// puts its line on the panel; holding a weapon chooses nothing.
TEST_F(GoodsLines, TheInfoPanelSaysWhatTheGoodUnderThePointerDoes) {
    store->setInt(keys::kLanguage, 1);
    store->setInt(keys::kShield, 2);
    // Index 3 belongs to Weapon4Button below: the slots count from 0, the buttons from 1.
    store->setInt(std::string(keys::kWeaponSlots[3]), 1);  // the sword
    store->setInt(keys::kDShow, 1);                        // straight to the info panel
    ASSERT_TRUE(world.loadSceneNow("LVL_1"));
    frames(2);
    auto* tip = world.findComponent<hf::GoodsTip>();
    ASSERT_NE(tip, nullptr);
    ASSERT_FALSE(tip->tips.empty());
    const std::string resting = tip->line->text;
    EXPECT_EQ(resting, hf::tr("panel.info.goods_tip", store.get()));
    // The first tip is taken to be the shield's, which its line about 5 seconds confirms.
    eng::Button* shield = tip->tips[0].control.get();
    eng::Button* sword = world.find("Weapon4Button")->getComponent<eng::Button>();
    // Hover is set by hand, and a frame must pass before the tip line follows it, both on entering
    // and on leaving.
    shield->setHovered(true);
    frames(1);
    EXPECT_EQ(tip->line->text, "No damage for 5 seconds");
    shield->setHovered(false);
    frames(1);
    EXPECT_EQ(tip->line->text, resting);
    EXPECT_GT(sword->longPressSeconds, 0) << "a held weapon explains, it is not chosen";
    sword->setHovered(true);
    frames(1);
    EXPECT_EQ(tip->line->text, "12 damage a hit");
}

}  // namespace
}  // namespace content
