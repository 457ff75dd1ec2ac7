#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "SceneFixture.hpp"
#include "content/Content.hpp"
#include "content/effects/Effects.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/scenes/SandboxFightEnd.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/combat/DamagedImg.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightBot.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/frontend/Translations.hpp"
#include "game/modes/CountDownBase.hpp"
#include "game/modes/online/MPCountDown.hpp"
#include "game/modes/online/MPModeUI.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

using Outcome = SandboxFightEnd::Outcome;

class FightScene : public test::GameScene {
  protected:
    FightScene() : GameScene(11) {}

    // Runs until `done` or the time is up; false when it never came.
    template <class Done>
    bool runUntil(float limitSeconds, Done done) {
        for (int i = 0; i < int(limitSeconds * 60) && !done(); ++i) frame();
        return done();
    }
    void addBot() {
        eng::GameObject& bot = world.create("Bot");
        bot.setSurviveLoads(true);  // as the program makes it
        bot.addComponent<hf::FightBot>();
    }
    SandboxFightEnd& fightEnd() { return *world.findComponent<SandboxFightEnd>(); }
    eng::GameObject& enemy() {
        return *world.findComponent<hf::EnemyHealth>()->gameObject().root();
    }
    eng::GameObject& player() { return world.findComponent<hf::PlayerHealth>()->gameObject(); }

    // Every hinge of the fighter off but the upper body's, which holds the torso together.
    static bool dismantled(eng::GameObject& fighter) {
        FighterRig rig = fighterRigOf(fighter);
        for (size_t k = 0; k < kLimbCount; ++k)
            if (rig.limbs[k]->getComponent<eng::HingeJoint>()->isJoined() !=
                (Limb(k) == Limb::BodyUp))
                return false;
        return true;
    }
    // The fill of a screen health bar, as buildHealthBar makes it.
    float barFill(std::string_view bar) const {
        const eng::GameObject* frame = world.find(bar);
        const eng::GameObject* fill = frame ? frame->findChild("Fill") : nullptr;
        const auto* image = fill ? fill->getComponent<eng::Image>() : nullptr;
        return image ? image->fillAmount : -1;
    }
    bool visible(std::string_view name) const {
        const eng::GameObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(FightScene, TheSandboxEnemyWearsThePlayersSkinAndTheHitsAreWired) {
    store->setInt(hf::keys::kSkin, 5);
    world.loadSceneNow("FighterSandbox");
    EXPECT_EQ(enemy().name(), "Enemy5(Clone)");
    EXPECT_EQ(player().name(), "Player");
    EXPECT_NE(world.find(std::string(effects::kKickSound) + "(Clone)"), nullptr);
    for (auto* img : world.findComponents<hf::DamagedImg>())
        EXPECT_EQ(img->blood, effects::kBlood) << img->gameObject().name();
    EXPECT_EQ(world.findComponents<hf::DamagedImg>().size(), 2u * kLimbCount);
    EXPECT_TRUE(hf::hasFightEndRoutine(hf::FightEndMode::Campaign));
    world.loadSceneNow("Multiplayer");
    EXPECT_FALSE(hf::hasFightEndRoutine(hf::FightEndMode::Campaign))
        << "the routine leaves with the scene it reaches into";
}

// The bot reaches the enemy during the count-in, but nothing counts until the fight opens; then
// one of the two is taken apart, its panel shows, and time stops a moment later.
TEST_F(FightScene, TheBotFightsTheSandboxEnemyToADeath) {
    addBot();
    world.loadSceneNow("FighterSandbox");
    ASSERT_TRUE(eng::clickButton(world, "StartButton"));
    seconds(3.9f);
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Campaign));
    EXPECT_EQ(player().getComponent<hf::PlayerHealth>()->iHealth, 100);
    EXPECT_EQ(enemy().getComponent<hf::EnemyHealth>()->Health, 100);

    ASSERT_TRUE(runUntil(95, [&] { return fightEnd().outcome() != Outcome::None; }))
        << "a death within 90 s of fighting";
    seconds(0.1f);  // the dead one comes apart on the next physics step
    bool won = fightEnd().outcome() == Outcome::Won;
    EXPECT_TRUE(dismantled(won ? enemy() : player()));
    EXPECT_FALSE(dismantled(won ? player() : enemy()));
    EXPECT_TRUE(visible(won ? "WinPanel" : "LosePanel"));
    EXPECT_FALSE(visible(won ? "LosePanel" : "WinPanel"));
    EXPECT_EQ(world.time().timeScale, 1) << "the fall is shown first";
    seconds(SandboxFightEnd::kFreezeAfter);
    EXPECT_EQ(world.time().timeScale, 0);
    int health = player().getComponent<hf::PlayerHealth>()->iHealth;
    EXPECT_FLOAT_EQ(barFill("PlayerHealthBar"), std::clamp(float(health) / 100, 0.0f, 1.0f));
}

TEST_F(FightScene, ThePlayersDeathShowsTheKnockOutOnce) {
    world.loadSceneNow("FighterSandbox");
    ASSERT_TRUE(eng::clickButton(world, "StartButton"));
    seconds(4.2f);
    ASSERT_TRUE(hf::match().fightOf(hf::CountdownKind::Campaign));
    player().getComponent<hf::PlayerHealth>()->iHealth = 0;
    seconds(0.1f);
    EXPECT_EQ(fightEnd().outcome(), Outcome::Lost);
    EXPECT_TRUE(dismantled(player()));
    EXPECT_TRUE(visible("LosePanel"));
    // The routine runs on every step while the player lies dead; killing the enemy now changes
    // nothing.
    enemy().getComponent<hf::EnemyHealth>()->Health = 0;
    seconds(SandboxFightEnd::kFreezeAfter);
    EXPECT_EQ(fightEnd().outcome(), Outcome::Lost);
    EXPECT_FALSE(visible("WinPanel"));
    EXPECT_EQ(world.time().timeScale, 0);
}

TEST_F(FightScene, TheDuelDealsDamageAfterTheCountInAndNotBefore) {
    world.loadSceneNow("Multiplayer");
    EXPECT_NE(world.find(std::string(effects::kKickSound) + "(Clone)"), nullptr);
    for (auto* img : world.findComponents<hf::DamagedImg>())
        EXPECT_EQ(img->HeadKick, effects::kHeadKick) << img->gameObject().name();
    seconds(5);
    ASSERT_TRUE(pressReadyOnline());
    seconds(3.9f);
    EXPECT_FALSE(hf::match().fightOf(hf::CountdownKind::Online));
    EXPECT_EQ(hf::match().p1Health, 100);
    EXPECT_EQ(hf::match().p2Health, 100);
    // The computer side closes in as soon as the fight opens, and the player leans into it (an
    // idle player may leave the computer pausing just out of reach).
    bool playerIsP1 = hf::match().online.PlayerCount == 0;
    input.setScriptAxis("Horizontal", playerIsP1 ? 1.0f : -1.0f);
    ASSERT_TRUE(runUntil(20, [] { return hf::match().p1Health < 100; }));
    input.clearScriptAxes();
    EXPECT_LE(std::abs(hf::match().p1Health - hf::match().p2Health), 2)
        << "each contact costs both sides 2";
    seconds(0.1f);
    EXPECT_FLOAT_EQ(barFill("P1HealthBar"), float(hf::match().p1Health) / 100);
    EXPECT_FLOAT_EQ(barFill("P2HealthBar"), float(hf::match().p2Health) / 100);
}

TEST_F(FightScene, TheBotsDuelEndsWithTheWinnerNamed) {
    addBot();
    world.loadSceneNow("Multiplayer");
    ASSERT_TRUE(pressReadyOnline());
    ASSERT_TRUE(
        runUntil(95, [] { return hf::match().p1Health <= 0 || hf::match().p2Health <= 0; }));
    seconds(0.1f);
    bool p1Won = hf::match().p1Health > 0;
    EXPECT_GT(p1Won ? hf::match().p1Health : hf::match().p2Health, 0) << "only one side falls";
    eng::GameObject& loser = *world.find(p1Won ? "P2" : "P1");
    const hf::DuelFighter* side =
        p1Won ? static_cast<const hf::DuelFighter*>(loser.getComponent<hf::P2>())
              : loser.getComponent<hf::P1>();
    EXPECT_TRUE(side->isDead);
    EXPECT_TRUE(visible("PanelWin"));
    auto& online = *world.findComponent<hf::MPModeUI>();
    bool playerWon = p1Won == (hf::match().online.PlayerCount == 0);
    EXPECT_EQ(world.find("Winer")->getComponent<eng::Text>()->text,
              playerWon ? hf::tr("online.you", 0) : online.opponentName());
    EXPECT_EQ(visible("WinM"), playerWon);
    EXPECT_EQ(store->getInt(hf::keys::kMoney), playerWon ? hf::MPModeUI::kPrize : 0);
    // The panel's way out leads back to the hub and counts as a fight's exit.
    ASSERT_TRUE(eng::clickButton(world, "WinMenuButton"));
    frame();
    EXPECT_EQ(world.activeScene(), "Menu");
    EXPECT_EQ(store->getInt(hf::keys::kAdsCount), 1);
    EXPECT_EQ(world.time().timeScale, 1);
}

// Every count-in hides real sticks (an object with a picture), so that no joystick takes touches
// before the fight, whatever the scene.
TEST_F(FightScene, EveryCountInHidesTheSticksOfItsScene) {
    for (const char* scene : {"LVL_1", "FighterSandbox", "Multiplayer", "2PMode", "ZombieMode",
                              "2PModeZombie", "DeffenceMode", "GMMode"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.loadSceneNow(scene));
        frame();
        // The count-in waits hidden until the start panel closes.
        hf::CountDownBase* countIn = nullptr;
        for (eng::GameObject* o : world.objects())
            if (auto* c = o->getComponent<hf::CountDownBase>()) countIn = c;
        ASSERT_NE(countIn, nullptr);
        ASSERT_GE(countIn->Joy.size(), size_t(hf::CountDownBase::kJoysticksUsed));
        for (int k = 0; k < hf::CountDownBase::kJoysticksUsed; ++k) {
            eng::GameObject* part = countIn->Joy[size_t(k)].get();
            ASSERT_NE(part, nullptr) << "Joy[" << k << "]";
            EXPECT_NE(part->getComponent<eng::Graphic>(), nullptr)
                << "Joy[" << k << "] is " << part->name() << ", which has no picture";
        }
    }
}

}  // namespace
}  // namespace content
