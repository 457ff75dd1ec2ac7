// The feel goals of the fighter, measured headless at 60 frames a second with the pushes of the
// two-player scripts (32 for fighter one, 35 for fighter two).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>

#include "FighterFixture.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace hf::fighter_test {
namespace {

using content::FighterRig;
using content::Limb;
using eng::Vec2;

// Marks an event that did not happen. It lies above the upper bound of every timed goal, so a
// missed lift, landing or crossing fails its goal.
constexpr float kNever = 99;
constexpr float kSettle = 2;  // the count-in: fighters spawn standing and slump

// One report collects all the runs. Times are kept from the first moment they are reached, while
// the watched extremes only ever widen, so a single bad frame in any run decides the goal.
struct FeelReport {
    float liftTime = kNever, landTime = kNever;
    float crossOne = kNever, crossTwo = kNever, headLeads = 0;
    float fightGap = 0;
    // Watched in every run.
    float topSpeed = 0, lowestLimb = std::numeric_limits<float>::max();
    float pastLimits = 0, pastLimitsAtRest = 0;
    bool finite = true;
};

// How many limbs touch the floor right now.
struct FloorContacts : eng::Component {
    // Zero means the fighter is airborne. Begun and ended contacts must pair up, so this has to be
    // on the floor before a fighter can touch it.
    int touching = 0;
    void onContactBegun(const eng::Collision&) override { ++touching; }
    void onContactEnded(const eng::Collision&) override { --touching; }
};

// The worst overshoot in degrees over all joined hinges. With limits of -30 and 30, an angle of 42
// gives max(0, -72, 12) = 12; inside the limits both differences are negative and 0 remains.
float pastLimits(const eng::World& world) {
    float worst = 0;
    for (auto* h : world.findComponents<eng::HingeJoint>())
        if (h->isJoined() && h->limitsEnabled())
            worst = std::max({worst, h->lowerLimit() - h->angle(), h->angle() - h->upperLimit()});
    return worst;
}

void watch(const eng::World& world, FeelReport& r) {
    for (auto* body : world.findComponents<eng::Rigidbody>()) {
        Vec2 p = body->position(), v = body->velocity();
        // Once false it stays false. The flag is needed beside the extremes because std::max and
        // std::min, with the old value first, keep that value when the new one is NaN.
        r.finite = r.finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) &&
                   std::isfinite(v.y);
        r.topSpeed = std::max(r.topSpeed, v.length());
        r.lowestLimb = std::min(r.lowestLimb, p.y);
    }
    r.pastLimits = std::max(r.pastLimits, pastLimits(world));
}

// Runs `seconds` of frames, calling `each` before every frame with the time run so far.
void run(FighterWorld& w, FeelReport& r, float seconds, const std::function<void(float)>& each) {
    // Adding a half rounds to the nearest frame count: 2 seconds give int(120.5) = 120 frames.
    for (int k = 0; k < int(seconds * 60 + 0.5f); ++k) {
        each(float(k) * kFrame);
        w.frames(1);
        watch(w.world, r);
    }
}

// Two seconds without input; then every hinge must be back within its limits.
void calmDown(FighterWorld& w, FeelReport& r) {
    // Keyboard and joystick axes are held separately, so both must be released; a joystick left
    // over from the fight would keep pushing.
    w.input.clearScriptAxes();
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal2", "Vertical2"})
        w.input.setVirtualAxis(axis, 0);
    run(w, r, 2, [](float) {});
    r.pastLimitsAtRest = std::max(r.pastLimitsAtRest, pastLimits(w.world));
}

// The counter is attached in the constructor, before any fighter is built, so its count starts
// from an empty floor.
struct Arena : FighterWorld {
    FloorContacts* floor = nullptr;
    Arena() {
        enterScene(scenes::kTwoPlayerDuel);
        arena(10);
        floor = &world.find("floor")->addComponent<FloorContacts>();
    }
};

void liftAndLand(FeelReport& r) {
    Arena w;
    FighterRig rig = w.duelFighter(1, {-4, 1});
    run(w, r, kSettle, [](float) {});
    // Taken after the slump, so the 2 units are measured from the settled pose and not from the
    // standing spawn.
    float start = rig[Limb::Head]->position().y;
    w.input.setScriptAxis("Vertical", 1);
    run(w, r, 1, [&](float t) {
        if (r.liftTime == kNever && rig[Limb::Head]->position().y >= start + 2) r.liftTime = t;
    });
    w.input.clearScriptAxes();
    // A landing counts only after a frame with no contact at all; a fighter that never left the
    // floor keeps kNever and fails.
    bool airborne = false;
    run(w, r, 5, [&](float t) {
        airborne = airborne || w.floor->touching == 0;
        if (r.landTime == kNever && airborne && w.floor->touching > 0) r.landTime = t;
    });
    calmDown(w, r);
}

// Returns the time the torso needs to cover 16 units, or kNever. From about x = -8 that ends near
// 8, short of the wall face at 10.
float cross(FeelReport& r, int side) {
    Arena w;
    FighterRig rig = w.duelFighter(side, {-8, 1});
    run(w, r, kSettle, [](float) {});
    eng::GameObject* torso = rig[Limb::BodyUp];
    float from = torso->position().x, time = kNever;
    int frames = 0, leading = 0;
    w.input.setScriptAxis("Horizontal", 1);
    run(w, r, 6, [&](float t) {  // on into the far wall
        // After the crossing only the bookkeeping stops. The run goes on, so the impact with the
        // wall still reaches the watched extremes.
        if (time != kNever) return;
        if (torso->position().x >= from + 16) time = t;
        ++frames;
        if (rig[Limb::Head]->position().x > torso->position().x) ++leading;
    });
    // The share of frames, up to the crossing, in which the head was ahead: 95 of 100 gives 0.95.
    // Only fighter one's run is recorded.
    if (side == 1) r.headLeads = float(leading) / float(std::max(frames, 1));
    calmDown(w, r);
    return time;
}

// Each fighter's joystick held towards the other's head for a minute.
void fight(FeelReport& r) {
    Arena w;
    FighterRig one = w.duelFighter(1, {-2.5f, 1});
    FighterRig two = w.duelFighter(2, {2.5f, 1}, 5);
    run(w, r, kSettle, [](float) {});
    run(w, r, 60, [&](float) {
        // The direction is renewed every frame and negated for fighter two: heads 3 apart across
        // and 4 up give (0.6, 0.8) and (-0.6, -0.8). Hinges that have been released are left out
        // of the gap, as their parts may drift freely.
        Vec2 d = (two[Limb::Head]->position() - one[Limb::Head]->position()).normalized();
        w.input.setVirtualAxis("Horizontal", d.x);
        w.input.setVirtualAxis("Vertical", d.y);
        w.input.setVirtualAxis("Horizontal2", -d.x);
        w.input.setVirtualAxis("Vertical2", -d.y);
        for (auto* h : w.world.findComponents<eng::HingeJoint>())
            if (h->isJoined()) r.fightGap = std::max(r.fightGap, h->anchorSeparation());
    });
    calmDown(w, r);
}

// Both bounds are inclusive, so equal bounds demand an exact value.
struct Goal {
    const char* name;
    std::function<float(const FeelReport&)> measured;
    float low, high;
};

class FighterFeel : public ::testing::TestWithParam<Goal> {
  protected:
    // Runs the simulations once for the whole suite; each goal then only reads the report.
    // Resetting it first keeps extremes from an earlier repetition out when the suite is repeated
    // in one process.
    static void SetUpTestSuite() {
        eng::Log::setEchoToStderr(false);
        report_ = FeelReport{};
        liftAndLand(report_);
        report_.crossOne = cross(report_, 1);
        report_.crossTwo = cross(report_, 2);
        fight(report_);
        eng::Log::setEchoToStderr(true);
    }
    static inline FeelReport report_;
};

TEST_P(FighterFeel, MeetsItsGoal) {
    const Goal& g = GetParam();
    float value = g.measured(report_);
    std::cout << "[ feel ] " << g.name << ": " << value << "\n";
    EXPECT_GE(value, g.low) << g.name;
    EXPECT_LE(value, g.high) << g.name;
}

// For goals with a lower bound only.
constexpr float kAny = std::numeric_limits<float>::max();
using R = const FeelReport&;

// Tests are named by index because googletest allows no spaces or punctuation in parameter names;
// reordering the goals therefore renames them.
INSTANTIATE_TEST_SUITE_P(
    FighterGoals, FighterFeel,
    ::testing::Values(
        Goal{"head 2 units up within a second of Vertical", [](R r) { return r.liftTime; }, 0, 1},
        Goal{"back on the floor within 3 s of letting go", [](R r) { return r.landTime; }, 0, 3},
        Goal{"fighter one crosses 16 units in 1 to 4 s", [](R r) { return r.crossOne; }, 1, 4},
        Goal{"fighter two crosses 16 units in 1 to 4 s", [](R r) { return r.crossTwo; }, 1, 4},
        Goal{"the head leads the torso while crossing", [](R r) { return r.headLeads; }, 0.9f, 1},
        Goal{"no hinge 0.05 apart in a minute's fight", [](R r) { return r.fightGap; }, 0, 0.05f},
        Goal{"no limb faster than 20 m/s", [](R r) { return r.topSpeed; }, 0, 20},
        Goal{"no limb sinks into the floor", [](R r) { return r.lowestLimb; }, 0.03f, kAny},
        // A hard landing bends a limb past its limit for a moment; it must never fold through
        // its neighbour, and it must be back once things calm down.
        Goal{"no hinge folded 90 degrees past a limit", [](R r) { return r.pastLimits; }, 0, 90},
        Goal{"at rest every hinge within 5 degrees of its limits",
             [](R r) { return r.pastLimitsAtRest; }, 0, 5},
        Goal{"every pose and speed finite", [](R r) { return float(r.finite); }, 1, 1}),
    [](const ::testing::TestParamInfo<Goal>& info) { return "Goal" + std::to_string(info.index); });

}  // namespace
}  // namespace hf::fighter_test
