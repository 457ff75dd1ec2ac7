// Whole fights' worth of ragdolls: N fighters (1, 10, 50, 200) in one arena, every one of them
// steered by the player's axes through its `move` script, against the very same ragdolls in a
// plain Box2D loop. The raw side is copied from the engine's freshly built scene before any step
// (bodies, shapes, masses, hinges, the limb filter), and pushes each head exactly as the engine's
// force accumulator does, so the difference is the engine's frame: hooks, transform sync, filter,
// contact reports.
//
// Each benchmark iteration builds a fresh scene (not timed) and runs a fixed number of frames of
// 1/60 s (timed). The fighters start in rows dropped onto each other, then run left and right
// with a jump every 0.8 s, so they tumble, land on each other and collide as a crowd. The
// engine/raw ratios come from rounds that run both sides back to back (see pairedRatio).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/arena/Arena.hpp"
#include "content/fighters/Fighters.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "game/combat/IgnoreColl.hpp"
#include "game/combat/PlayerPush.hpp"
#include "game/combat/move.hpp"
#include "game/state/MatchState.hpp"

namespace {

using eng::Vec2;

constexpr float kFrame = 1.0f / 60;
constexpr int kRows = 3;  // the fighters stand in this many rows (fewer when there are fewer)
constexpr float kSpacing = 1.3f;  // between waists in a row; a fighter is about 0.6 wide
constexpr float kRowGap = 2.6f;   // a fighter is 2.16 tall: each row falls a little onto the last
constexpr float kWaistHeight = 1.05f;
// Free floor on either side of the rows: more than a sweep carries the crowd, so that it runs
// back and forth instead of being crushed against a wall for a second out of every three.
constexpr float kSideRoom = 12;

// Per fighter, Box2D itself costs several times more in a crowd of 200 than in one of 10 (the
// crowd piles deeper, and every overlap found walks the contact list of a body in the pile), so
// 200 get a shorter stretch of fight to keep the run time in bounds; 10 also run that stretch,
// for a per-fighter figure like for like.
constexpr int kFrames = 240;
constexpr int kLargeFrames = 90;
constexpr std::pair<int, int> kMainRuns[] = {
    {1, kFrames}, {10, kFrames}, {50, kFrames}, {200, kLargeFrames}};
constexpr std::pair<int, int> kShortTen{10, kLargeFrames};
constexpr std::pair<int, int> kRuns[] = {kMainRuns[0], kMainRuns[1], kShortTen, kMainRuns[2],
                                         kMainRuns[3]};
constexpr int kRepetitions = 5;

// The same number of rows for every N (the arena grows instead), so that a fighter has as many
// neighbours in a crowd of 10 as in one of 200.
int rowsFor(int n) {
    return std::min(n, kRows);
}
int perRowFor(int n) {
    return (n + rowsFor(n) - 1) / rowsFor(n);
}

content::ArenaDef arenaFor(int n) {
    content::ArenaDef def;
    def.width = float(perRowFor(n)) * kSpacing + 2 * kSideRoom;
    def.height = float(rowsFor(n)) * kRowGap + 6;
    return def;
}

// Odd rows sit half a place over, so that they land on the shoulders of the row below.
Vec2 startOf(int i, int n) {
    int perRow = perRowFor(n);
    int row = i / perRow, column = i % perRow;
    float x = (float(column) - float(perRow - 1) / 2) * kSpacing;
    if (row % 2 == 1) x += kSpacing / 2;
    return {x, kWaistHeight + float(row) * kRowGap};
}

// The held keys of frame `frame`: a sweep from full left to full right and back every 3 s (held
// for a moment at either end) and "up" for 10 frames out of every 48.
Vec2 axesAt(int frame) {
    constexpr int kSweep = 180;
    float phase = float(frame % kSweep) / kSweep;
    float horizontal = std::clamp((1 - 4 * std::abs(phase - 0.5f)) * 1.5f, -1.0f, 1.0f);
    float vertical = frame % 48 < 10 ? 1.0f : 0.0f;
    return {horizontal, vertical};
}

// World::runFrame's step counting at time scale 1, so that the raw loop steps on the same frames.
struct FixedStepClock {
    double accumulator = 0;

    int advance(float unscaledDelta) {
        float delta = std::min(unscaledDelta, eng::Time::kMaximumDeltaTime);
        accumulator = std::min(accumulator + double(delta), double(eng::Time::kMaximumDeltaTime));
        const double step = eng::Time::kFixedDeltaTime;
        int steps = 0;
        while (accumulator + 1e-7 >= step) {
            accumulator -= step;
            ++steps;
        }
        return steps;
    }
};

// ---- the engine's side ----

struct EngineScene {
    eng::Input input;  // declared first: the world points at it until it is gone
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
    std::vector<eng::Rigidbody*> heads;

    explicit EngineScene(int n) {
        world->setInput(&input);
        content::buildArena(*world, arenaFor(n));
        for (int i = 0; i < n; ++i) {
            content::FighterDef def;
            def.skin = i % content::kFighterSkinCount;
            def.name = "Fighter" + std::to_string(i);
            def.position = startOf(i, n);
            def.faceLeft = i % 2 == 1;
            content::FighterRig rig = content::buildFighter(*world, def);
            heads.push_back(rig[content::Limb::Head]->getComponent<eng::Rigidbody>());
        }
    }
    void frame(int f) {
        Vec2 axes = axesAt(f);
        input.setScriptAxis("Horizontal", axes.x);
        input.setScriptAxis("Vertical", axes.y);
        world->runFrame(kFrame);
    }
    std::vector<Vec2> headPositions() const {
        std::vector<Vec2> out;
        for (auto* h : heads) out.push_back(h->position());
        return out;
    }
};

// ---- plain Box2D, copied from a built engine scene ----

// Copies what the engine made of the scene into a b2World of our own. Whatever the copy cannot
// reproduce faithfully ends up in `problem`, and the benchmark refuses to run on it.
class SceneCopy {
  public:
    SceneCopy(eng::World& source, b2World& target) : source_(source), target_(target) {}

    void copy() {
        collectLimbGroups();
        checkLayers();
        for (eng::GameObject* o : source_.objects()) copyBodyAndShapes(*o);
        for (auto& [rb, body] : bodies_) matchMass(*rb, *body);
        for (eng::GameObject* o : source_.objects()) copyHinges(*o);
    }
    b2Body* bodyOf(const eng::Rigidbody* rb) {
        auto it = bodies_.find(rb);
        return it == bodies_.end() ? nullptr : it->second;
    }
    std::string problem;

  private:
    static std::vector<eng::GameObject*> limbsOf(const hf::IgnoreColl& f) {
        std::vector<eng::GameObject*> out;
        for (const eng::ObjectRef* r :
             {&f.Head, &f.Body_Up, &f.Body_Down, &f.Hend_Up_l, &f.Hend_Up_r, &f.Hend_Down_l,
              &f.Hend_Down_r, &f.Leg_Up_l, &f.Leg_Up_r, &f.Leg_Down_l, &f.Leg_Down_r})
            if (r->get()) out.push_back(r->get());
        return out;
    }

    // The engine keeps a fighter's limbs apart with ignored pairs; Box2D's own way is a negative
    // group per fighter. The two agree only if the fighter ignores every pair of its limbs.
    void collectLimbGroups() {
        int16 group = 0;
        for (eng::GameObject* o : source_.objects()) {
            auto* filter = o->getComponent<hf::IgnoreColl>();
            if (!filter || !filter->isLive()) continue;
            --group;
            std::vector<eng::Collider*> colliders;
            for (eng::GameObject* limb : limbsOf(*filter))
                if (auto* c = limb->getComponent<eng::Collider>()) colliders.push_back(c);
            for (eng::Collider* a : colliders) {
                groups_[a] = group;
                for (eng::Collider* b : colliders)
                    if (a != b && !source_.physics().collisionIgnored(*a, *b))
                        problem = "a fighter's limbs collide with each other";
            }
        }
    }

    // Everything here collides with everything, unless the layer matrix says otherwise. Only
    // colliders in the simulation count: the fighters' hidden weapons are not.
    void checkLayers() {
        std::set<int> layers;
        for (eng::GameObject* o : source_.objects())
            for (auto& c : o->components())
                if (auto* collider = dynamic_cast<eng::Collider*>(c.get()))
                    if (collider->shapeCount() > 0) layers.insert(collider->layer());
        for (int a : layers)
            for (int b : layers)
                if (!source_.physics().layersCollide(a, b))
                    problem = "the scene ignores collisions between layers";
    }

    static b2BodyType typeOf(eng::BodyType t) {
        return t == eng::BodyType::Static      ? b2_staticBody
               : t == eng::BodyType::Kinematic ? b2_kinematicBody
                                               : b2_dynamicBody;
    }

    b2Body& makeBody(const eng::Rigidbody& rb) {
        if (b2Body* made = bodyOf(&rb)) return *made;
        const eng::GameObject& o = rb.gameObject();
        b2BodyDef bd;
        bd.type = typeOf(rb.type());
        bd.position.Set(o.position().x, o.position().y);
        bd.angle = o.rotation() * eng::kDegToRad;
        bd.linearVelocity.Set(rb.velocity().x, rb.velocity().y);
        bd.angularVelocity = rb.angularVelocity() * eng::kDegToRad;
        bd.linearDamping = rb.linearDamping();
        bd.angularDamping = rb.angularDamping();
        bd.fixedRotation = rb.fixedRotation();
        bd.bullet = rb.isBullet();
        bd.allowSleep = rb.canSleep();
        bd.gravityScale = rb.gravityScale();
        bd.enabled = rb.simulated() && rb.isLive();
        b2Body* body = target_.CreateBody(&bd);
        bodies_[&rb] = body;
        return *body;
    }

    void copyBodyAndShapes(eng::GameObject& o) {
        if (auto* rb = o.getComponent<eng::Rigidbody>()) makeBody(*rb);
        for (auto& c : o.components())
            if (auto* collider = dynamic_cast<eng::Collider*>(c.get()))
                if (collider->shapeCount() > 0) copyShapes(o, *collider);
    }

    // As the engine places a collider in its body: where its object sits in the body's object.
    void copyShapes(eng::GameObject& o, const eng::Collider& collider) {
        eng::ShapeFrame frame{{}, 0, o.lossyScale()};
        b2Body* body = nullptr;
        if (eng::Rigidbody* rb = collider.attachedRigidbody()) {
            body = &makeBody(*rb);
            const eng::GameObject& owner = rb->gameObject();
            if (&owner != &o) {
                frame.position = (o.position() - owner.position()).rotated(-owner.rotation());
                frame.rotation = o.rotation() - owner.rotation();
            }
        } else {
            b2BodyDef bd;
            bd.position.Set(o.position().x, o.position().y);
            bd.angle = o.rotation() * eng::kDegToRad;
            body = target_.CreateBody(&bd);
        }
        const eng::ColliderDef& def = collider.def();
        auto group = groups_.find(&collider);
        auto shapes = eng::buildShapes(def, frame, o.name());
        if (int(shapes.size()) != collider.shapeCount())
            problem = "a collider's shapes differ from the engine's";
        for (const eng::BuiltShape& s : shapes) {
            b2FixtureDef fd;
            fd.shape = s.shape();
            fd.density = def.density * s.densityFactor;
            fd.friction = def.friction;
            fd.restitution = def.restitution;
            fd.isSensor = def.trigger;
            if (group != groups_.end()) fd.filter.groupIndex = group->second;
            body->CreateFixture(&fd);
        }
    }

    // The engine's explicit mass scales what the densities give, inertia by the same ratio, so
    // that the centre of mass and the shape of the inertia stay.
    static void matchMass(const eng::Rigidbody& rb, b2Body& body) {
        float mass = rb.mass();
        if (body.GetType() != b2_dynamicBody || !(mass > 0) || body.GetMass() == mass) return;
        b2MassData md;
        body.GetMassData(&md);
        float offset = b2Dot(md.center, md.center);
        if (body.GetFixtureList() && md.mass > 0) {
            float k = mass / md.mass;
            md.I = (md.I - md.mass * offset) * k + mass * offset;
        } else {
            md.center.SetZero();
            md.I = mass / 6;
        }
        md.mass = mass;
        body.SetMassData(&md);
    }

    b2Body& ground() {
        if (!ground_) {
            b2BodyDef bd;
            ground_ = target_.CreateBody(&bd);
        }
        return *ground_;
    }

    void copyHinges(eng::GameObject& o) {
        for (auto& c : o.components()) {
            auto* hinge = dynamic_cast<eng::HingeJoint*>(c.get());
            if (!hinge || !hinge->isJoined()) continue;
            b2Body* a = bodyOf(o.getComponentInParent<eng::Rigidbody>());
            eng::GameObject* other = hinge->connected().get();
            b2Body* b = other ? bodyOf(other->getComponentInParent<eng::Rigidbody>()) : &ground();
            if (!a || !b) {
                problem = "a hinge joins a body the copy does not have";
                continue;
            }
            // Both anchors and the reference angle from the poses at creation, as the engine's.
            Vec2 anchorA = hinge->worldAnchor(), anchorB = hinge->connectedWorldAnchor();
            b2RevoluteJointDef jd;
            jd.bodyA = a;
            jd.bodyB = b;
            jd.localAnchorA = a->GetLocalPoint({anchorA.x, anchorA.y});
            jd.localAnchorB = b->GetLocalPoint({anchorB.x, anchorB.y});
            jd.referenceAngle = b->GetAngle() - a->GetAngle();
            jd.enableLimit = hinge->limitsEnabled();
            jd.lowerAngle = hinge->lowerLimit() * eng::kDegToRad;
            jd.upperAngle = hinge->upperLimit() * eng::kDegToRad;
            jd.enableMotor = hinge->motorEnabled();
            jd.motorSpeed = hinge->motorSpeed() * eng::kDegToRad;
            jd.maxMotorTorque = hinge->maxMotorTorque();
            target_.CreateJoint(&jd);
        }
    }

    eng::World& source_;
    b2World& target_;
    std::unordered_map<const eng::Rigidbody*, b2Body*> bodies_;
    std::unordered_map<const eng::Collider*, int16> groups_;
    b2Body* ground_ = nullptr;
};

struct RawScene {
    struct Head {
        b2Body* body;
        float speed;  // a step's push per unit of axis, as move gives it
    };
    std::unique_ptr<b2World> world;
    std::vector<Head> heads;
    FixedStepClock clock;
    float step = eng::Time::kFixedDeltaTime;
    int velocityIterations = 8, positionIterations = 3;
    std::string problem;

    explicit RawScene(EngineScene& source) {
        eng::PhysicsWorld& physics = source.world->physics();
        world = std::make_unique<b2World>(b2Vec2(physics.gravity().x, physics.gravity().y));
        world->SetContinuousPhysics(physics.continuousPhysics());
        velocityIterations = physics.velocityIterations();
        positionIterations = physics.positionIterations();
        step = source.world->time().fixedDeltaTime;
        SceneCopy copy(*source.world, *world);
        copy.copy();
        problem = copy.problem;
        for (eng::GameObject* o : source.world->objects()) {
            auto* mover = o->getComponent<hf::move>();
            if (!mover || !mover->isLive() || !mover->_head) continue;
            b2Body* head = copy.bodyOf(mover->_head->getComponent<eng::Rigidbody>());
            if (!head) continue;
            float speed = hf::match().boosters.speedActive ? mover->Speed * 2 : mover->Speed;
            heads.push_back({head, speed * hf::kTunedFrameRate * step});
        }
        if (heads.size() != source.heads.size()) problem = "not every head has its push";
    }
    // The engine's order: each step due takes the push of the axes held in this frame (move
    // reads them in its fixed-step hook), then Box2D steps.
    void frame(int f) {
        Vec2 axes = axesAt(f);
        for (int s = clock.advance(kFrame); s > 0; --s) {
            for (Head& h : heads) {
                b2Vec2 push{axes.x * h.speed, axes.y * h.speed};
                if (push.x != 0 || push.y != 0) h.body->ApplyForceToCenter(push, true);
            }
            world->Step(step, velocityIterations, positionIterations);
        }
    }
    std::vector<Vec2> headPositions() const {
        std::vector<Vec2> out;
        for (const Head& h : heads)
            out.push_back({h.body->GetPosition().x, h.body->GetPosition().y});
        return out;
    }
};

// Where the heads started and where each side left them, from the last iteration run, by
// (fighters, frames).
struct Outcome {
    std::vector<Vec2> start, engine, raw;
};
using RunKey = std::pair<int, int>;
std::map<RunKey, Outcome> outcomes;

// Each iteration builds a fresh scene (not timed), runs `frames` frames (timed) and hands the
// scene to `done` (not timed).
template <class Build, class Done>
void runFrames(benchmark::State& state, int frames, Build build, Done done) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = build();
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) scene->frame(f);
        state.PauseTiming();
        done(*scene);
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

// Arguments: fighters, frames.
void BM_EngineFighters(benchmark::State& state) {
    int n = int(state.range(0)), frames = int(state.range(1));
    Outcome& outcome = outcomes[{n, frames}];
    runFrames(
        state, frames,
        [&] {
            auto scene = std::make_unique<EngineScene>(n);
            outcome.start = scene->headPositions();
            return scene;
        },
        [&](EngineScene& scene) { outcome.engine = scene.headPositions(); });
}

void BM_RawFighters(benchmark::State& state) {
    int n = int(state.range(0)), frames = int(state.range(1));
    {
        EngineScene source(n);
        if (std::string problem = RawScene(source).problem; !problem.empty()) {
            state.SkipWithError(("the raw copy is not faithful: " + problem).c_str());
            return;
        }
    }
    Outcome& outcome = outcomes[{n, frames}];
    runFrames(
        state, frames,
        [&] {
            EngineScene source(n);
            return std::make_unique<RawScene>(source);
        },
        [&](RawScene& scene) { outcome.raw = scene.headPositions(); });
}

// ---- ratios from interleaved rounds ----

// The load of a shared machine drifts over the minutes a run takes, and a busy stretch that falls
// on one side only moves a ratio of medians taken apart by tens of percent. So each round builds
// both sides and runs them in turns, a few frames at a time, the side that goes first changing
// from turn to turn; the ratio is taken within the round, and the median over the rounds is the
// figure reported.
constexpr int kFramesATurn = 10;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

int roundsFor(RunKey run) {
    return run.first >= 200 ? 7 : 15;
}

// Median engine/raw ratio of the rounds, and its quartiles.
struct PairedRatio {
    double median = 0, low = 0, high = 0;
    int rounds = 0;
};

double interleavedRound(RunKey run) {
    // The raw copy is taken from a scene of its own, gone before the engine's side is built, so
    // that nothing the scripts keep in statics points into it.
    auto source = std::make_unique<EngineScene>(run.first);
    RawScene raw(*source);
    source.reset();
    EngineScene engine(run.first);
    double spent[2] = {0, 0};
    for (int from = 0; from < run.second; from += kFramesATurn) {
        int to = std::min(run.second, from + kFramesATurn);
        for (int k = 0; k < 2; ++k) {
            bool engineSide = (from / kFramesATurn + k) % 2 == 0;
            double start = threadCpuSeconds();
            for (int f = from; f < to; ++f) engineSide ? engine.frame(f) : raw.frame(f);
            spent[engineSide ? 0 : 1] += threadCpuSeconds() - start;
        }
    }
    return spent[0] / spent[1];
}

PairedRatio pairedRatio(RunKey run) {
    std::vector<double> ratios;
    const int rounds = roundsFor(run);
    for (int r = 0; r < rounds; ++r) ratios.push_back(interleavedRound(run));
    std::sort(ratios.begin(), ratios.end());
    auto at = [&](double q) { return ratios[size_t(q * double(ratios.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.25), at(0.75), rounds};
}

// Keeps the CPU time per frame of every repetition, by benchmark name and arguments.
class FrameTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred) continue;
            std::string key = r.run_name.function_name + "/" + r.run_name.args;
            time[key].push_back(r.GetAdjustedCPUTime() / framesOf(r.run_name.args));
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Milliseconds per frame; 0 when the benchmark did not run.
    double medianTime(const std::string& name, RunKey run) const { return median(time, name, run); }

  private:
    using Samples = std::map<std::string, std::vector<double>>;
    static double median(const Samples& samples, const std::string& name, RunKey run) {
        auto it =
            samples.find(name + "/" + std::to_string(run.first) + "/" + std::to_string(run.second));
        if (it == samples.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    static double framesOf(const std::string& args) {  // "fighters/frames"
        return std::stod(args.substr(args.find('/') + 1));
    }
    Samples time;
};

double meanDistance(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.empty() || a.size() != b.size()) return -1;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += eng::distance(a[i], b[i]);
    return sum / double(a.size());
}

Vec2 centroid(const std::vector<Vec2>& v) {
    Vec2 sum;
    for (Vec2 p : v) sum += p;
    return v.empty() ? sum : sum * (1.0f / float(v.size()));
}

// CPU time per frame (ms) of both sides.
struct Sides {
    double engine = 0, raw = 0;
    bool ran() const { return engine > 0 && raw > 0; }
};

Sides timeOf(const FrameTimes& times, RunKey run) {
    return {times.medianTime("BM_EngineFighters", run), times.medianTime("BM_RawFighters", run)};
}

// Cost per fighter in the large run over cost per fighter in the small one, for both sides.
void printScaling(const char* label, const FrameTimes& times, RunKey large, RunKey small) {
    Sides l = timeOf(times, large), s = timeOf(times, small);
    if (!l.ran() || !s.ran()) return;
    double engine = (l.engine / large.first) / (s.engine / small.first);
    double raw = (l.raw / large.first) / (s.raw / small.first);
    std::printf("    %-32s engine %.3f (goal at most 1.5: %s); raw Box2D alone %.3f\n", label,
                engine, engine <= 1.5 ? "met" : "missed", raw);
}

void printSummary(const FrameTimes& times) {
    std::printf(
        "\nper frame (median CPU time of %d repetitions, frames of 1/60 s from a fresh scene);\n"
        "engine/raw is the median (and quartiles) of the ratios within interleaved rounds:\n",
        kRepetitions);
    std::printf(
        "  fighters  frames  engine us     raw us  engine/raw  (quartiles, rounds)  "
        "engine us/fighter\n");
    std::map<RunKey, PairedRatio> paired;
    for (RunKey run : kRuns) {
        Sides t = timeOf(times, run);
        if (!t.ran()) continue;  // filtered out
        PairedRatio p = paired[run] = pairedRatio(run);
        std::printf("  %8d  %6d  %9.1f  %9.1f  %10.3f  (%.3f .. %.3f, %2d)  %17.2f\n", run.first,
                    run.second, t.engine * 1e3, t.raw * 1e3, p.median, p.low, p.high, p.rounds,
                    t.engine * 1e3 / run.first);
    }
    if (auto it = paired.find(kMainRuns[2]); it != paired.end())
        std::printf("  ratio engine/raw at 50 fighters: %.3f (goal at most 1.25: %s)\n",
                    it->second.median, it->second.median <= 1.25 ? "met" : "missed");
    std::printf("  scaling, cost per fighter at 200 / at 10:\n");
    char same[64], longer[64];
    std::snprintf(same, sizeof same, "over the same %d frames:", kLargeFrames);
    std::snprintf(longer, sizeof longer, "against the %d-frame run of 10:", kFrames);
    printScaling(same, times, kMainRuns[3], kShortTen);
    printScaling(longer, times, kMainRuns[3], kMainRuns[1]);

    // Contact order could make the two sides drift apart; what matters is that they move alike.
    std::printf("\nfinal heads, last iteration (travel: from the start, mean over the heads):\n");
    std::printf(
        "  fighters  frames   travel engine / raw   centroid engine / raw            "
        "mean engine-raw gap   identical heads\n");
    for (auto& [run, o] : outcomes) {
        if (o.engine.empty() || o.engine.size() != o.raw.size()) continue;
        Vec2 ce = centroid(o.engine), cr = centroid(o.raw);
        size_t same = 0;
        for (size_t i = 0; i < o.engine.size(); ++i) same += o.engine[i] == o.raw[i];
        std::printf(
            "  %8d  %6d   %6.2f / %-6.2f       (%6.2f,%5.2f) / (%6.2f,%5.2f)   %10.4f        "
            "%4zu of %zu\n",
            run.first, run.second, meanDistance(o.start, o.engine), meanDistance(o.start, o.raw),
            ce.x, ce.y, cr.x, cr.y, meanDistance(o.engine, o.raw), same, o.engine.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (RunKey run : kRuns) {
        for (auto* fn : {BM_EngineFighters, BM_RawFighters})
            benchmark::RegisterBenchmark(
                fn == BM_EngineFighters ? "BM_EngineFighters" : "BM_RawFighters", fn)
                ->Args({run.first, run.second})
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(kRepetitions);
    }
    // The machine is shared and its load drifts over a run of a minute or more: repetitions of
    // all the scenes run shuffled, so that a busy stretch does not fall on one side only. Flags
    // given on the command line come later and win.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    FrameTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary(reporter);
    return 0;
}
