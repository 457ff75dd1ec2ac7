#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/levels/LevelScripts.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/combat/EnemyHealth.hpp"
#include "game/combat/FightEnd.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/services/AdController.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/ads/LocalAdService.hpp"
#include "support/GameWorld.hpp"

namespace content {
namespace {

// Level 1 of the game as the program builds it, with the local ad network (always filling, no
// frequency cap) and the front.
class LevelRewards : public ::testing::Test, public hf::test::GameWorld {
  protected:
    LevelRewards() : GameWorld({.seed = 5}) {}
    std::shared_ptr<plat::ads::LocalAdService> ads;

    void SetUp() override {
        registerAll(world);
        store->setInt(hf::keys::kLanguage, 1);
        plat::ads::LocalAdSettings settings;
        settings.failureProbability = 0;
        settings.interstitialStartDelaySeconds = 0;
        settings.interstitialMinIntervalSeconds = 0;
        ads = plat::ads::LocalAdService::create(world, settings);
        plat::ads::LocalAdService::makeCurrent(ads);
        giveAdsTheGamesWords(*ads, world);
        createAdFront(world).setSurviveLoads(true);
        seconds(1.6f);
    }
    void TearDown() override { hf::setFightEndRoutine(hf::FightEndMode::Campaign, nullptr); }

    void click(const std::string& name) { ASSERT_TRUE(GameWorld::click(name)) << name; }
    // Waits for an ad, watches it for `watch` seconds and closes it.
    void watchAd(float watch) {
        ASSERT_TRUE(secondsUntil([this] { return world.find(plat::ads::overlay::kRoot); }, 5));
        seconds(watch);
        click(plat::ads::overlay::kCloseButton);
        frames(2);
    }
    static eng::GameObject* below(eng::GameObject* o, std::string_view name) {
        if (!o) return nullptr;
        for (eng::GameObject* child : o->children()) {
            if (child->name() == name) return child;
            if (eng::GameObject* found = below(child, name)) return found;
        }
        return nullptr;
    }
    // The text of the object `name` somewhere below the panel `under`, shown or not.
    eng::Text* text(const char* name, const char* under) const {
        eng::GameObject* panel = nullptr;
        for (eng::GameObject* o : world.objects())
            if (o->name() == under && !o->destroyPending()) panel = o;
        eng::GameObject* o = below(panel, name);
        return o ? o->getComponent<eng::Text>() : nullptr;
    }
    int money() const { return store->getInt(hf::keys::kMoney); }
};

// The double reward as the player sees it: the prize lines show twice the prize, the wallet on
// the panel grows by the prize and the front's reward, and that sum rises into it.
TEST_F(LevelRewards, ADoubleRewardShowsTwiceThePrizeAndTheCoinsRiseIntoTheWallet) {
    auto renderer = eng::Renderer::headless();
    ASSERT_TRUE(renderer);
    renderer->attach(world);
    ASSERT_TRUE(world.loadSceneNow("LVL_1"));  // no ad: the session's first level
    click("CloseToStart1Button");
    click("CloseToStart2Button");
    seconds(4.2f);
    for (auto* enemy : world.findComponents<hf::EnemyHealth>()) enemy->Health = 0;
    ASSERT_TRUE(secondsUntil([] { return hf::match().level.isWin; }, 30));
    watchAd(2.1f);  // the end of the fight's, once the result has been seen
    auto* level = world.findComponent<hf::UIPlayMode>();
    ASSERT_NE(level, nullptr);
    const int prize = level->SetMoneyWin;
    ASSERT_EQ(prize,
              content::LevelTable::fromFile(content::LevelTable::defaultFile()).rows[0].prize);
    EXPECT_EQ(text("Amount", "PanelMoney")->text, "0") << "the wallet on the money panel";

    eng::Log::takeSinceMark();
    click("X2MoneyWinButton");
    ASSERT_TRUE(secondsUntil([this] { return world.find(plat::ads::overlay::kRoot); }, 1));
    seconds(5.1f);
    const int paid = hf::AdController::kRewardCoins + prize;
    ASSERT_EQ(money(), paid) << "paid while the video is still on screen";
    eng::Text* rising = text("CoinsPaid", "PanelWin");
    ASSERT_NE(rising, nullptr);
    EXPECT_FALSE(rising->gameObject().activeInHierarchy()) << "it would rise behind the video";
    click(plat::ads::overlay::kCloseButton);
    frames(2);
    EXPECT_EQ(money(), paid);
    EXPECT_LT(std::stoi(text("Amount", "PanelWin")->text), paid) << "counting up to it";
    EXPECT_EQ(text("Prize", "PanelWin")->text, std::to_string(2 * prize));
    EXPECT_EQ(text("Prize", "PanelMoney")->text, std::to_string(2 * prize));
    auto lines = eng::Log::takeSinceMark();
    const std::string reward = std::to_string(paid) + " coins";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Reward: " + reward), lines.end());

    // The "+" and the front's reward with the prize is on its way up to the wallet, and gone
    // after its time.
    ASSERT_TRUE(rising->gameObject().activeInHierarchy());
    EXPECT_EQ(rising->text, "+" + reward);
    const float y0 = rising->gameObject().getComponent<eng::UIRect>()->position.y;
    seconds(0.4f);
    const float y1 = rising->gameObject().getComponent<eng::UIRect>()->position.y;
    EXPECT_LT(y1, y0 - 10);
    const auto dir = std::filesystem::temp_directory_path() / "hf_ad_tests";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->saveScreenshot((dir / "double-reward-rise.png").string()));
    seconds(hf::RewardRise::kSeconds);
    EXPECT_FALSE(rising->gameObject().activeInHierarchy());
    EXPECT_EQ(text("Amount", "PanelWin")->text, std::to_string(paid));

    click("NextWinButton");
    frames(1);
    EXPECT_EQ(money(), paid + prize);
}

// A won level as the player sees it: the earned stars fill one after another, each with its note,
// the caption of each control says what it does, and leaving the panel pays the prize with the
// coins seen flying into the wallet before the next level loads.
TEST_F(LevelRewards, TheStarsFillOneByOneAndThePrizeIsSeenLandingBeforeTheWayOn) {
    ASSERT_TRUE(world.loadSceneNow("LVL_1"));
    click("CloseToStart1Button");
    click("CloseToStart2Button");
    seconds(4.2f);
    for (auto* enemy : world.findComponents<hf::EnemyHealth>()) enemy->Health = 0;
    ASSERT_TRUE(secondsUntil([] { return hf::match().level.isWin; }, 30));
    watchAd(2.1f);  // the end of the fight's
    EXPECT_EQ(text("Label", "CloseMoneyButton")->text, "See the stars");
    click("CloseMoneyButton");
    frames(1);
    auto* count = world.findComponent<StarCount>();
    ASSERT_NE(count, nullptr);
    std::vector<eng::Image*> earned;
    for (const char* name : {"ok1", "ok2", "ok3"}) {
        eng::GameObject* star = world.find(name);
        if (star && star->activeSelf()) earned.push_back(star->getComponent<eng::Image>());
    }
    ASSERT_EQ(earned.size(), 3u) << "won clean and healthy";
    for (eng::Image* star : earned) EXPECT_EQ(star->color.a, 0) << "clear until its turn";
    EXPECT_EQ(text("StarCount", "PanelWin")->text, "Stars: 0 of 3");
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        seconds(k == 0 ? StarCount::kFirstAfter + 0.05f : StarCount::kGap);
        EXPECT_EQ(count->filled(), k + 1);
        EXPECT_EQ(earned[size_t(k)]->color.a, 1);
        if (k < 2) {
            EXPECT_EQ(earned[size_t(k) + 1]->color.a, 0) << "the next still clear";
        }
    }
    EXPECT_EQ(text("StarCount", "PanelWin")->text, "Stars: 3 of 3");
    EXPECT_NE(count->notes[0]->clip, count->notes[2]->clip) << "a note a step higher each";

    EXPECT_EQ(text("Label", "NextWinButton")->text, "Collect, next level");
    const int prize = world.findComponent<hf::UIPlayMode>()->SetMoneyWin;
    click("NextWinButton");
    frames(2);
    EXPECT_EQ(money(), prize) << "paid as the panel is left";
    EXPECT_LT(std::stoi(text("Amount", "PanelWin")->text), prize) << "counting up";
    int flying = 0;
    for (eng::GameObject* o : world.objects())
        flying += o->name() == "FlyingCoin" && o->activeInHierarchy();
    EXPECT_GT(flying, 0);
    EXPECT_EQ(world.activeScene(), "LVL_1");
    ASSERT_TRUE(secondsUntil([this] { return world.activeScene() == "LVL_2"; },
                             float(hf::LevelPrize::kPaidShowSeconds) + 0.1f));
    EXPECT_EQ(money(), prize);
}

}  // namespace
}  // namespace content
