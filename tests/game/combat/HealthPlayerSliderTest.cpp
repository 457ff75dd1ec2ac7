#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/HealthPlayerSlider.hpp"
#include "game/combat/PlayerHealth.hpp"

namespace hf::test {
namespace {

class PlayerBar : public CombatWorld {
  protected:
    eng::Image* image = nullptr;
    HealthPlayerSlider* slider = nullptr;

    void SetUp() override {
        CombatWorld::SetUp();
        loadScene("LVL_3", [this](eng::World& w) {
            eng::GameObject& bar = w.create("HealthBar");
            image = &bar.addComponent<eng::Image>();
            slider = &bar.addComponent<HealthPlayerSlider>();
        });
    }
    // A fighter root with PlayerHealth and its head tagged "Player", as the templates build it.
    PlayerHealth& spawnFighter(int health) {
        eng::GameObject& root = world.create("Fighter");
        auto& h = root.addComponent<PlayerHealth>();
        h.iHealth = health;
        world.create("Head", &root).setTag(std::string(tags::kPlayer));
        return h;
    }
};

TEST_F(PlayerBar, ShowsTheFighterClampedAndFollowsAReplacement) {
    frames(3);
    EXPECT_FALSE(slider->Player) << "no fighter yet";
    PlayerHealth& first = spawnFighter(80);
    frames(1);  // the frame is spent finding it
    ASSERT_TRUE(slider->Player);
    frames(1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.8f);
    first.iHealth = -10;
    frames(1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0) << "empty, never negative";

    world.destroy(&first.gameObject());
    frames(1);
    spawnFighter(45);
    frames(2);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.45f);
}

// The fighter belongs to the bar: the bar of the next scene starts without one and takes that
// scene's fighter.
TEST_F(PlayerBar, ForgetsTheFighterWithTheScene) {
    spawnFighter(60);
    frames(2);
    ASSERT_TRUE(slider->Player);
    ASSERT_TRUE(world.loadSceneNow("LVL_3"));
    EXPECT_FALSE(slider->Player);
    spawnFighter(30);
    frames(3);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.3f);
}

}  // namespace
}  // namespace hf::test
