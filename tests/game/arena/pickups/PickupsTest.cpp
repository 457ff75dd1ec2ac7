/*
 * Checks what the coin, the health pickup and the bonus bumper give, to whom, and how often. Some
 * tests let physics bring a limb to the pickup, but most hand a contact straight to the component,
 * so that exactly one report is made at a known moment. Results are read from the stored money,
 * the fighter's health or the shared match state. Objects that are used up stay pending until a
 * frame is stepped, which is why several checks come before the next frame and others after it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "../../combat/CombatFixture.hpp"
#include "content/pickups/Pickups.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/arena/pickups/AddGold.hpp"
#include "game/arena/pickups/AddHealth.hpp"
#include "game/arena/pickups/DamagedBonus.hpp"
#include "game/arena/pickups/P50.hpp"
#include "game/combat/PlayerHealth.hpp"
#include "game/combat/kick.hpp"
#include "game/modes/gold/CountDounBonus.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

class Pickups : public CombatWorld {
  protected:
    void SetUp() override {
        CombatWorld::SetUp();
        content::registerPickupTemplates(world);
    }
    // A loose limb without gravity, tagged as the side it belongs to.
    eng::GameObject& limb(std::string_view tag, eng::Vec2 at, eng::GameObject* parent = nullptr) {
        eng::GameObject& o = world.create("Limb", parent);
        o.setTag(std::string(tag));
        o.setPosition(at);
        o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.gravityScale = 0});
        o.addComponent<eng::Collider>(eng::ColliderDef::circle(0.2f));
        return o;
    }
    // Builds the report that physics would send to self: the object that came in, then self's own
    // collider, then the other's. Both objects need a collider for it to be complete.
    static eng::TriggerContact entered(eng::GameObject& self, eng::GameObject& other) {
        return {&other, self.getComponent<eng::Collider>(), other.getComponent<eng::Collider>()};
    }
    // Finds the coin effect by its P50 component and passes over one that is already due for
    // removal. Gives null when there is none, which the tests use as the sign that it has gone.
    eng::GameObject* effect() const {
        for (auto* o : world.objects())
            if (!o->destroyPending() && o->getComponent<P50>()) return o;
        return nullptr;
    }
    int money() const { return store->getInt(keys::kMoney); }
};

TEST_F(Pickups, CoinTakenByALimbPays50AndLeavesOneRisingFadingEffect) {
    store->setInt(keys::kMoney, 120);
    world.instantiate(content::pickups::kCoin, {0, 1});
    // At 6 units a second the limb covers the two units to the coin in about a third of a second.
    // The limit of 60 frames below keeps a miss from looping forever.
    limb(tags::kPlayerBody, {-2, 1}).getComponent<eng::Rigidbody>()->setVelocity({6, 0});
    for (int k = 0; k < 60 && !effect(); ++k) frames(1);
    EXPECT_EQ(money(), 170);
    EXPECT_EQ(clones(content::pickups::kCoin), 0) << "the coin is used up";
    eng::GameObject* fx = effect();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(clones(content::pickups::kCoinEffect), 1);
    float y0 = fx->position().y;
    frames(10);
    // Ten frames raise the effect by 1 and take 0.2 off its alpha, that is 0.1 and 0.02 a frame.
    // At that rate it is fully faded after 50 frames. The tolerances allow for one frame more or
    // less.
    EXPECT_NEAR(fx->position().y - y0, 1.0f, 0.11f);
    EXPECT_NEAR(fx->getComponent<eng::SpriteRenderer>()->color.a, 0.8f, 0.021f);
    frames(34);
    EXPECT_NE(effect(), nullptr) << "still fading after 45 frames";
    frames(8);
    EXPECT_EQ(effect(), nullptr) << "gone after about 50 frames";
    EXPECT_EQ(money(), 170);
}

TEST_F(Pickups, CoinIgnoresOthersPaysOnceAndSaturates) {
    // Only 10 short of the largest int, so adding the coin's 50 plainly would overflow. The sum
    // has to stop at INT_MAX.
    store->setInt(keys::kMoney, INT_MAX - 10);
    eng::GameObject* coin = world.instantiate(content::pickups::kCoin, {0, 1});
    auto* gold = coin->getComponent<AddGold>();
    gold->onTriggerEntered(entered(*coin, limb(tags::kAIBody, {0, 1})));
    gold->onTriggerEntered(entered(*coin, limb(tags::kPlayer, {0, 1})));
    EXPECT_EQ(money(), INT_MAX - 10) << "only a limb tagged PlayerBody takes it";
    gold->onTriggerEntered(entered(*coin, limb(tags::kPlayerBody, {0, 1})));
    // The used coin still exists until the next frame, so a second limb can report in the same
    // step. Money already at its ceiling would not show a second payment, and the count of effects
    // shows that the coin was taken once.
    gold->onTriggerEntered(entered(*coin, limb(tags::kPlayerBody, {0, 1})));  // same step
    frames(1);
    EXPECT_EQ(money(), INT_MAX);
    EXPECT_EQ(clones(content::pickups::kCoinEffect), 1);
}

TEST_F(Pickups, CoinChimePlaysOnlyWithMusicSettingAtZero) {
    // Zero is the value that lets the chime play. The sprite is shown either way.
    for (int bgm : {0, 1}) {
        store->setInt(keys::kBGM, bgm);
        eng::GameObject* fx = world.instantiate(content::pickups::kCoinEffect, {0, 0});
        frames(1);
        EXPECT_EQ(fx->getComponent<eng::AudioSource>()->isPlaying(), bgm == 0) << bgm;
        EXPECT_TRUE(fx->getComponent<eng::SpriteRenderer>()->visible);
        world.destroy(fx);
        frames(1);
    }
}

TEST_F(Pickups, HealthPickupFillsALivingFighterToFullAndIsUsedUp) {
    struct Row {
        int before, after;
        bool usedUp;
    };
    // A fighter already down is not brought back.
    for (Row r : {Row{10, 100, true}, Row{100, 100, true}, Row{0, 0, false}}) {
        // A fighter at full health still uses the pickup up, while one at 0 leaves it in place.
        eng::GameObject& fighter = world.create("Fighter");
        auto& health = fighter.addComponent<PlayerHealth>();
        health.iHealth = r.before;
        // The arm is a child of the fighter, so the pickup has to find the health on an object
        // above the limb that touched it.
        eng::GameObject& arm = limb(tags::kPlayerBody, {0, 0}, &fighter);
        eng::GameObject* pickup = world.instantiate(content::pickups::kHealth, {0, 0});
        auto* heal = pickup->getComponent<AddHealth>();
        heal->onTriggerEntered(entered(*pickup, limb(tags::kAIBody, {0, 0})));
        EXPECT_EQ(health.iHealth, r.before) << "an enemy limb takes nothing";
        heal->onTriggerEntered(entered(*pickup, arm));
        EXPECT_EQ(health.iHealth, r.after) << r.before;
        EXPECT_EQ(pickup->destroyPending(), r.usedUp) << r.before;
        // Clears the world for the next row. Walking the list while destroying relies on objects
        // staying in it until the frame below.
        for (auto* o : world.objects()) world.destroy(o);
        frames(1);
    }
}

TEST_F(Pickups, HealthPickupPulsesBetweenItsLimits) {
    eng::GameObject* pickup = world.instantiate(content::pickups::kHealth, {0, 0});
    // Both start outside the pulse's range, so the first sample replaces them. The limits checked
    // below are about 0.9 and 1.2, with a little room for the step that overshoots before the
    // scale turns back.
    float smallest = 10, largest = 0;
    for (int k = 0; k < 300; ++k) {
        frames(1);
        float s = pickup->local().scale.x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_GT(largest, 1.19f);
    EXPECT_LT(largest, 1.22f);
    EXPECT_LT(smallest, 0.91f);
    EXPECT_GT(smallest, 0.88f);
}

TEST_F(Pickups, BumperPaysThreePerHitOnlyWhileTheBonusRoundRuns) {
    eng::GameObject* bumper = world.instantiate(content::pickups::kBumper, {0, 3});
    auto* bonus = bumper->getComponent<DamagedBonus>();
    // Each call makes a fresh limb left of the bumper and reports a contact between the two, so a
    // push away from that point sends the limb left and the bumper right.
    auto hitBy = [&](std::string_view tag) {
        eng::GameObject& l = limb(tag, {-1.5f, 3});  // clear of it: only this report counts
        bonus->onContactBegun(contact(*bumper, l, {-0.5f, 3}));
        return &l;
    };
    hitBy(tags::kPlayerBody);
    EXPECT_EQ(match().bonus.CoinWin, 0) << "before the count-in ends";
    EXPECT_FALSE(match().sounds.kick);

    // Three reports follow and the total is 6, so two of them pay three each and one pays nothing.
    match().fightOf(CountdownKind::Bonus) = true;
    eng::GameObject* hitter = hitBy(tags::kPlayerBody);
    hitBy(tags::kPlayer);
    hitBy(tags::kAIBody);
    EXPECT_EQ(match().bonus.CoinWin, 6);
    EXPECT_TRUE(match().sounds.kick);
    frames(2);
    EXPECT_LT(hitter->getComponent<eng::Rigidbody>()->velocity().x, -1) << "thrown away";
    EXPECT_GT(bumper->getComponent<eng::Rigidbody>()->velocity().x, 0.2f)
        << "and the bumper swings";

    // The fight flag is still up here, so the end of the bonus time has to stop the payment by
    // itself. What was won before is kept.
    match().bonus.isTimeEnd = true;
    hitBy(tags::kPlayerBody);
    EXPECT_EQ(match().bonus.CoinWin, 6) << "after the bonus time is over";
}

}  // namespace
}  // namespace hf::test
