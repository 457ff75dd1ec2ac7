/*
 * Checks a beam that lights and goes dark by the clock and takes one health on entry, and a post
 * that takes nine when a contact ends. The timed tests run the world, so the scripts' own clocks
 * and the physics produce the result. The table tests instead load a fresh scene for each row, set
 * the starting health through the reference from healthOf, and hand one contact straight to
 * LaserMap or Lasers. The health must be set after the load, because the limb that leads to it is
 * created there.
 */
#include <gtest/gtest.h>

#include "HazardFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/arena/LaserMap.hpp"
#include "game/arena/Lasers.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/state/MatchState.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

constexpr std::string_view kLevel = "LVL_1";

TEST_F(HazardWorld, LaserIsDarkTenSecondsThenLitTenAndHumsWhateverTheSoundSetting) {
    store->setInt(keys::kSFX, 1);  // sound effects off
    eng::GameObject* emitter = nullptr;
    loadScene(kLevel,
              [&](eng::World& w) { emitter = w.instantiate(content::hazards::kLaserEmitter); });
    eng::GameObject* beam = emitter->findChild("Beam");
    auto* hum = emitter->getComponent<eng::AudioSource>();
    ASSERT_TRUE(beam && hum);
    frames(1);
    ASSERT_TRUE(hum->clip) << "the emitter hands its source the hum at start";

    struct Mark {
        float at;
        bool lit;
    };
    // The marks count from the load and one frame has already run, so each step advances only by
    // the difference. From 9.8 to 10.2, for example, 0.4 s pass across the switch at ten seconds.
    float now = kFrame;
    for (Mark m : {Mark{0.1f, false}, Mark{9.8f, false}, Mark{10.2f, true}, Mark{19.8f, true},
                   Mark{20.2f, false}, Mark{29.8f, false}, Mark{30.2f, true}}) {
        seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(beam->activeSelf(), m.lit) << "at " << m.at << " s";
        EXPECT_EQ(hum->isPlaying(), m.lit) << "at " << m.at << " s";
    }
    hum->stop();  // as if the clip had run out
    frames(1);
    EXPECT_TRUE(hum->isPlaying()) << "the hum repeats while the beam is lit";
}

// A real limb waits where the beam will appear: it is burnt once when the beam lights, not again
// while it stays inside, and once more when the beam lights the next time. Boosters do not help.
TEST_F(HazardWorld, APlayerLimbEnteringTheLitBeamLosesOneEvenShielded) {
    eng::GameObject* limb = nullptr;
    loadScene(kLevel, [&](eng::World& w) {
        w.instantiate(content::hazards::kLaserEmitter, {0, 5});
        limb = &victimLimb(w, Victim::OnePlayer, {0, 3});
    });
    // Both flags are set together, so the loss below shows that neither one spares the limb.
    match().boosters.shieldActive = true;
    match().boosters.InvulnerabilityActive = true;
    int& health = healthOf(*limb, Victim::OnePlayer);
    seconds(9.8f);
    EXPECT_EQ(health, 100);
    seconds(0.5f);
    EXPECT_EQ(health, 99);
    seconds(5);
    EXPECT_EQ(health, 99) << "staying inside costs nothing more";
    // The clock goes from 15.3 s to 30.3 s, which spans the whole dark phase from 20 to 30, so the
    // beam has gone out and lit again around a limb that never moved.
    seconds(15);
    EXPECT_EQ(health, 98) << "lit again, the beam counts a new entry";
}

// Whose health the beam takes from, by the kind of limb and the mode.
TEST_F(HazardWorld, TheBeamBurnsTheHealthTheLimbStandsFor) {
    struct Row {
        Victim who;
        bool twoPlayers;
        int startHealth;
    };
    for (Row r : {Row{Victim::OnePlayer, false, 100}, Row{Victim::SideOne, true, 100},
                  Row{Victim::SideTwo, true, 100}, Row{Victim::Enemy, false, 100},
                  Row{Victim::Enemy, false, -50}}) {
        // Written for every row, because the one-player enemy rows follow two-player ones and
        // would otherwise inherit their mode.
        store->setInt(keys::k2PMode, r.twoPlayers ? 1 : 0);
        const Victim otherSide = r.who == Victim::SideOne ? Victim::SideTwo : Victim::SideOne;
        eng::GameObject *beam = nullptr, *limb = nullptr, *other = nullptr;
        loadScene(kLevel, [&](eng::World& w) {
            beam = w.instantiate(content::hazards::kLaserEmitter)->findChild("Beam");
            limb = &victimLimb(w, r.who, {5, 5});
            if (r.twoPlayers) other = &victimLimb(w, otherSide, {-5, 5});
        });
        int& health = healthOf(*limb, r.who);
        // The enemy row at -50 must end at -51: the beam does not ask whether its victim is still
        // alive, unlike the post below.
        health = r.startHealth;
        eng::TriggerContact entry{limb, beam->getComponent<eng::Collider>(),
                                  limb->getComponent<eng::Collider>()};
        // Calling the handler directly avoids the ten-second wait for the beam to light and
        // guarantees exactly one entry.
        beam->getComponent<LaserMap>()->onTriggerEntered(entry);
        EXPECT_EQ(health, r.startHealth - 1) << int(r.who) << " starting at " << r.startHealth;
        if (other) {
            EXPECT_EQ(healthOf(*other, otherSide), 100) << "the other side is spared";
        }
    }
}

TEST_F(HazardWorld, ShockPostTakesNineFromALivingEnemyWhenTheContactEnds) {
    struct Row {
        Victim who;
        int startHealth;
        int afterEnd;
    };
    // A living enemy goes from 100 to 91, one already at 0 stays there instead of dropping to -9,
    // and a player's limb loses nothing.
    for (Row r : {Row{Victim::Enemy, 100, 91}, Row{Victim::Enemy, 0, 0},
                  Row{Victim::OnePlayer, 100, 100}}) {
        eng::GameObject *post = nullptr, *limb = nullptr;
        loadScene(kLevel, [&](eng::World& w) {
            post = w.instantiate(content::hazards::kShockPost, {0, 0});
            limb = &victimLimb(w, r.who, {0.4f, 1});
        });
        int& health = healthOf(*limb, r.who);
        health = r.startHealth;
        auto* shock = post->getComponent<Lasers>();
        shock->onContactBegun(contact(*post, *limb, {0.22f, 1}));
        EXPECT_EQ(health, r.startHealth) << "touching alone does nothing";
        eng::Collision end = contact(*post, *limb, {});
        // An ended contact has no touching points left, so the handler must find its victim
        // without reading one.
        end.pointCount = 0;
        shock->onContactEnded(end);
        EXPECT_EQ(health, r.afterEnd) << int(r.who) << " starting at " << r.startHealth;
    }
}

}  // namespace
}  // namespace hf::test
