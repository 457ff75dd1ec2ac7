// The engine's physics facade against a plain Box2D loop over the same scene: 50 chains of 11
// boxes joined by 10 hinges each, dropped at a lean with a sideways push onto a floor, where they
// swing, topple and pile up. Each benchmark iteration builds a fresh scene (not timed) and steps
// it kSteps times (timed), so both sides simulate exactly the same stretch of motion. The ratios
// come from rounds that interleave the variants (see printPairedRatios).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace {

using eng::Vec2;

constexpr int kChains = 50;
constexpr int kLinks = 11;
constexpr int kSteps = 200;
constexpr float kStep = 0.02f;
constexpr Vec2 kLinkSize{0.12f, 0.5f};
constexpr Vec2 kFloorSize{80, 1};
constexpr Vec2 kFloorAt{0, -0.5f};

struct LinkPose {
    Vec2 position;
    float degrees;
    Vec2 velocity;
};

// Shared by both sides so that they build the very same bodies.
LinkPose linkPose(int chain, int link) {
    float lean = -(5.0f + float(chain % 4) * 2);  // leaning right, by 5 to 11 degrees
    Vec2 base{-24 + float(chain) * 0.9f, 0.3f + float(chain % 5) * 0.5f};
    Vec2 centre = base + Vec2{0, kLinkSize.y * (float(link) + 0.5f)}.rotated(lean);
    return {centre, lean, {float(chain % 3 - 1) * 2, 0}};
}

// The hinge between link-1 and link sits at link's lower end, in the frames the engine computes.
void hingeFrames(const LinkPose& lower, const LinkPose& upper, Vec2& localLower, Vec2& localUpper) {
    Vec2 anchor = upper.position + Vec2{0, -kLinkSize.y / 2}.rotated(upper.degrees);
    localUpper = (anchor - upper.position).rotated(-upper.degrees);
    localLower = (anchor - lower.position).rotated(-lower.degrees);
}

uint64_t mixHash(uint64_t h, float v) {
    return (h ^ std::bit_cast<uint32_t>(v)) * 1099511628211ull;
}

// ---- the engine's side ----

struct EngineScene {
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
    std::vector<eng::GameObject*> links;

    EngineScene() {
        eng::GameObject& floor = world->create("floor");
        floor.setPosition(kFloorAt);
        floor.addComponent<eng::Collider>(eng::ColliderDef::box(kFloorSize));
        for (int c = 0; c < kChains; ++c)
            for (int i = 0; i < kLinks; ++i) addLink(c, i);
    }
    void addLink(int c, int i) {
        LinkPose pose = linkPose(c, i);
        eng::GameObject& o = world->create("link");
        o.setPosition(pose.position);
        o.setRotation(pose.degrees);
        eng::RigidbodyDef def;
        def.velocity = pose.velocity;
        o.addComponent<eng::Rigidbody>(def);
        o.addComponent<eng::Collider>(eng::ColliderDef::box(kLinkSize));
        if (i > 0) {
            eng::HingeDef hinge;
            hinge.connected = links.back();
            hinge.anchor = {0, -kLinkSize.y / 2};
            o.addComponent<eng::HingeJoint>(hinge);
        }
        links.push_back(&o);
    }
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        for (auto* l : links) {
            auto* rb = l->getComponent<eng::Rigidbody>();
            h = mixHash(mixHash(mixHash(h, rb->position().x), rb->position().y), rb->rotation());
        }
        return h;
    }
};

// ---- plain Box2D ----

struct RawScene {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    std::vector<b2Body*> links;

    RawScene() {
        b2BodyDef fd;
        fd.position.Set(kFloorAt.x, kFloorAt.y);
        b2PolygonShape floorBox;
        floorBox.SetAsBox(kFloorSize.x / 2, kFloorSize.y / 2);
        addFixture(world->CreateBody(&fd), floorBox);
        for (int c = 0; c < kChains; ++c)
            for (int i = 0; i < kLinks; ++i) addLink(c, i);
    }
    static void addFixture(b2Body* body, const b2PolygonShape& shape) {
        b2FixtureDef f;
        f.shape = &shape;
        f.density = 1;
        f.friction = 0.2f;
        body->CreateFixture(&f);
    }
    void addLink(int c, int i) {
        LinkPose pose = linkPose(c, i);
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(pose.position.x, pose.position.y);
        bd.angle = pose.degrees * eng::kDegToRad;
        bd.linearVelocity.Set(pose.velocity.x, pose.velocity.y);
        b2Body* body = world->CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(kLinkSize.x / 2, kLinkSize.y / 2);
        addFixture(body, box);
        if (i > 0) {
            Vec2 localLower, localUpper;
            hingeFrames(linkPose(c, i - 1), pose, localLower, localUpper);
            b2RevoluteJointDef jd;
            jd.bodyA = body;
            jd.bodyB = links.back();
            jd.localAnchorA.Set(localUpper.x, localUpper.y);
            jd.localAnchorB.Set(localLower.x, localLower.y);
            jd.referenceAngle = 0;
            world->CreateJoint(&jd);
        }
        links.push_back(body);
    }
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        for (auto* b : links)
            h = mixHash(mixHash(mixHash(h, b->GetPosition().x), b->GetPosition().y),
                        b->GetAngle() * eng::kRadToDeg);
        return h;
    }
};

std::map<std::string, uint64_t> finalHashes;

template <class Scene, class StepFn>
void runScene(benchmark::State& state, const char* name, StepFn step) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) step(*scene);
        state.PauseTiming();
        finalHashes[name] = scene->hash();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["step"] =
        benchmark::Counter(double(kSteps), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

// The whole engine frame with one fixed step in it: fixed-step and frame hooks of every object,
// the transform sync both ways and the report delivery.
void BM_EngineRunFrame(benchmark::State& state) {
    runScene<EngineScene>(state, "EngineRunFrame",
                          [](EngineScene& s) { s.world->runFrame(kStep); });
}

// The physics facade alone: sync, Box2D step, write-back, report delivery.
void BM_EnginePhysicsStep(benchmark::State& state) {
    runScene<EngineScene>(state, "EnginePhysicsStep",
                          [](EngineScene& s) { s.world->physics().step(kStep); });
}

void BM_RawBox2D(benchmark::State& state) {
    runScene<RawScene>(state, "RawBox2D", [](RawScene& s) { s.world->Step(kStep, 8, 3); });
}

BENCHMARK(BM_EngineRunFrame)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_EnginePhysicsStep)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps the CPU time per step of every repetition, by benchmark name.
class StepTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perStep[r.run_name.function_name].push_back(r.GetAdjustedCPUTime() /
                                                            double(kSteps));
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string& name) const {
        auto it = perStep.find(name);
        if (it == perStep.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    std::map<std::string, std::vector<double>> perStep;
};

// ---- ratios from interleaved rounds ----

// The machine is shared: a busy stretch that falls on one variant only moves a ratio of two
// separate runs by tens of percent. So each round runs the raw loop and both engine variants
// back to back over the same scene, in an order that turns from round to round, and the ratios
// are taken within the round; their median over the rounds is what is reported. (Taking turns
// a few steps at a time instead lets the scenes evict each other from the caches, which costs
// the engine's larger one more and spreads the rounds wider.)
constexpr int kRounds = 31;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <class Scene, class StepFn>
double timedSteps(StepFn step) {
    auto scene = std::make_unique<Scene>();
    double start = threadCpuSeconds();
    for (int i = 0; i < kSteps; ++i) step(*scene);
    return threadCpuSeconds() - start;
}

// CPU seconds of the raw loop, runFrame and the physics step in one round.
std::array<double, 3> interleavedRound(int round) {
    using Timer = double (*)();
    const Timer variants[] = {
        [] { return timedSteps<RawScene>([](RawScene& s) { s.world->Step(kStep, 8, 3); }); },
        [] { return timedSteps<EngineScene>([](EngineScene& s) { s.world->runFrame(kStep); }); },
        [] {
            return timedSteps<EngineScene>([](EngineScene& s) { s.world->physics().step(kStep); });
        }};
    std::array<double, 3> spent{};
    for (int k = 0; k < 3; ++k) {
        int v = (round + k) % 3;
        spent[size_t(v)] = variants[v]();
    }
    return spent;
}

struct Spread {
    double median = 0, low = 0, high = 0;  // the median and the quartiles
};

Spread spreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[size_t(q * double(v.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.25), at(0.75)};
}

void printPairedRatios() {
    std::vector<double> frameRatios, stepRatios;
    for (int round = 0; round < kRounds; ++round) {
        std::array<double, 3> t = interleavedRound(round);
        frameRatios.push_back(t[1] / t[0]);
        stepRatios.push_back(t[2] / t[0]);
    }
    Spread frame = spreadOf(frameRatios), step = spreadOf(stepRatios);
    std::printf("\nratios within %d interleaved rounds (median, quartiles):\n", kRounds);
    std::printf("  engine World::runFrame / raw    %.3f  (%.3f .. %.3f)  goal at most 1.10: %s\n",
                frame.median, frame.low, frame.high, frame.median <= 1.10 ? "met" : "missed");
    std::printf("  engine PhysicsWorld::step / raw %.3f  (%.3f .. %.3f)\n", step.median, step.low,
                step.high);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    StepTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double raw = reporter.median("BM_RawBox2D");
    double frame = reporter.median("BM_EngineRunFrame");
    double step = reporter.median("BM_EnginePhysicsStep");
    if (raw <= 0) return 0;  // filtered out: nothing to compare with
    std::printf(
        "\nper step (median CPU time, %d chains x %d links, %d steps from a fresh scene):\n",
        kChains, kLinks, kSteps);
    std::printf("  raw Box2D 2.4.1 loop      %8.1f us\n", raw * 1e3);
    if (frame > 0) std::printf("  engine World::runFrame    %8.1f us\n", frame * 1e3);
    if (step > 0) std::printf("  engine PhysicsWorld::step %8.1f us\n", step * 1e3);
    auto same = [](const char* a) {
        return finalHashes.contains(a) && finalHashes[a] == finalHashes["RawBox2D"];
    };
    std::printf("  final poses identical to the raw loop: runFrame %s, step %s\n",
                same("EngineRunFrame") ? "yes" : "no", same("EnginePhysicsStep") ? "yes" : "no");
    if (frame > 0 && step > 0) printPairedRatios();
    return 0;
}
