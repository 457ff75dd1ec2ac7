/*
 * Checks how blocks lose health to contacts, which crack picture they show for what is left, and
 * what breaking one pays. hit() hands a made-up contact straight to onContactBegun(), so the
 * damage is exact with no physics step; only the last test lets a real body strike. Hits count
 * only once the flag behind match().fightOf(CountdownKind::Bonus) is true, so the tests that need
 * damage set it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "../combat/CombatFixture.hpp"
#include "content/pickups/Pickups.hpp"
#include "game/arena/BlockDestroyer.hpp"
#include "game/modes/gold/CountDounBonus.hpp"
#include "game/state/MatchState.hpp"

namespace hf::test {
namespace {

class Blocks : public CombatWorld {
  protected:
    std::vector<eng::TexturePtr> cracks;
    eng::TexturePtr whole = eng::Texture::make("whole", 2, 2);

    void SetUp() override {
        CombatWorld::SetUp();
        // Each stage gets a texture of its own, so comparing handles tells which crack a block
        // shows.
        for (int k = 0; k < BlockDestroyer::kStages; ++k)
            cracks.push_back(eng::Texture::make("crack" + std::to_string(k), 2, 2));
    }
    eng::GameObject& block(int health, int dmg, bool gold = false) {
        eng::GameObject& o = world.create("Block");
        o.addComponent<eng::SpriteRenderer>(whole, eng::Vec2{1, 1});
        o.addComponent<eng::Collider>(eng::ColliderDef::box({1, 1}));
        auto& b = o.addComponent<BlockDestroyer>();
        b.Health = health;
        b.DMG = dmg;
        b.DestImg = cracks;
        b.isGold = gold;
        return o;
    }
    eng::GameObject& hitter(std::string_view tag) {
        eng::GameObject& o = world.create("Hitter");
        o.setTag(std::string(tag));
        o.setPosition({0, 1});
        return o;
    }
    static void hit(eng::GameObject& b, eng::GameObject& by) {
        b.getComponent<BlockDestroyer>()->onContactBegun(contact(b, by, {0, 0.5f}));
    }
    static eng::TexturePtr shown(eng::GameObject& b) {
        return b.getComponent<eng::SpriteRenderer>()->texture;
    }
};

TEST_F(Blocks, CrackPictureFollowsEachTenPointsOfHealth) {
    struct Row {
        int health, stage;
    };
    // The rows with a crack fit 9 - health / 10 in whole numbers: 89 gives 9 - 8 = 1 and 19 gives
    // 9 - 1 = 8. Full health and nothing left have no crack, told by -1.
    for (Row r : {Row{99, 0}, Row{90, 0}, Row{89, 1}, Row{50, 4}, Row{19, 8}, Row{10, 8}, Row{9, 9},
                  Row{1, 9}, Row{0, -1}, Row{-7, -1}, Row{100, -1}})
        EXPECT_EQ(BlockDestroyer::crackStage(r.health), r.stage) << r.health;
}

TEST_F(Blocks, PlayerLimbsChipByDmgAndAnythingElseByThreeTimesAsMuch) {
    match().fightOf(CountdownKind::Bonus) = true;
    struct Row {
        std::string_view tag;
        int health, stage;
    };
    for (Row r : {Row{tags::kPlayerBody, 90, 0}, Row{tags::kPlayer, 90, 0},
                  Row{tags::kAIBody, 70, 2}, Row{tags::kUntagged, 70, 2}}) {
        // A fresh block for each row keeps damage from adding up: 100 - 10 leaves 90, stage 0, and
        // 100 - 3 * 10 leaves 70, stage 2.
        eng::GameObject& b = block(100, 10);
        hit(b, hitter(r.tag));
        EXPECT_EQ(b.getComponent<BlockDestroyer>()->Health, r.health) << r.tag;
        EXPECT_EQ(shown(b), cracks[size_t(r.stage)]) << r.tag;
    }
}

TEST_F(Blocks, NothingHappensBeforeTheBonusFightOpens) {
    eng::GameObject& b = block(100, 10);
    hit(b, hitter(tags::kUntagged));
    hit(b, hitter(tags::kPlayerBody));
    EXPECT_EQ(b.getComponent<BlockDestroyer>()->Health, 100);
    EXPECT_EQ(shown(b), whole);
}

TEST_F(Blocks, BreakingPaysOneCoinForGoldOnlyAndOnlyOnce) {
    match().fightOf(CountdownKind::Bonus) = true;
    match().bonus.CoinWin = 4;
    // The second hit takes gold from 5 to -5 and pays; the untagged one after it must not pay
    // again. Rock breaks on its only hit for nothing. So 4 + 1 = 5, and starting from 4 shows that
    // the coin is added, not set.
    eng::GameObject& gold = block(15, 10, true);
    eng::GameObject& rock = block(5, 10);
    eng::GameObject& limb = hitter(tags::kPlayerBody);
    hit(gold, limb);  // 5 left: the last crack
    EXPECT_EQ(shown(gold), cracks[9]);
    EXPECT_EQ(match().bonus.CoinWin, 4);
    hit(gold, limb);
    hit(gold, hitter(tags::kUntagged));  // a second contact of the same step
    hit(rock, limb);
    frames(1);
    EXPECT_EQ(countNamed("Block"), 0);
    EXPECT_EQ(match().bonus.CoinWin, 5);
}

TEST_F(Blocks, TemplateBlockTakesARealLimbHitAndShowsItsFirstCrack) {
    content::registerPickupTemplates(world);
    match().fightOf(CountdownKind::Bonus) = true;
    eng::GameObject* b = world.instantiate(content::pickups::kBlockRock, {0, 0});
    ASSERT_NE(b, nullptr);
    auto* destroyer = b->getComponent<BlockDestroyer>();
    ASSERT_EQ(destroyer->DestImg.size(), 10u);
    eng::GameObject& limb = world.create("Fist");
    limb.setTag(std::string(tags::kPlayerBody));
    limb.setPosition({0, 1.5f});
    limb.addComponent<eng::Rigidbody>();
    limb.addComponent<eng::Collider>(eng::ColliderDef::circle(0.2f));
    seconds(1);
    // Exactly one DMG off means one damaging contact in that second. The picture for stage 0 goes
    // with 90 to 99 health, so the template's DMG must lie from 1 to 10.
    EXPECT_EQ(destroyer->Health, 100 - destroyer->DMG);
    EXPECT_EQ(shown(*b), content::crackedBlockPicture(content::BlockKind::Rock, 0));
}

}  // namespace
}  // namespace hf::test
