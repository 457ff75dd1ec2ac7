/*
 * Feeds NaN, infinities and out-of-range numbers to bodies, positions and the frame clock, and
 * checks that each is refused with a log line while the world stays finite. The body tests run
 * through the fixture, which silences the log's echo and drops older lines so that the lines read
 * later belong to the test. The time scale test builds its own worlds and switches the echo
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PhysicsScene.hpp"
#include "engine/Log.hpp"

namespace eng::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class NonFinite : public PhysicsScene {
  protected:
    void SetUp() override {
        // The floor is made first, so whatever its creation logs is dropped by the call to
        // takeSinceMark below.
        PhysicsScene::SetUp();
        Log::setEchoToStderr(false);
        Log::takeSinceMark();
    }
    void TearDown() override { Log::setEchoToStderr(true); }
    // Reading takes the lines away, so a second call sees just what was logged in between. Check
    // for one part per poke.
    static bool logged(const std::string& part) {
        for (const auto& line : Log::takeSinceMark())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// A NaN or an infinity that reaches Box2D stops the game on an assertion or poisons every body
// it touches; at the facade it is refused with a line, and the world goes on finite.
TEST_F(NonFinite, ValuesAreRefusedAtTheFacadeAndTheBodyStaysFinite) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> poke;
        const char* logged;
    };
    const Case cases[] = {
        {"velocity",
         [](GameObject& o) {
             rb(o).setVelocity({kNaN, 0});
         },
         "non-finite velocity"},
        {"spin", [](GameObject& o) { rb(o).setAngularVelocity(kInf); }, "angular velocity"},
        {"force",
         [](GameObject& o) {
             rb(o).addForce({0, -kInf});
         },
         "non-finite force"},
        {"off-centre force",
         [](GameObject& o) {
             rb(o).addForceAtPosition({1, 0}, {kNaN, 1});
         },
         "non-finite force"},
        {"torque", [](GameObject& o) { rb(o).addTorque(kNaN); }, "non-finite torque"},
        {"impulse",
         [](GameObject& o) {
             rb(o).addImpulse({kInf, kInf});
         },
         "non-finite impulse"},
        {"teleport",
         [](GameObject& o) {
             o.setPosition({kInf, 1});
         },
         "non-finite position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = ball(c.name, {0, 2});
        // The ball is simulated once before the poke, so the bad value meets a running body and
        // not one still being set up.
        steps(1);
        c.poke(o);
        steps(3);
        EXPECT_TRUE(logged(c.logged));
        EXPECT_TRUE(isFinite(o.position()));
        EXPECT_TRUE(isFinite(rb(o).velocity()));
        EXPECT_TRUE(std::isfinite(o.rotation()));
        // The next ball starts at the same spot, so this one is removed and a frame is run before
        // it is made.
        world.destroy(&o);
        frames(1);
    }
}

TEST_F(NonFinite, ABodyCreatedAtANonFinitePlaceStartsAtTheOriginAndTheObjectFollows) {
    GameObject& o = ball("lost", {kInf, 3});
    GameObject& wall = world.create("wall");
    wall.setPosition({kNaN, 0});
    wall.addComponent<Collider>(ColliderDef::box({1, 1}));
    steps(2);
    std::string all;
    for (const auto& line : Log::takeSinceMark()) all += line + "\n";
    EXPECT_NE(all.find("non-finite position (inf, 3.000000, 0.000000) for 'lost'"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("for 'wall'"), std::string::npos) << all;
    EXPECT_TRUE(isFinite(o.position()));
    // The ball of radius 0.5 starts at the origin, overlapping the floor whose top is y = 0. The
    // bound of 1 leaves room for it to be pushed out.
    EXPECT_LT(o.position().length(), 1.0f);
}

// The frame loop takes the time scale as scripts left it; a value no timer could follow is put
// right before the frame's time is counted.
TEST(TimeScale, ANonFiniteNegativeOrHugeScaleIsRefusedBeforeTheFrameCounts) {
    Log::setEchoToStderr(false);
    struct Case {
        float scale;
        float used;
    };
    // Non-finite and negative scales fall back to 1, and those above 100 are cut to 100. The
    // values 100, 0.4 and 0 are kept, so a paused game stays paused.
    const Case cases[] = {{kNaN, 1},  {kInf, 1},  {-kInf, 1},   {-0.5f, 1}, {1e30f, 100},
                          {101, 100}, {100, 100}, {0.4f, 0.4f}, {0, 0}};
    for (const Case& c : cases) {
        World world;
        world.time().timeScale = c.scale;
        Log::takeSinceMark();
        world.runFrame(1.0f / 60);
        EXPECT_EQ(world.time().timeScale, c.used) << c.scale;
        // The corrected scale already applies to this very frame: 1e30 gives 100 / 60 s.
        EXPECT_FLOAT_EQ(world.time().deltaTime, c.used / 60) << c.scale;
        EXPECT_TRUE(std::isfinite(world.time().time));
        // NaN differs from every number, so its case counts as refused too.
        bool refused = c.scale != c.used;
        EXPECT_EQ(!Log::takeSinceMark().empty(), refused) << c.scale;
    }
    World world;
    world.runFrame(kNaN);
    EXPECT_EQ(world.time().deltaTime, 0) << "a clock reading garbage runs no time";
    Log::setEchoToStderr(true);
}

}  // namespace
}  // namespace eng::test
