#include <gtest/gtest.h>

#include <string_view>

#include "HazardFixture.hpp"
#include "game/arena/LaserMap.hpp"
#include "game/arena/Lasers.hpp"
#include "game/arena/Ships.hpp"
#include "game/state/ModeRules.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf::test {
namespace {

// Each hurting hazard, touched by each kind of limb, before its scene's count-in is over and
// while only another mode's fight flag is up: nobody loses health. Once the scene's own fight
// is on, the same touch hurts, so the gate is not simply shut.
TEST_F(HazardWorld, NoHazardHurtsBeforeTheFightOfItsSceneIsOn) {
    struct Row {
        std::string_view scene;
        bool twoPlayers;
        CountdownKind own, other;
        Victim who;
    };
    using enum Victim;
    using K = CountdownKind;
    const Row rows[] = {
        {"LVL_2", false, K::Campaign, K::Duel, OnePlayer},
        {"LVL_2", false, K::Campaign, K::Campaign2P, Enemy},
        {"LVL_2", true, K::Campaign2P, K::Campaign, SideOne},
        {scenes::kTwoPlayerDuel, true, K::Duel, K::Campaign, SideTwo},
        {scenes::kMultiplayer, false, K::Online, K::Duel, SideOne},
        {scenes::kZombie, false, K::Zombie, K::Zombie2P, Enemy},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.scene << " victim " << int(r.who));
        store->setInt(keys::k2PMode, r.twoPlayers ? 1 : 0);
        eng::GameObject *post = nullptr, *spikes = nullptr, *beam = nullptr, *limb = nullptr;
        loadScene(r.scene, [&](eng::World& w) {
            post = w.instantiate(content::hazards::kShockPost, {-5, 0});
            spikes = w.instantiate(content::hazards::kSpikesAll, {5, 0})->findChild(names::kShips);
            beam = w.instantiate(content::hazards::kLaserEmitter, {0, 9})->findChild("Beam");
            limb = &victimLimb(w, r.who, {0, 3});
        });
        int& health = healthOf(*limb, r.who);
        auto touchAll = [&] {
            spikes->getComponent<Ships>()->onContactBegun(contact(*spikes, *limb, {0, 0.3f}));
            eng::Collision end = contact(*post, *limb, {});
            end.pointCount = 0;
            post->getComponent<Lasers>()->onContactEnded(end);
            beam->getComponent<LaserMap>()->onTriggerEntered(
                {limb, beam->getComponent<eng::Collider>(), limb->getComponent<eng::Collider>()});
        };
        match().fight.fill(false);
        match().fightOf(r.other) = true;
        ASSERT_FALSE(fightOnScreen(world));
        touchAll();
        EXPECT_EQ(health, 100) << "before the fight";
        match().fightOf(r.own) = true;
        touchAll();
        EXPECT_LT(health, 100) << "in the fight";
    }
}

}  // namespace
}  // namespace hf::test
