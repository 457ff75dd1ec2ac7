#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/combat/move.hpp"
#include "support/GameWorld.hpp"

namespace hf {
namespace {

// A head of 2 kg floating free, pushed by `move` with the stick held up.
struct FloatingHead : test::GameWorld {
    eng::Rigidbody* head = nullptr;
    FloatingHead() {
        world.physics().setGravity({0, 0});
        eng::GameObject& o = world.create("Head");
        o.addComponent<eng::Collider>(eng::ColliderDef::circle(0.3f));
        head = &o.addComponent<eng::Rigidbody>(eng::RigidbodyDef{.mass = 2});
        world.create("Fighter").addComponent<move>()._head = &o;
        input.setScriptAxis("Vertical", 1);
    }
    // Frames of `seconds` until the physics has taken `steps` steps in all.
    void runSteps(uint64_t steps, float frameSeconds) {
        while (world.physics().stepCount() < steps) {
            world.runFrame(frameSeconds);
            input.beginFrame();
        }
    }
};

// The speeds were tuned as one push a frame at 60 frames a second: 32 N for 60 frames, each
// frame's push taken by a 0.02 s step, is 38.4 N s a second.
TEST(PushPerStep, AHeldStickPushesAsHardEverySecondAtAnyFrameRate) {
    float atSixty = 0;
    for (float fps : {60.0f, 24.0f, 30.0f, 75.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        FloatingHead w;
        w.runSteps(1, 1 / fps);
        EXPECT_GT(w.head->velocity().y, 0) << "pushed in the step that read the stick";
        w.runSteps(50, 1 / fps);
        const float momentum = w.head->velocity().y * w.head->mass();
        EXPECT_NEAR(momentum, 32 * 60 * 0.02f, 1e-3f);
        if (fps == 60) atSixty = momentum;
        EXPECT_EQ(momentum, atSixty) << "bit for bit, whatever the frame rate";
    }
}

TEST(PushPerStep, APausedFightStoresNoPushForLater) {
    FloatingHead w;
    w.runSteps(1, test::kFrameSeconds);
    const float oneStep = w.head->velocity().y;
    w.world.time().timeScale = 0;
    w.frames(120);
    w.world.time().timeScale = 1;
    w.runSteps(2, test::kFrameSeconds);
    EXPECT_NEAR(w.head->velocity().y, 2 * oneStep, 1e-4f) << "two seconds held while paused";
}

}  // namespace
}  // namespace hf
