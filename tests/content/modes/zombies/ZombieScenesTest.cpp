/*
 * Loads the one-player and two-player zombie scenes and checks their set-up, whom the zombies
 * chase, whose health falls and how a killed zombie is replaced. A bot made in SetUp() survives
 * each load and plays the first fighter. Tests load a scene, look at it, run the count-in through
 * startGame() and then step frames until something happens or time is up. Expected counts come
 * from the shipped ZombieTable, so they follow the file when it is tuned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../scenes/SceneFixture.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/modes/zombies/ZombieTable.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/arena/Lasers.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"
#include "game/modes/zombies/ZombieGroan.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

// The two zombie scenes as the game registers them, with the shipped tuning.
class ZombieScene : public test::GameScene {
  protected:
    ZombieScene() : GameScene(21) {}
    void TearDown() override {
        // The routine is set through a free function and not in the world, so it is cleared here,
        // before the fixture goes, and can't reach into the next test.
        hf::setFightEndRoutine(hf::FightEndMode::Zombie, nullptr);
        GameScene::TearDown();
    }

    const ZombieTable table = ZombieTable::fromFile(ZombieTable::defaultFile());

    // The bot plays the (first) fighter, as `--bot` makes it.
    void SetUp() override {
        GameScene::SetUp();
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);
        bot.addComponent<hf::FightBot>();
    }

    // Searched afresh at each call, since a kill swaps one zombie object for another and an older
    // list would go stale.
    std::vector<hf::EnemyHealth*> zombies() const {
        return world.findComponents<hf::EnemyHealth>();
    }
    bool drawsBackdrop(std::string_view texture) const {
        for (auto* sprite : world.findComponents<eng::SpriteRenderer>())
            if (sprite->texture && sprite->texture->name() == texture) return true;
        return false;
    }
    // The start panel closed and the count-in run out.
    void startGame(const char* button, const bool& fight) {
        // `fight` is a reference so that the loop sees the match's flag change while frames run; a
        // copy would keep its value from before the click. The limit of 300 frames is 5 s, enough
        // for a count-in of about four.
        ASSERT_TRUE(eng::clickButton(world, button));
        for (int k = 0; k < 300 && !fight; ++k) frame();
        ASSERT_TRUE(fight);
    }
};

// Whatever the campaign's "2PMode" says, the one-player game has one fighter, which its zombies
// chase and whose health their blows take.
TEST_F(ZombieScene, ZombieModeIsTheGraveyardWithItsHordeAfterTheOnePlayerFighter) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "2PMode " << stored);
        store->setInt(hf::keys::k2PMode, stored);
        ASSERT_TRUE(world.loadSceneNow(hf::scenes::kZombie));
        frame();
        EXPECT_TRUE(drawsBackdrop("backdrop-graveyard"));
        // The props are counted by their hf::Lasers components, one for each entry in the table.
        EXPECT_EQ(int(world.findComponents<hf::Lasers>().size()),
                  int(table.onePlayer.props.size()));
        EXPECT_EQ(int(zombies().size()), table.onePlayer.zombiesOnField);
        for (auto* z : zombies()) {
            EXPECT_NE(z->gameObject().getComponent<hf::ZombieGroan>(), nullptr);
            EXPECT_EQ(z->gameObject().name(), "Enemy");
        }
        hf::PlayerHealth* player = world.findComponent<hf::PlayerHealth>();
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(hf::twoPlayerFight(world));
        startGame("CloseToStart1Button", hf::match().fightOf(hf::CountdownKind::Zombie));
        eng::GameObject* head = world.findWithTag(hf::tags::kPlayer);
        // Compared with the tagged head itself, so a zombie that chases nothing or some other
        // object fails.
        for (auto* z : zombies())
            EXPECT_EQ(z->gameObject().getComponent<hf::AI>()->player.get(), head);
        // Ends at the first lost health point; only a fight without a single hit runs the full
        // 1800 frames, which is 30 s.
        for (int k = 0; k < 60 * 30 && player->iHealth == 100; ++k) frame();
        EXPECT_LT(player->iHealth, 100) << "the bot's fighter meets the horde and is hurt";
    }
}

TEST_F(ZombieScene, AKillInTheRealSceneIsCountedAndReplacedAtOnce) {
    ASSERT_TRUE(world.loadSceneNow(hf::scenes::kZombie));
    startGame("CloseToStart1Button", hf::match().fightOf(hf::CountdownKind::Zombie));
    // Kept only to compare addresses after the kill, not to be used as an object.
    eng::GameObject* first = &zombies().front()->gameObject();
    // Health is set straight to zero, so no blow is needed: the scene has 0.1 s, some six frames,
    // to notice the death, count it and bring in the replacement.
    zombies().front()->Health = 0;
    seconds(0.1f);
    EXPECT_EQ(hf::match().zombie.CountAIDes, 1);
    ASSERT_EQ(int(zombies().size()), table.onePlayer.zombiesOnField);
    EXPECT_NE(&zombies().front()->gameObject(), first);
    EXPECT_GT(zombies().front()->Health, 0);
}

// Two fighters on a keyboard half each; the zombies go for both, and their blows reach the
// fighters' health, also when the campaign was last played by one. The bot plays fighter one.
TEST_F(ZombieScene, TwoPlayerZombiesChaseBothFightersAndEachFighterHasItsOwnKeys) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "2PMode " << stored);
        store->setInt(hf::keys::k2PMode, stored);
        ASSERT_TRUE(world.loadSceneNow(hf::scenes::kTwoPlayerZombie));
        frame();
        EXPECT_TRUE(drawsBackdrop("backdrop-graveyard"));
        EXPECT_EQ(int(zombies().size()), table.twoPlayers.zombiesOnField);
        hf::P1* one = world.findComponent<hf::P1>();
        hf::P2* two = world.findComponent<hf::P2>();
        ASSERT_TRUE(one && two);
        EXPECT_TRUE(one->splitKeys && two->splitKeys);
        EXPECT_TRUE(hf::twoPlayerFight(world));
        startGame("CloseToStartButton", hf::match().fightOf(hf::CountdownKind::Zombie2P));
        for (auto* z : zombies()) {
            // Either head will do, as the choice between the two fighters is left to the zombie.
            eng::GameObject* target = z->gameObject().getComponent<hf::AI>()->player.get();
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(target == one->_head.get() || target == two->_head.get());
        }

        hf::FightBot* bot = world.findComponent<hf::FightBot>();
        // The bot would steer fighter one during the key check, so it is switched off first and
        // its axes cleared after that; the other way round it could set them again.
        bot->setEnabled(false);
        input.clearScriptAxes();
        eng::Vec2 oneAt = one->_head->position(), twoAt = two->_head->position();
        input.setScriptAxis("SplitHorizontal2", 1);
        seconds(0.5f);
        // Released before the bot returns, so that fighter two doesn't go on walking.
        input.clearScriptAxes();
        bot->setEnabled(true);
        EXPECT_GT(two->_head->position().x - twoAt.x, 1) << "the arrows' half moves fighter two";
        // Fighter one may still sway a little on its own, hence a limit of 0.5 and not zero.
        EXPECT_LT(std::abs(one->_head->position().x - oneAt.x), 0.5f) << "and not fighter one";

        // Fighter two keeps close to fighter one, as its player would: zombies that pause
        // beside a fighter standing still behind a prop may otherwise wait there for good.
        for (int k = 0; k < 60 * 30 && hf::match().p1Health == 100 && hf::match().p2Health == 100;
             ++k) {
            eng::Vec2 toOne = one->_head->position() - two->_head->position();
            // Full push when far away and less when near: 3 units to the right gives 1, 0.4 gives
            // 0.4, and 2 to the left gives -1.
            input.setScriptAxis("SplitHorizontal2", std::clamp(toOne.x, -1.0f, 1.0f));
            frame();
        }
        // The last direction would otherwise stay held into the next pass.
        input.clearScriptAxes();
        EXPECT_TRUE(hf::match().p1Health < 100 || hf::match().p2Health < 100);
    }
}

}  // namespace
}  // namespace content
