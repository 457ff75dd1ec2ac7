/*
 * Checks what touching the spikes does to health, to their picture, to the blood effect and to the
 * hit sound request. The main test is a table: each row writes the settings, loads a scene, resets
 * the shared match flags, sends one contact to Ships and compares all the results. The store and
 * the match state outlive a row, so whatever a row depends on has to be written again before its
 * contact. The last test leaves the contact to the physics engine, which shows that a real landing
 * reaches the same handler.
 */
#include <gtest/gtest.h>

#include <string>

#include "HazardFixture.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/arena/Ships.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/combat/kick.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

// The scene name is itself an input here: the same touch by the same limb can cost two in one
// scene and four in another.
constexpr std::string_view kLevel = "LVL_1";
constexpr std::string_view kDuel = scenes::kTwoPlayerDuel;
constexpr std::string_view kOnline = scenes::kMultiplayer;

// Both serves the online row, where one touch has to prove that neither booster is looked at.
enum class Boost { None, Shield, Invulnerable, Both };

// The Ships script sits on a child of the template, not on the root that instantiate returns.
eng::GameObject* spikesOf(eng::GameObject& clone) {
    return clone.findChild(names::kShips);
}

// One touch of a limb on the spikes, by scene, mode, boosters and blood setting: what it costs,
// whether the spikes turn red, how many splashes appear and whether the hit sound is asked for.
TEST_F(HazardWorld, SpikesHurtByModeBoostersAndBloodSetting) {
    struct Row {
        std::string_view spikes;  // template
        std::string_view scene;
        bool twoPlayers;
        Boost boost;
        bool bloodHidden;
        Victim who;
        int startHealth;
        // May be below zero, since the damage is not clamped: 1 less 2 gives -1.
        int after;
        // Covers both the isBlood flag and the texture, which have to change together.
        bool bloody;
        int splashes;
        // Stays false for an enemy even when it is hurt, so it cannot be derived from the loss of
        // health.
        bool kicked;
    };
    using content::hazards::kSpikes;
    using content::hazards::kSpikesAll;
    using enum Victim;
    // A plain hit costs two. In the local duel with two-player mode on, two rules answer the same
    // touch: 100 - 2 - 2 = 96, with a splash from each. A shield cancels only the campaign rule
    // there, leaving 98 and one splash. Hiding blood removes the red picture and the splashes but
    // neither the damage nor the sound request.
    const Row rows[] = {
        // Campaign, one player.
        {kSpikes, kLevel, false, Boost::None, false, OnePlayer, 100, 98, true, 1, true},
        {kSpikes, kLevel, false, Boost::None, true, OnePlayer, 100, 98, false, 0, true},
        {kSpikes, kLevel, false, Boost::Shield, false, OnePlayer, 100, 100, false, 0, false},
        {kSpikes, kLevel, false, Boost::Invulnerable, false, OnePlayer, 100, 100, false, 0, false},
        {kSpikes, kLevel, false, Boost::None, false, OnePlayer, 0, 0, false, 0, false},
        {kSpikes, kLevel, false, Boost::None, false, OnePlayer, 1, -1, true, 1, true},
        // Campaign, two players: the side's static, still spared by a booster.
        {kSpikes, kLevel, true, Boost::None, false, SideOne, 100, 98, true, 1, true},
        {kSpikes, kLevel, true, Boost::None, false, SideTwo, 100, 98, true, 1, true},
        {kSpikes, kLevel, true, Boost::Shield, false, SideOne, 100, 100, false, 0, false},
        // The online duel ignores boosters.
        {kSpikes, kOnline, false, Boost::Both, false, SideOne, 100, 98, true, 1, true},
        // The local duel hurts on top of the campaign rule.
        {kSpikes, kDuel, true, Boost::None, false, SideOne, 100, 96, true, 2, true},
        {kSpikes, kDuel, true, Boost::None, false, SideTwo, 100, 96, true, 2, true},
        {kSpikes, kDuel, true, Boost::None, true, SideOne, 100, 96, false, 0, true},
        {kSpikes, kDuel, true, Boost::Shield, false, SideTwo, 100, 98, true, 1, true},
        {kSpikes, kDuel, false, Boost::None, false, SideOne, 100, 98, true, 1, true},
        // Enemies: only spikes that hurt them, only while they live; they never paint the spikes.
        {kSpikesAll, kLevel, false, Boost::None, false, Enemy, 100, 98, false, 1, false},
        {kSpikesAll, kLevel, false, Boost::None, true, Enemy, 100, 98, false, 0, false},
        {kSpikesAll, kLevel, false, Boost::None, false, Enemy, 0, 0, false, 0, false},
        {kSpikes, kLevel, false, Boost::None, false, Enemy, 100, 100, false, 0, false},
    };
    const eng::Vec2 at{0.3f, 0.3f};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << r.spikes << " in " << r.scene << ", 2P " << r.twoPlayers << ", boost "
                     << int(r.boost) << ", blood hidden " << r.bloodHidden << ", victim "
                     << int(r.who) << " at " << r.startHealth);
        store->setInt(keys::k2PMode, r.twoPlayers ? 1 : 0);
        store->setInt(keys::kPRT, r.bloodHidden ? 1 : 0);
        // Taken from the victim and not from the mode, because the online row has two sides while
        // two-player mode is off.
        const bool twoSides = r.who == SideOne || r.who == SideTwo;
        const Victim otherSide = r.who == SideOne ? SideTwo : SideOne;
        eng::GameObject *strip = nullptr, *limb = nullptr, *other = nullptr;
        loadScene(r.scene, [&](eng::World& w) {
            strip = spikesOf(*w.instantiate(r.spikes));
            // The limbs are placed well away from the strip, so that the frame run below does not
            // bring a touch of its own before the one under test.
            limb = &victimLimb(w, r.who, {5, 5});
            if (twoSides) other = &victimLimb(w, otherSide, {-5, 5});
        });
        ASSERT_TRUE(strip);
        auto* spikes = strip->getComponent<Ships>();
        auto* look = strip->getComponent<eng::SpriteRenderer>();
        ASSERT_TRUE(spikes && look);
        frames(1);
        ASSERT_EQ(look->texture, spikes->normalS) << "clean at start";

        // Assigned in both directions, so a row without boosters also clears what the row before
        // it switched on.
        match().boosters.shieldActive = r.boost == Boost::Shield || r.boost == Boost::Both;
        match().boosters.InvulnerabilityActive =
            r.boost == Boost::Invulnerable || r.boost == Boost::Both;
        // The handler only ever raises this request in these rows, so a true left by the previous
        // row would hide a missing one.
        match().sounds.kick = false;
        eng::Log::clear();
        int& health = healthOf(*limb, r.who);
        health = r.startHealth;

        spikes->onContactBegun(contact(*strip, *limb, at));

        EXPECT_EQ(health, r.after);
        EXPECT_EQ(spikes->isBlood, r.bloody);
        EXPECT_EQ(look->texture, r.bloody ? spikes->bloodS : spikes->normalS);
        EXPECT_EQ(clones(content::effects::kBlood), r.splashes);
        EXPECT_EQ(match().sounds.kick, r.kicked);
        if (other) {
            EXPECT_EQ(healthOf(*other, otherSide), 100) << "the other side is spared";
        }
        // Damage to the first side also logs a D followed by the health that remains, such as D96
        // after the double hit in the duel.
        if (r.who == SideOne && r.after < r.startHealth) {
            EXPECT_TRUE(eng::Log::contains("D" + std::to_string(r.after)));
        }
        // Every splash must lie at the contact point, unrotated. Rows that expect no splash pass
        // through this loop without checking anything, which is why the count is compared
        // separately above.
        for (eng::GameObject* o : world.objects()) {
            if (o->name() != std::string(content::effects::kBlood) + "(Clone)") continue;
            EXPECT_NEAR(o->position().x, at.x, 1e-4f);
            EXPECT_NEAR(o->position().y, at.y, 1e-4f);
            EXPECT_EQ(o->local().position.z, Ships::kEffectDepth) << "in front of the fight";
            EXPECT_EQ(o->rotation(), 0);
        }
    }
}

// The red picture comes with the first bloody hit and stays; later hits still hurt and splash.
TEST_F(HazardWorld, SpikesTurnBloodyOnceAndStaySo) {
    eng::GameObject *strip = nullptr, *limb = nullptr;
    loadScene(kLevel, [&](eng::World& w) {
        strip = spikesOf(*w.instantiate(content::hazards::kSpikes));
        limb = &victimLimb(w, Victim::OnePlayer, {5, 5});
    });
    frames(1);
    auto* spikes = strip->getComponent<Ships>();
    // No contact end is sent between the hits, and each begin still costs two: 100 - 3 * 2 = 94.
    for (int hit = 1; hit <= 3; ++hit) spikes->onContactBegun(contact(*strip, *limb, {0, 0.3f}));
    EXPECT_EQ(healthOf(*limb, Victim::OnePlayer), 94);
    EXPECT_EQ(clones(content::effects::kBlood), 3);
    EXPECT_TRUE(spikes->isBlood);
    EXPECT_EQ(strip->getComponent<eng::SpriteRenderer>()->texture, spikes->bloodS);
}

// Through the physics engine: a limb thrown down onto the template's spikes is hurt once, and
// the fighter's head ("Player") counts as a limb too.
TEST_F(HazardWorld, ALimbLandingOnTheSpikesIsHurtOnce) {
    for (std::string_view tag : {tags::kPlayerBody, tags::kPlayer}) {
        SCOPED_TRACE(tag);
        eng::GameObject* limb = nullptr;
        loadScene(kLevel, [&](eng::World& w) {
            w.instantiate(content::hazards::kSpikes, {0, 0});
            limb = &victimLimb(w, Victim::OnePlayer, {0, 1.2f});
            // Replaces the body tag that victimLimb gave the limb, so the second pass lands with
            // the head's tag.
            limb->setTag(std::string(tag));
        });
        frames(1);
        // The limb has no gravity and would hover, so it is thrown. At 4 per second it covers its
        // 1.2 of height in about 0.3 s, and the rest of the 1.5 s would reveal a second charge
        // while it lies there.
        limb->getComponent<eng::Rigidbody>()->setVelocity({0, -4});
        seconds(1.5f);
        EXPECT_EQ(healthOf(*limb, Victim::OnePlayer), 98);
    }
}

}  // namespace
}  // namespace hf::test
