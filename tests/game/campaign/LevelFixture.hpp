#pragma once
// A campaign level reduced to what its scripts touch: a main camera with the WinLose watcher, the
// level controller with plain objects for panels, stars and controls, one player fighter (or the
// two of a two-player level) and a few enemies. Panels are plain objects: the controller only
// shows and hides them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/MoreAIWinLose.hpp"
#include "game/campaign/SpawnAI.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/P1.hpp"
#include "game/combat/P2.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/state/Names.hpp"
#include "game/state/SharedFlags.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {

struct LevelOptions {
    int enemies = 1;
    int maxAiCount = 1;
    int prize = 150;
    bool boosters = false;  // a BoostersLVL in the scene
    bool group = false;     // a MoreAIWinLose watches the enemies; the camera's WinLose is off
    // A SpawnAI at x = 3 with these templates (each an enemy root); none when empty.
    std::vector<std::string> spawnTemplates;
    std::vector<eng::Vec2> spawnPoints;  // makes it spawn at the point of each turn
};

class LevelWorld : public ::testing::Test, public GameWorld {
  protected:
    LevelWorld() : GameWorld({.seed = 99}) {}

    UIPlayMode* level = nullptr;
    hf::WinLose* watcher = nullptr;
    MoreAIWinLose* group = nullptr;
    SpawnAI* spawner = nullptr;
    BoostersLVL* boosters = nullptr;
    PlayerHealth* player = nullptr;  // one player
    eng::GameObject* shield = nullptr;
    std::vector<EnemyHealth*> enemies;
    std::shared_ptr<plat::ads::LocalAdService> ads;

    void SetUp() override {
        UIPlayMode::registerHandlers();
        plat::ads::LocalAdSettings settings;
        settings.failureProbability = 0;
        settings.interstitialStartDelaySeconds = 0;  // every request finds its ad
        settings.interstitialMinIntervalSeconds = 0;
        ads = plat::ads::LocalAdService::create(world, settings);
        plat::ads::LocalAdService::makeCurrent(ads);
    }
    void TearDown() override { setFightEndRoutine(FightEndMode::Campaign, nullptr); }

    static eng::GameObject& part(eng::World& w, const char* name, eng::GameObject* parent) {
        return w.create(name, parent);
    }

    // The advertising front of the game, started in a scene before the level and loaded.
    void startAdFront() {
        world.registerScene("Boot", [](eng::World& w) { content::createAdFront(w); });
        ASSERT_TRUE(world.loadSceneNow("Boot"));
        seconds(1.6f);
    }
    int adsShown() const { return ads->stats().shows; }
    // Waits for the close button of the ad on screen, closes it and waits for the next to load.
    void closeAd(float watchSeconds = 2.1f) {
        // An interstitial waits for its break in play: the scene drawn, or the result seen.
        ASSERT_TRUE(secondsUntil([this] { return world.find(plat::ads::overlay::kRoot); }, 5));
        seconds(watchSeconds);
        ASSERT_TRUE(click(plat::ads::overlay::kCloseButton));
        seconds(1.6f);
    }

    // "LVL_7": set 2, level 3 of the result keys, the next scene "LVL_8".
    void load(const LevelOptions& o = {}) {
        world.registerScene("LVL_7", [this, o](eng::World& w) { build(w, o); });
        world.registerScene("LVL_8", [](eng::World& w) { w.create("Next level"); });
        world.registerScene("Menu", [](eng::World& w) { w.create("Hub"); });
        ASSERT_TRUE(world.loadSceneNow("LVL_7"));
    }

    void build(eng::World& w, const LevelOptions& o) {
        eng::GameObject& camera = w.create("Main Camera");
        camera.addComponent<eng::Camera>();
        watcher = &camera.addComponent<hf::WinLose>();
        watcher->MaxAiCount = o.maxAiCount;
        if (twoPlayers()) {
            for (auto [root, head] : {std::pair{"P1", "P1Head"}, std::pair{"P2", "P2Head"}}) {
                eng::GameObject& r = part(w, root, nullptr);
                r.addComponent<PlayerHealth>().setEnabled(false);
                eng::GameObject& h = part(w, head, &r);
                h.setTag(std::string(tags::kPlayer));
                eng::GameObject& s = part(w, "Shield", &h);
                s.setTag(std::string(tags::kShield));
            }
        } else {
            eng::GameObject& root = part(w, "Fighter", nullptr);
            player = &root.addComponent<PlayerHealth>();
            eng::GameObject& head = part(w, "Head", &root);
            head.setTag(std::string(tags::kPlayer));
            shield = &part(w, "Shield", &head);
            shield->setTag(std::string(tags::kShield));
        }
        enemies.clear();
        for (int k = 0; k < o.enemies; ++k) {
            eng::GameObject& e = part(w, "Enemy", nullptr);
            e.setTag(std::string(tags::kEnemy));
            enemies.push_back(&e.addComponent<EnemyHealth>());
        }
        if (o.boosters) boosters = &w.create("Boosters").addComponent<BoostersLVL>();
        if (o.group) {
            watcher->setEnabled(false);
            group = &w.create("Watcher").addComponent<MoreAIWinLose>();
            for (EnemyHealth* e : enemies) group->Enemy.emplace_back(&e->gameObject());
        }
        if (!o.spawnTemplates.empty()) {
            eng::GameObject& s = w.create("SpawnAI");
            s.setPosition({3, 1});
            spawner = &s.addComponent<SpawnAI>();
            spawner->Skins = o.spawnTemplates;
            spawner->isMoreAI = !o.spawnPoints.empty();
            for (eng::Vec2 p : o.spawnPoints) {
                eng::GameObject& point = w.create("SpawnPoint");
                point.setPosition(p);
                spawner->Spawners.emplace_back(&point);
            }
        }

        eng::GameObject& ui = w.create("UI");
        level = &ui.addComponent<UIPlayMode>();
        for (auto [ref, name] : {std::pair{&level->StartPanel, "StartPanel"},
                                 {&level->PanelInfo, "PanelInfo"},
                                 {&level->PausePanel, "PausePanel"},
                                 {&level->PanelMoney, "PanelMoney"},
                                 {&level->X2BTN, "X2BTN"},
                                 {&level->PanelWin, "PanelWin"},
                                 {&level->PanelLose, "PanelLose"},
                                 {&level->ImgTimer, "ImgTimer"},
                                 {&level->ok1, "ok1"},
                                 {&level->ok2, "ok2"},
                                 {&level->ok3, "ok3"}})
            *ref = &part(w, name, &ui);
        for (auto& b : level->Boosters) b = &part(w, "Booster", &ui);
        for (auto& b : level->Weapons) b = &part(w, "Weapon", &ui);
        level->myLvl = 7;
        level->mySet = 2;
        level->myLevel = 3;
        level->nextLVL = "LVL_8";
        level->SetMoneyWin = o.prize;
    }

    bool twoPlayers() const { return store->getInt(keys::k2PMode) != 0; }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }

    // Past the count-in: the fight flag of the mode is open.
    void startFight() {
        level->CloseToStart2();
        if (twoPlayers())
            match().fightOf(CountdownKind::Campaign2P) = true;
        else
            match().fightOf(CountdownKind::Campaign) = true;
    }

    // An enemy template: a root tagged "Enemy" with its health.
    void registerEnemyTemplate(const std::string& name) {
        world.registerTemplate(name, [name](eng::World& w) -> eng::GameObject& {
            eng::GameObject& e = w.create(name);
            e.setTag(std::string(tags::kEnemy));
            e.addComponent<EnemyHealth>();
            return e;
        });
    }
    std::vector<EnemyHealth*> livingEnemies() const {
        std::vector<EnemyHealth*> out;
        for (EnemyHealth* e : world.findComponents<EnemyHealth>())
            if (e->Health > 0) out.push_back(e);
        return out;
    }
    void winFight() {
        for (size_t k = 0; k < enemies.size(); ++k) enemies[k]->Health = 0;
        frames(2);
    }
};

}  // namespace hf::test
