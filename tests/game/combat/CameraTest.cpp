/*
 * Checks the two camera scripts by running a small world frame by frame and reading where the
 * camera ends up. In one fixture a SmoothCamera on the camera object eases it toward a target
 * head; in the other a CameraPos on an object of its own keeps two heads in view by moving the
 * camera and widening its picture. The tests place the heads, run frames and compare position and
 * orthographic size. Both fixtures reset the shared flags before building anything, so no test
 * starts from what another one left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/state/SharedFlags.hpp"

namespace hf {
namespace {

constexpr float kFrame = 1.0f / 60;

struct FollowCamera : ::testing::Test {
    eng::World world;
    eng::GameObject* camera = nullptr;
    eng::GameObject* head = nullptr;
    SmoothCamera* follow = nullptr;

    void SetUp() override {
        resetSharedFlags();
        camera = &world.create("Main Camera");
        camera->local().position = {0, 0, -10};
        camera->addComponent<eng::Camera>();
        follow = &camera->addComponent<SmoothCamera>();
        head = &world.create("Head");
    }
    // Rounds to the nearest whole frame, because s / kFrame in float may land just below an
    // integer and a plain cast would then lose a frame. Half a second gives 30 frames.
    void seconds(float s) {
        for (int k = 0; k < int(std::lround(s / kFrame)); ++k) world.runFrame(kFrame);
    }
};

TEST_F(FollowCamera, StaysWhereItIsWithoutATarget) {
    camera->setPosition({3, 2});
    head->setPosition({20, 5});
    seconds(1);
    EXPECT_EQ(camera->position(), (eng::Vec2{3, 2}));
    follow->target = head;
    world.destroy(head);  // gone at the end of this frame
    world.runFrame(kFrame);
    // Sampled after the frame in which the head still existed, so a last move toward it does not
    // count against the check.
    eng::Vec2 left = camera->position();
    seconds(1);
    EXPECT_EQ(camera->position(), left) << "a destroyed target reads as none";
}

TEST_F(FollowCamera, CatchesAJumpingTargetSmoothlyAboutAFewTenthsLater) {
    follow->target = head;
    seconds(0.5f);
    head->setPosition({10, 0});
    float previous = 0;
    // The bounds are checked in every frame, since an overshoot that later swings back would not
    // show in the final position.
    for (int k = 1; k <= 60; ++k) {
        world.runFrame(kFrame);
        float x = camera->position().x;
        ASSERT_GE(x, previous) << "eases in one direction";
        ASSERT_LE(x, 10.0f) << "never overshoots";
        previous = x;
        if (k == 9) {  // 0.15 s after the jump: well on its way, not there yet
            EXPECT_GT(x, 4);
            EXPECT_LT(x, 8);
        }
    }
    EXPECT_NEAR(camera->position().x, 10, 0.05f) << "there a second later";
    EXPECT_EQ(camera->local().position.z, -10) << "the camera's depth is its own";
}

TEST_F(FollowCamera, TrailsAMovingTargetByTheDampTime) {
    follow->target = head;
    follow->offsetX = 1;
    follow->offsetY = 0.5f;
    const float speed = 6;
    for (int k = 1; k <= 180; ++k) {
        // Computed from k instead of summed, so rounding errors do not pile up: 0.1 unit a frame,
        // 18 units at k = 180.
        head->setPosition({speed * kFrame * float(k), 0});
        world.runFrame(kFrame);
    }
    // The aim is the head plus offsetX, 18 + 1 = 19. Three seconds let the start-up fade, which
    // leaves the steady lag of speed times dampTime. The height aim never moves, so no lag remains
    // there.
    float aim = head->position().x + 1;
    EXPECT_NEAR(aim - camera->position().x, speed * follow->dampTime, 0.05f);
    EXPECT_NEAR(camera->position().y, 0.5f, 0.01f);
}

struct TwoShot : ::testing::Test {
    eng::World world;
    eng::GameObject* camera = nullptr;
    eng::Camera* view = nullptr;
    eng::GameObject* one = nullptr;
    eng::GameObject* two = nullptr;
    CameraPos* framing = nullptr;

    void SetUp() override {
        resetSharedFlags();
        camera = &world.create("Main Camera");
        camera->local().position = {0, 0, -10};
        view = &camera->addComponent<eng::Camera>(4.0f);
        one = &world.create("P1Head");
        two = &world.create("P2Head");
        framing = &world.create("Framing").addComponent<CameraPos>();
        framing->t1 = one;
        framing->t2 = two;
        framing->cam = camera;
    }
    void steps(int n) {
        for (int k = 0; k < n; ++k) world.runFrame(eng::Time::kFixedDeltaTime);
    }
};

TEST_F(TwoShot, FramesTheMidpointAndWidensWithTheSeparation) {
    one->setPosition({10, 0});
    two->setPosition({6, 0});
    steps(1);
    // The midpoint of 10 and 6 is 8 and the camera starts at 0, so one step must reach 0.8 x 8 =
    // 6.4.
    EXPECT_NEAR(camera->position().x, 6.4f, 1e-4f) << "0.8 of the way in one physics step";
    steps(5);
    EXPECT_EQ(camera->position(), (eng::Vec2{8, 0})) << "settles exactly on the midpoint";
    EXPECT_EQ(camera->local().position.z, -10);
    // 4 apart x 1.5 backing away per unit = 6 units back, a third of it added to the half-height.
    EXPECT_EQ(view->orthographicSize, 6);
}

TEST_F(TwoShot, KeepsBothFightersInViewHoweverFarApart) {
    struct Case {
        eng::Vec2 a, b;
    };
    // The pair at one point has to stay last, because the check after the loop reads the size that
    // this case leaves behind.
    const Case cases[] = {{{-3, 0}, {3, 0}},
                          {{-25, 1}, {18, 0}},
                          {{40, 2}, {44, 30}},
                          {{0, -12}, {0, 12}},
                          {{2, 2}, {2, 2}}};
    for (const Case& c : cases) {
        one->setPosition(c.a);
        two->setPosition(c.b);
        steps(20);
        for (eng::Vec2 viewport : {eng::Vec2{1280, 720}, eng::Vec2{1024, 768}}) {
            eng::Vec2 half = view->halfExtents(viewport);
            for (eng::Vec2 p : {c.a, c.b}) {
                eng::Vec2 off = p - camera->position();
                // baseSize serves as a margin around each fighter. The vertical pair is the tight
                // one: 24 apart gives a half-height of 4 + 24 x 1.5 / 3 = 16, and 12 from the
                // midpoint plus 4 is also 16.
                EXPECT_LE(std::abs(off.x) + framing->baseSize, half.x) << p.x << ", " << p.y;
                EXPECT_LE(std::abs(off.y) + framing->baseSize, half.y) << p.x << ", " << p.y;
            }
        }
    }
    EXPECT_EQ(view->orthographicSize, framing->baseSize) << "the closest view when together";
}

TEST_F(TwoShot, HoldsStillWhileAFighterIsMissing) {
    one->setPosition({10, 0});
    two->setPosition({6, 0});
    world.destroy(two);  // gone at the end of this frame
    steps(1);
    eng::Vec2 left = camera->position();
    float size = view->orthographicSize;
    steps(10);
    EXPECT_EQ(camera->position(), left);
    EXPECT_EQ(view->orthographicSize, size);
}

}  // namespace
}  // namespace hf
