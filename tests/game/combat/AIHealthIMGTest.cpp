/*
 * Checks that an enemy's health bar follows Health and stays level above the head. The bar is
 * built on a bare enemy and head, and a frame must pass after each change before the bar shows it.
 */
#include <gtest/gtest.h>

#include "CombatFixture.hpp"
#include "content/effects/HealthBars.hpp"
#include "game/combat/AIHealthIMG.hpp"
#include "game/combat/EnemyHealth.hpp"

namespace hf::test {
namespace {

class EnemyBar : public CombatWorld {
  protected:
    eng::GameObject *enemy = nullptr, *head = nullptr;
    AIHealthIMG* bar = nullptr;

    void SetUp() override {
        CombatWorld::SetUp();
        loadScene("LVL_5", [this](eng::World& w) {
            enemy = &w.create("Enemy");
            enemy->addComponent<EnemyHealth>();
            head = &w.create("Head", enemy);
            head->setPosition({2, 3});
            bar = &content::buildEnemyHealthBar(w, *enemy, head);
        });
    }
    // The sprite's position marks its pivot, so the left edge lies pivot times width to the left:
    // at x = 3 with width 2 and pivot 0.5 it is 2.
    float leftEdge() const {
        const eng::SpriteRenderer& fill = *bar->img;
        float pivot = fill.texture ? fill.texture->pivot().x : 0.5f;
        return fill.gameObject().position().x - pivot * fill.size.x;
    }
};

TEST_F(EnemyBar, ShortensFromTheRightAndClamps) {
    frames(1);
    float full = bar->img->size.x;
    float left = leftEdge();
    ASSERT_GT(full, 0);
    struct Row {
        int health;
        float fill;
    };
    // Health is out of 100, so 50 gives 0.5, while -20 and 130 are held at 0 and 1. Going from 0
    // back to 1 also shows that an emptied bar can grow again.
    for (Row r : {Row{50, 0.5f}, Row{-20, 0}, Row{130, 1}, Row{25, 0.25f}}) {
        enemy->getComponent<EnemyHealth>()->Health = r.health;
        frames(1);
        EXPECT_FLOAT_EQ(bar->i, r.fill) << r.health;
        EXPECT_NEAR(bar->img->size.x, full * r.fill, 1e-5f);
        EXPECT_NEAR(leftEdge(), left, 1e-4f) << "the left edge stays put";
    }
}

TEST_F(EnemyBar, FloatsLevelAboveTheHead) {
    head->setPosition({-1, 2});
    head->setRotation(70);
    frames(1);
    EXPECT_NEAR(bar->gameObject().position().x, -1, 1e-4f);
    EXPECT_NEAR(bar->gameObject().position().y, 2 + bar->offset.y, 1e-4f);
    EXPECT_NEAR(bar->gameObject().rotation(), 0, 1e-4f);
}

}  // namespace
}  // namespace hf::test
