#include "engine/render/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

using namespace eng;

namespace {

// Wide outputs keep the view's height; outputs narrower than 16:9 keep the width a 16:9 output
// shows, so an upright phone sees the whole arena across and more sky and ground instead.
TEST(Camera, NarrowOutputsKeepTheWidthOfTheNarrowestAspect) {
    World world;
    Camera& camera = world.create("Camera").addComponent<Camera>(5.0f);
    camera.narrowestAspect = 16.0f / 9.0f;
    struct Case {
        Vec2 viewport;
        Vec2 halfExtents;
    } cases[] = {
        {{1280, 720}, {5 * 16.0f / 9, 5}},
        {{2560, 720}, {5 * 32.0f / 9, 5}},
        {{1024, 768}, {5 * 16.0f / 9, 5 * 16.0f / 9 * 768 / 1024}},
        {{360, 640}, {5 * 16.0f / 9, 5 * 16.0f / 9 * 640 / 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << "x" << c.viewport.y);
        Vec2 half = camera.halfExtents(c.viewport);
        EXPECT_NEAR(half.x, c.halfExtents.x, 1e-4f);
        EXPECT_NEAR(half.y, c.halfExtents.y, 1e-4f);
        // The mapping is the same both ways.
        Vec2 p = camera.screenToWorld(camera.worldToScreen({3, -2}, c.viewport), c.viewport);
        EXPECT_NEAR(p.x, 3, 1e-4f);
        EXPECT_NEAR(p.y, -2, 1e-4f);
    }
    camera.narrowestAspect = 0;  // the height kept whatever the shape
    EXPECT_NEAR(camera.halfExtents({360, 640}).y, 5, 1e-4f);
}

}  // namespace
