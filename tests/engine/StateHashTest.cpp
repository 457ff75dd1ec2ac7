#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/StateHash.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60;

// Three tilted chains of hinged boxes and capsules tumbling onto a floor, for `frames` frames;
// `meddle` runs after frame 100, as something a script might do then.
std::string tumble(int frames, const std::function<void(World&)>& meddle = nullptr) {
    Random::seed(7);
    World world;
    GameObject& floor = world.create("floor");
    floor.setPosition({0, -0.5f});
    floor.addComponent<Collider>(ColliderDef::box({30, 1}));
    for (int chain = 0; chain < 3; ++chain) {
        GameObject* previous = nullptr;
        const float tilt = float(chain * 35 - 35);
        for (int i = 0; i < 6; ++i) {
            GameObject& link = world.create("link" + std::to_string(chain));
            link.setPosition(Vec2{float(chain) * 2 - 2, 2.5f + float(chain)} +
                             Vec2{0.5f, 0}.rotated(tilt) * float(i));
            link.setRotation(tilt);
            link.addComponent<Rigidbody>();
            link.addComponent<Collider>(
                i % 2 ? ColliderDef::box({0.5f, 0.15f})
                      : ColliderDef::capsule({0.55f, 0.16f}, CapsuleDirection::Horizontal));
            if (previous)
                link.addComponent<HingeJoint>(
                    HingeDef{.connected = previous, .anchor = {-0.25f, 0}});
            previous = &link;
        }
    }
    for (int f = 0; f < frames; ++f) {
        world.runFrame(kFrame);
        if (f == 100 && meddle) meddle(world);
    }
    StateHash hash;
    hashWorldState(world, hash);
    return hash.hex();
}

TEST(StateHash, TellsAPlayedOnWorldFromOneThatStandsWhereItWas) {
    const std::string played = tumble(300);
    EXPECT_EQ(tumble(300), played);
    EXPECT_NE(tumble(299), played) << "one frame less";
    EXPECT_NE(tumble(300, [](World&) { Random::range(0, 10); }), played)
        << "a number drawn from the match's source";
    EXPECT_NE(tumble(300,
                     [](World& w) {
                         w.find("link1")->getComponent<Rigidbody>()->addForce({0, 1e-3f});
                     }),
              played)
        << "the slightest push";
}

TEST(StateHash, LeavesOutWhatIsOnlySeenOrHeard) {
    const std::string played = tumble(300);
    EXPECT_EQ(tumble(300,
                     [](World& w) {
                         for (int k = 0; k < 5; ++k) {
                             GameObject& splash = w.create("Blood");
                             splash.setPosition({CosmeticRandom::rangeFloat(-3, 3), 1});
                             w.destroy(&splash, 0.5f);
                         }
                     }),
              played);
}

// The world after 300 frames, pinned: the same on every CPU the game is built for (the cross test
// runs this suite on an arm CPU), Box2D's own arithmetic included.
TEST(StateHash, ThePinnedTumbleComesOutTheSameEverywhere) {
    EXPECT_EQ(tumble(300), "0299f1c195a9b3dd");
}

}  // namespace
}  // namespace eng
