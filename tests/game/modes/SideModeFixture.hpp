#pragma once
// The defence and gold controllers in scenes reduced to what they touch: plain objects for panels
// and controls (the controllers only show and hide them), texts for their displays, the player's
// fighter as a root with its health and a head tagged "Player", and the defended object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/modes/defence/DeffObj.hpp"
#include "game/modes/defence/DeffenceModeUI.hpp"
#include "game/modes/gold/BonusMenu.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/Names.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameWorld.hpp"

namespace hf::test {

class SideModeWorld : public ::testing::Test, public GameWorld {
  protected:
    std::shared_ptr<plat::ads::LocalAdService> ads;

    void SetUp() override {
        DeffenceModeUI::registerHandlers();
        BonusMenu::registerHandlers();
        plat::ads::LocalAdSettings settings;
        settings.failureProbability = 0;
        settings.interstitialStartDelaySeconds = 0;  // every request finds its ad
        settings.interstitialMinIntervalSeconds = 0;
        ads = plat::ads::LocalAdService::create(world, settings);
        plat::ads::LocalAdService::makeCurrent(ads);
        world.registerScene("Menu", [](eng::World& w) { w.create("Hub"); });
    }
    void TearDown() override { setFightEndRoutine(FightEndMode::Defence, nullptr); }

    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }
    static eng::Text& text(eng::World& w, const char* name) {
        return w.create(name).addComponent<eng::Text>("", 20.0f);
    }
    int money() const { return store->getInt(keys::kMoney); }
};

// "DeffenceMode" with the controller, a chest of `health` and the player's fighter.
class DefenceWorld : public SideModeWorld {
  protected:
    DeffenceModeUI* ui = nullptr;
    DeffObj* chest = nullptr;
    PlayerHealth* player = nullptr;
    eng::GameObject* raiderLimb = nullptr;  // a limb tagged "AIBody", for contacts

    void load(int health = 100) {
        world.registerScene(std::string(scenes::kDefence),
                            [this, health](eng::World& w) { build(w, health); });
        ASSERT_TRUE(world.loadSceneNow(scenes::kDefence));
    }

    void build(eng::World& w, int health) {
        eng::GameObject& o = w.create("DefObj");
        o.setTag(std::string(tags::kDefObj));
        chest = &o.addComponent<DeffObj>();
        chest->Health = health;
        eng::GameObject& root = w.create("Fighter");
        player = &root.addComponent<PlayerHealth>();
        w.create("Head", &root).setTag(std::string(tags::kPlayer));
        raiderLimb = &w.create("RaiderLimb");
        raiderLimb->setTag(std::string(tags::kAIBody));
        eng::GameObject& canvas = w.create("UI");
        ui = &canvas.addComponent<DeffenceModeUI>();
        for (auto [ref, name] : {std::pair{&ui->StartPanel, "StartPanel"},
                                 {&ui->ImgTimer, "ImgTimer"},
                                 {&ui->PausePanel, "PausePanel"},
                                 {&ui->PanelLose, "PanelLose"}})
            *ref = &w.create(name, &canvas);
        for (auto& b : ui->Boosters) b = &w.create("Booster", &canvas);
        for (auto& b : ui->Weapons) b = &w.create("Weapon", &canvas);
        ui->TimeText1 = &text(w, "TimeText1");
        ui->TimeText2 = &text(w, "TimeText2");
        ui->MoneyWinText = &text(w, "MoneyWinText");
    }

    // Past the count-in: the defence's fight flag is open.
    void startFight() {
        ui->CloseToStart1();
        match().fightOf(CountdownKind::Defence) = true;
    }
    // A new touch of the raider's limb on the chest.
    void strike(DeffObj& target) {
        eng::Collision hit;
        hit.other = raiderLimb;
        target.onContactBegun(hit);
    }
    std::string clock() const { return ui->TimeText1->text; }
};

// "GMMode" with the controller and a round of `timer` seconds.
class GoldWorld : public SideModeWorld {
  protected:
    BonusMenu* game = nullptr;

    void load(float timer = 60, float maxTime = 0) {
        world.registerScene(std::string(scenes::kGoldMine),
                            [this, timer, maxTime](eng::World& w) { build(w, timer, maxTime); });
        ASSERT_TRUE(world.loadSceneNow(scenes::kGoldMine));
    }

    void build(eng::World& w, float timer, float maxTime) {
        eng::GameObject& canvas = w.create("UI");
        game = &canvas.addComponent<BonusMenu>();
        for (auto [ref, name] : {std::pair{&game->StartPanel, "StartPanel"},
                                 {&game->PanelInfo, "PanelInfo"},
                                 {&game->PanelMoney, "PanelMoney"},
                                 {&game->X2BTN, "X2BTN"},
                                 {&game->ImgTimer, "ImgTimer"},
                                 {&game->PausePanel, "PausePanel"}})
            *ref = &w.create(name, &canvas);
        game->TimeText = &text(w, "TimeText");
        game->TextMoneyWin = &text(w, "TextMoneyWin");
        game->timer = timer;
        game->MaxTime = maxTime;
    }

    // Past the count-in: the bonus fight is open and the clock runs.
    void startRound() {
        game->CloseToStart1();
        game->CloseToStart2();
        match().fightOf(CountdownKind::Bonus) = true;
        match().bonus.isTime = true;
    }
};

}  // namespace hf::test
