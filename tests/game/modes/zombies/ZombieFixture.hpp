#pragma once
// A zombie scene reduced to what its scripts touch: the controller of the game with plain objects
// for its panels and controls, a fighter (the one player's, or the two statics' stand-ins), a
// spawner of plain zombies (a root tagged "Enemy" with EnemyHealth and AI) and the kill watcher.
// The scenes carry the real names, since the scripts count kills by the scene they run in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/combat/AI.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/zombies/AIDes.hpp"
#include "game/modes/zombies/InvModeUIMenu.hpp"
#include "game/modes/zombies/SpawnerAIInvMode.hpp"
#include "game/modes/zombies/Zom2PModeUI.hpp"
#include "game/services/AdController.hpp"
#include "game/services/SplashStartSceneScreen.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {

inline constexpr const char* kPlainZombie = "PlainZombie";

struct ZombieOptions {
    std::vector<eng::Vec2> spawns{{-6, 1}, {6, 1}};
    int placed = 0;  // zombies in the scene besides the spawner's first
    std::vector<ZombieSpeedStep> steps;
    int winMoney = 50;   // two players
    bool fader = false;  // the scene carries the scene fader
};

class ZombieWorld : public ::testing::Test, public GameWorld {
  protected:
    ZombieWorld() : GameWorld({.seed = 5}) {}

    std::shared_ptr<plat::ads::LocalAdService> ads;
    InvModeUIMenu* game = nullptr;
    Zom2PModeUI* game2 = nullptr;
    PlayerHealth* player = nullptr;
    SpawnerAIInvMode* spawner = nullptr;
    AIDes* watcher = nullptr;

    void SetUp() override {
        InvModeUIMenu::registerHandlers();
        Zom2PModeUI::registerHandlers();
        plat::ads::LocalAdSettings settings;
        settings.failureProbability = 0;
        settings.interstitialStartDelaySeconds = 0;  // every request finds its ad
        settings.interstitialMinIntervalSeconds = 0;
        ads = plat::ads::LocalAdService::create(world, settings);
        plat::ads::LocalAdService::makeCurrent(ads);
        world.registerTemplate(kPlainZombie, [](eng::World& w) -> eng::GameObject& {
            eng::GameObject& z = w.create(kPlainZombie);
            z.setTag(std::string(tags::kEnemy));
            z.addComponent<EnemyHealth>();
            z.addComponent<AI>().speed = 10;
            return z;
        });
        world.registerScene("Menu", [](eng::World& w) { w.create("Hub"); });
    }
    void TearDown() override { setFightEndRoutine(FightEndMode::Zombie, nullptr); }

    // A frame of another length: a long one runs more than one physics step.
    void frames(int n, float dt = kFrameSeconds) {
        for (int k = 0; k < n; ++k) {
            world.runFrame(dt);
            input.beginFrame();
        }
    }

    // The advertising front, started in a scene before the game and loaded.
    void startAdFront() {
        world.registerScene("Boot", [](eng::World& w) { content::createAdFront(w); });
        ASSERT_TRUE(world.loadSceneNow("Boot"));
        seconds(1.6f);
        // A session under way: its first fight, whose start never shows an ad, is behind it.
        hf::AdController::Instance()->ShowInterstitialAt(hf::AdBreak::SceneStart, {});
        frames(3);
    }
    int adsShown() const { return ads->stats().shows; }
    void closeAd(float watchSeconds = 2.1f) {
        // An interstitial waits for its break in play: the scene drawn, or the result seen.
        ASSERT_TRUE(secondsUntil([this] { return world.find(plat::ads::overlay::kRoot); }, 5));
        seconds(watchSeconds);
        ASSERT_TRUE(eng::clickButton(world, plat::ads::overlay::kCloseButton));
        seconds(1.6f);
    }

    static eng::GameObject& part(eng::World& w, const char* name, eng::GameObject* parent) {
        return w.create(name, parent);
    }
    static eng::Text& text(eng::World& w, const char* name) {
        return w.create(name).addComponent<eng::Text>();
    }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }

    // The field both games share: spawn points, the spawner, placed zombies and the watcher.
    void field(eng::World& w, const ZombieOptions& o) {
        auto& s = w.create("Spawner").addComponent<SpawnerAIInvMode>();
        s.ZombieSkin = kPlainZombie;
        s.SpeedSteps = o.steps;
        for (eng::Vec2 p : o.spawns) {
            eng::GameObject& point = w.create("Spawn");
            point.setPosition(p);
            s.Spawners.emplace_back(&point);
        }
        for (int k = 0; k < o.placed; ++k) w.instantiate(kPlainZombie, {0, 3});
        if (o.fader) w.create("Fader").addComponent<SplashStartSceneScreen>();
        auto& d = w.create("Watcher").addComponent<AIDes>();
        d.s = &s;
        spawner = &s;
        watcher = &d;
    }

    void loadOnePlayer(const ZombieOptions& o = {}) {
        world.registerScene(std::string(scenes::kZombie), [this, o](eng::World& w) {
            eng::GameObject& root = part(w, "Fighter", nullptr);
            player = &root.addComponent<PlayerHealth>();
            part(w, "Head", &root).setTag(std::string(tags::kPlayer));
            field(w, o);
            eng::GameObject& ui = w.create("UI");
            game = &ui.addComponent<InvModeUIMenu>();
            for (auto [ref, name] : {std::pair{&game->StartPanel, "StartPanel"},
                                     {&game->ImgTimer, "ImgTimer"},
                                     {&game->PausePanel, "PausePanel"},
                                     {&game->PanelLose, "PanelLose"}})
                *ref = &part(w, name, &ui);
            for (auto& b : game->Boosters) b = &part(w, "Booster", &ui);
            for (auto& b : game->Weapons) b = &part(w, "Weapon", &ui);
            game->CountAIText = &text(w, "CountAIText");
            game->CountAIText22 = &text(w, "CountAIText22");
            game->MoneyWinText = &text(w, "MoneyWinText");
        });
        ASSERT_TRUE(world.loadSceneNow(scenes::kZombie));
    }

    void loadTwoPlayers(const ZombieOptions& o = {}) {
        world.registerScene(std::string(scenes::kTwoPlayerZombie), [this, o](eng::World& w) {
            eng::GameObject& ui = w.create("UI");
            game2 = &ui.addComponent<Zom2PModeUI>();
            for (auto [ref, name] : {std::pair{&game2->ImgTimer, "ImgTimer"},
                                     {&game2->PausePanel, "PausePanel"},
                                     {&game2->StartPanel, "PanelToStart"},
                                     {&game2->PanelWin, "PanelWin"}})
                *ref = &part(w, name, &ui);
            game2->PausePanel->setActive(false);
            game2->PanelWin->setActive(false);
            game2->TimeText = &text(w, "TimeText");
            game2->MoneyWin = &text(w, "MoneyWin");
            game2->WinMoney = o.winMoney;
            field(w, o);
        });
        ASSERT_TRUE(world.loadSceneNow(scenes::kTwoPlayerZombie));
    }

    std::vector<EnemyHealth*> living() const {
        std::vector<EnemyHealth*> out;
        for (EnemyHealth* e : world.findComponents<EnemyHealth>())
            if (e->Health > 0) out.push_back(e);
        return out;
    }
    // Takes the health of `n` zombies on the field, one a physics step, as fights do.
    void kill(int n) {
        for (int k = 0; k < n; ++k) {
            std::vector<EnemyHealth*> alive = living();
            ASSERT_FALSE(alive.empty());
            alive.front()->Health = 0;
            frames(3);
        }
    }
};

}  // namespace hf::test
