#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../scenes/SceneFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/Png.hpp"

namespace content {
namespace {

// A whole one-player game as a player has it: the bot picks the sword on the start panel, fights
// the horde until it falls, and the game-over panel shows the score, the coins and the record;
// the next game's start panel shows the record, and the way out asks for the hub.
class ZombieGame : public test::GameScene {
  protected:
    ZombieGame() : GameScene(3) {}
    void SetUp() override {
        GameScene::SetUp();
        store->setInt(hf::keys::kLanguage, 1);
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }
    void TearDown() override {
        hf::setFightEndRoutine(hf::FightEndMode::Zombie, nullptr);
        GameScene::TearDown();
    }
    void click(const char* name) { ASSERT_TRUE(eng::clickButton(world, name)) << name; }
    bool shown(std::string_view name) const {
        const eng::GameObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
    std::string text(std::string_view panel, std::string_view label) const {
        const eng::GameObject* p = world.find(panel);
        std::vector<eng::Text*> texts;
        if (p) p->getComponentsInChildren(texts, true);
        for (eng::Text* t : texts)
            if (t->gameObject().name() == label) return t->text;
        return "?";
    }
    // What the screen shows now, as a PNG in the temporary folder; false when it could not be
    // drawn or read back at the reference size.
    bool screenshot(const std::string& name) {
        auto renderer = eng::Renderer::headless();
        if (!renderer) return false;
        renderer->attach(world);
        frame();
        const std::string png = (std::filesystem::temp_directory_path() / name).string();
        bool saved = renderer->saveScreenshot(png);
        world.setDrawer({});  // the renderer goes with this call
        if (!saved) return false;
        auto shot = hf::test::readPng(png);
        return shot && shot->width == 1280 && shot->height == 720 && shot->colours() > 1000;
    }
};

TEST_F(ZombieGame, TheBotPlaysToGameOverAndTheRecordGreetsTheNextGame) {
    store->setInt(hf::keys::kSword, 1);
    store->setInt(hf::keys::kMoney, 40);
    ASSERT_TRUE(world.loadSceneNow(hf::scenes::kZombie));
    seconds(0.5f);
    ASSERT_TRUE(shown("StartPanel"));
    EXPECT_EQ(text("StartPanel", "Record"), "Best: 0");
    click("Weapon4Button");
    click("CloseToStart1Button");
    seconds(4.2f);
    ASSERT_TRUE(hf::match().fightOf(hf::CountdownKind::Zombie));
    seconds(6);
    EXPECT_TRUE(screenshot("hf-zombie-fight.png"));
    for (int k = 0; k < 60 * 600 && !shown("PanelLose"); ++k) frame();
    ASSERT_TRUE(shown("PanelLose")) << "the bot still stands after ten minutes";

    const int kills = hf::match().zombie.CountAIDes;
    EXPECT_GT(kills, 0);
    EXPECT_EQ(text("PanelLose", "Score"), std::to_string(kills));
    EXPECT_EQ(text("PanelLose", "Coins"), "+" + std::to_string(kills * 100));
    EXPECT_EQ(text("PanelLose", "Record"), "New record!");
    EXPECT_EQ(store->getInt(hf::keys::kMoney), 40 + kills * 100);
    EXPECT_EQ(store->getInt(hf::keys::kInvScore), kills);
    EXPECT_TRUE(screenshot("hf-zombie-gameover.png"));

    click("RestartButton");
    frame();
    frame();
    ASSERT_TRUE(shown("StartPanel"));
    EXPECT_EQ(text("StartPanel", "Record"), "Best: " + std::to_string(kills));
    EXPECT_EQ(hf::match().zombie.CountAIDes, 0);

    // The hub comes with its own scene; until it is there the way out is refused and said so.
    eng::Log::clear();
    click("BackToMenuButton");
    frame();
    frame();
    if (world.hasScene(hf::scenes::kMenu)) {
        EXPECT_EQ(world.activeScene(), hf::scenes::kMenu);
    } else {
        EXPECT_EQ(world.activeScene(), hf::scenes::kZombie);
        EXPECT_TRUE(eng::Log::contains("Scene 'Menu' couldn't be loaded"));
    }
    EXPECT_EQ(store->getInt(hf::keys::kAdsCount), 2);
}

}  // namespace
}  // namespace content
