/*
 * Pins down when a component's hooks run, by driving a World frame by frame and comparing what its
 * components recorded. Most tests build objects directly or through a registered scene, step with
 * runFrame, then read a journal of strings, a counter or an object handle. Recorder and its
 * variants append to a vector the test owns, so calls from several objects fall into one order
 * that can be compared. Later tests use the same frame loop for the step gate, templates, lookups,
 * end-of-frame routines and the transform hierarchy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace eng {
namespace {

// Shorter than the 0.02 s fixed step, so a frame does not always bring a step. From a fresh world
// the first frame leaves 0.0167 s waiting and steps nothing, the second reaches 0.0333 s and makes
// one step, and 60 frames make 50.
constexpr float kFrame = 1.0f / 60;

// Records every hook call as "<object>.<hook>" into a shared journal.
struct Recorder : Component {
    // Borrowed from the test. Several recorders may share one vector, which is what turns their
    // calls into a single ordered record.
    std::vector<std::string>* journal;
    explicit Recorder(std::vector<std::string>* j) : journal(j) {}
    // The name is read at the moment of the call, so an object renamed before its hook is recorded
    // under the new name, as "Coin(Clone)" is further down.
    void note(const char* hook) { journal->push_back(gameObject().name() + "." + hook); }
    void onCreated() override { note("created"); }
    void onStarted() override { note("started"); }
    void onFixedStep() override { note("fixed"); }
    void onFrame() override { note("frame"); }
    void onDestroyed() override { note("destroyed"); }
};

// Counts exact matches, which catches a hook that ran twice where comparing positions would not.
size_t count(const std::vector<std::string>& j, const std::string& entry) {
    return size_t(std::count(j.begin(), j.end(), entry));
}

// An entry that is absent gives j.size(), one past the last real position, so it can never pass as
// the smaller side of EXPECT_LT.
size_t indexOf(const std::vector<std::string>& j, const std::string& entry) {
    return size_t(std::find(j.begin(), j.end(), entry) - j.begin());
}

// Two frames are needed here: at 1/60 s the first has no fixed step due, and "a.fixed" comes in
// the second. The comparisons chain a.created, b.created and a.started, so both objects are
// created before either starts. The counts at the end show that starting happens once while the
// frame hook repeats.
TEST(Lifecycle, SceneCreatedHooksAllRunBeforeAnyStartAndStartBeforeFirstFrame) {
    std::vector<std::string> j;  // outlives the world, whose teardown still records
    World world;
    world.registerScene("S", [&](World& w) {
        w.create("a").addComponent<Recorder>(&j);
        w.create("b").addComponent<Recorder>(&j);
        EXPECT_TRUE(j.empty()) << "created hooks must wait for the whole scene";
    });
    world.loadSceneNow("S");
    world.runFrame(kFrame);
    world.runFrame(kFrame);

    EXPECT_LT(indexOf(j, "a.created"), indexOf(j, "b.created"));
    EXPECT_LT(indexOf(j, "b.created"), indexOf(j, "a.started"));
    EXPECT_LT(indexOf(j, "a.started"), indexOf(j, "a.fixed"));
    EXPECT_LT(indexOf(j, "b.started"), indexOf(j, "a.frame"));
    EXPECT_EQ(count(j, "a.started"), 1u);
    EXPECT_EQ(count(j, "a.frame"), 2u);
}

// Covers three ways of not being live: the object itself is inactive, its parent is inactive, or
// the component is disabled. Five frames must leave the journal empty, created hooks included,
// since creation is put off and not merely the frame hooks.
TEST(Lifecycle, InactiveObjectsAndDisabledComponentsGetNoHooksUntilLive) {
    std::vector<std::string> j;  // outlives the world, whose teardown still records
    World world;
    GameObject* hidden = nullptr;
    Recorder* off = nullptr;
    world.registerScene("S", [&](World& w) {
        hidden = &w.create("hidden");
        hidden->setActive(false);
        hidden->addComponent<Recorder>(&j);
        GameObject& parent = w.create("parent");
        parent.setActive(false);
        w.create("child", &parent).addComponent<Recorder>(&j);
        off = &w.create("off").addComponent<Recorder>(&j);
        // Disabled after it was added but still inside the scene builder. That is early enough,
        // because created hooks wait for the builder to return.
        off->setEnabled(false);
    });
    world.loadSceneNow("S");
    for (int i = 0; i < 5; ++i) world.runFrame(kFrame);
    EXPECT_TRUE(j.empty());

    // Both go live between frames, and a single frame then has to bring created, started and
    // frame, once each.
    hidden->setActive(true);
    off->setEnabled(true);
    world.runFrame(kFrame);
    EXPECT_EQ(count(j, "hidden.created"), 1u);
    EXPECT_EQ(count(j, "hidden.started"), 1u);
    EXPECT_EQ(count(j, "off.frame"), 1u);
    // The child was never switched off itself; its parent still is, and that alone keeps it from
    // being created.
    EXPECT_EQ(count(j, "child.created"), 0u);
}

// Switches another component on from its own created hook.
struct Enabler : Recorder {
    // Has to be set before the created hook runs, as the hook uses it unchecked. The scene builder
    // can set it after adding both components, since hooks wait until the builder is done.
    Component* target = nullptr;
    using Recorder::Recorder;
    void onCreated() override {
        Recorder::onCreated();
        target->setEnabled(true);
    }
};

// The first object's created hook enables the third one's component while the batch is still being
// worked through. Were its hook called straight from setEnabled, the journal would read a, c, b;
// the expected a, b, c shows it waits its turn. No frame is run, so no started entries appear.
TEST(Lifecycle, ComponentsSwitchedOnDuringCreationWaitForTheRestOfTheBatch) {
    std::vector<std::string> j;  // outlives the world, whose teardown still records
    World world;
    world.registerScene("S", [&](World& w) {
        auto& enabler = w.create("a").addComponent<Enabler>(&j);
        w.create("b").addComponent<Recorder>(&j);
        auto& late = w.create("c").addComponent<Recorder>(&j);
        late.setEnabled(false);
        enabler.target = &late;
    });
    world.loadSceneNow("S");
    EXPECT_EQ(j, (std::vector<std::string>{"a.created", "b.created", "c.created"}));
}

// Destroying the parent must empty three handles: the one to the parent, the one to its child,
// which was never destroyed by name, and the one to the parent's component. They stay usable until
// the frame ends, so code running later in the same frame can still reach the object.
TEST(Lifecycle, DestroyedObjectHandleReadsEmptyAfterTheFrame) {
    std::vector<std::string> j;  // outlives the world, whose teardown still records
    World world;
    GameObject& parent = world.create("parent");
    parent.addComponent<Recorder>(&j);
    GameObject& child = world.create("child", &parent);
    ObjectRef parentRef = &parent, childRef = &child;
    Ref<Recorder> rec = parent.getComponent<Recorder>();

    world.destroy(&parent);
    EXPECT_TRUE(parentRef) << "destruction is deferred to the end of the frame";
    world.runFrame(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rec);
    EXPECT_EQ(count(j, "parent.destroyed"), 1u);
    EXPECT_EQ(world.find("child"), nullptr);
}

// The delay is 0.5 s of game time. 20 frames give 0.333 s, so the object stays; 60 frames at scale
// 0 add nothing; 12 more bring the total to 32/60 = 0.533 s, past the delay. Had the pause
// counted, the object would have gone during it.
TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    World world;
    ObjectRef ref = &world.create("splash");
    world.destroy(ref, 0.5f);
    for (int i = 0; i < 20; ++i) world.runFrame(kFrame);
    EXPECT_TRUE(ref);
    world.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) world.runFrame(kFrame);
    EXPECT_TRUE(ref) << "a paused game keeps delayed objects";
    world.time().timeScale = 1;
    for (int i = 0; i < 12; ++i) world.runFrame(kFrame);
    EXPECT_FALSE(ref);
}

// Every one of the twelve hooks, named with the other side where there is one.
struct FullRecorder : Component {
    std::vector<std::string>* journal;
    explicit FullRecorder(std::vector<std::string>* j) : journal(j) {}
    void note(std::string hook) { journal->push_back(gameObject().name() + "." + hook); }
    // The handle is tested before its name is read, because the other object of a contact may
    // already be destroyed when the hook hears of it.
    static std::string with(const ObjectRef& other) {
        return "(" + (other ? other->name() : std::string("gone")) + ")";
    }
    void onCreated() override { note("created"); }
    void onEnabled() override { note("enabled"); }
    void onStarted() override { note("started"); }
    void onFixedStep() override { note("fixed"); }
    void onFrame() override { note("frame"); }
    void onContactBegun(const Collision& c) override { note("contactBegun" + with(c.other)); }
    void onContactEnded(const Collision& c) override { note("contactEnded" + with(c.other)); }
    void onTriggerEntered(const TriggerContact& t) override {
        note("triggerEntered" + with(t.other));
    }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }
    void onAppFocus(bool focused) override { note(focused ? "focus(true)" : "focus(false)"); }
    void onAppPause(bool paused) override { note(paused ? "pause(true)" : "pause(false)"); }
};

// The order written in Component.hpp, as one journal: a box resting on a floor inside a trigger
// zone is built, steps once, is lifted away, sees the application lose focus and go to the
// background, is switched off for a frame and on again, and is destroyed. Frames of 0.02 s make
// one fixed step each.
TEST(Lifecycle, TheWholeJournalOfAllTwelveHooksIsInTheDocumentedOrder) {
    std::vector<std::string> j;  // outlives the world, whose teardown still records
    World world;
    FullRecorder* box = nullptr;
    world.registerScene("S", [&](World& w) {
        GameObject& floor = w.create("floor");
        // The floor is 1 high and centred at -0.5, so its top lies at 0. The box, also 1 high and
        // centred at 0.49, reaches down to -0.01. The two overlap from the start, and the first
        // step reports the contact without any fall to wait for.
        floor.setPosition({0, -0.5f});
        floor.addComponent<Collider>(ColliderDef::box({10, 1}));
        GameObject& zone = w.create("zone");
        ColliderDef trigger = ColliderDef::box({3, 3});
        trigger.trigger = true;
        zone.addComponent<Collider>(trigger);
        GameObject& o = w.create("box");
        o.setPosition({0, 0.49f});
        o.addComponent<Rigidbody>();
        o.addComponent<Collider>(ColliderDef::box({1, 1}));
        // Kept outside the builder so that the test can move, disable and destroy the box later.
        // The pointer is last used when the box is handed to destroy.
        box = &o.addComponent<FullRecorder>(&j);
        // Markers like this one split the journal into phases. This one stands before
        // "box.created", which shows that adding a component inside a builder runs no hook yet.
        j.push_back("-- built");
    });
    const float step = Time::kFixedDeltaTime;
    world.loadSceneNow("S");
    j.push_back("-- loaded");
    world.runFrame(step);
    j.push_back("-- lifted");
    // Far above the floor and the zone, so the next step ends the contact. There is no matching
    // entry for leaving the trigger zone, as a contact's end has a hook here and a trigger's end
    // has none.
    box->gameObject().setPosition({0, 20});
    world.runFrame(step);
    j.push_back("-- away");
    // No frame runs between "-- away" and "-- switched", so the four entries between them must
    // come from these calls directly.
    world.deliverAppEvent(World::AppEvent::FocusLost);
    world.deliverAppEvent(World::AppEvent::FocusGained);
    world.deliverAppEvent(World::AppEvent::Paused);
    world.deliverAppEvent(World::AppEvent::Resumed);
    j.push_back("-- switched");
    // The frame that follows adds neither a fixed nor a frame entry. Switching on again brings
    // "enabled" at once, before the next marker, but no second "created" or "started".
    box->setEnabled(false);
    world.runFrame(step);
    box->setEnabled(true);
    j.push_back("-- destroyed");
    // The frame after this call gives the doomed box no fixed step and no frame hook, just
    // disabled and then destroyed.
    world.destroy(&box->gameObject());
    world.runFrame(step);
    j.push_back("-- after");
    // One frame more, to show that nothing is recorded once the box is gone.
    world.runFrame(step);

    EXPECT_EQ(j, (std::vector<std::string>{
                     "-- built",
                     "box.created",
                     "box.enabled",
                     "-- loaded",
                     "box.started",
                     "box.fixed",
                     "box.contactBegun(floor)",
                     "box.triggerEntered(zone)",
                     "box.frame",
                     "-- lifted",
                     "box.fixed",
                     "box.contactEnded(floor)",
                     "box.frame",
                     "-- away",
                     "box.focus(false)",
                     "box.focus(true)",
                     "box.pause(true)",
                     "box.pause(false)",
                     "-- switched",
                     "box.disabled",
                     "box.enabled",
                     "-- destroyed",  // from here on the box is only waiting for the end
                     "box.disabled",
                     "box.destroyed",
                     "-- after",
                 }));
}

// Looks for the old scene's object from inside a created hook, the earliest moment at which code
// of the new scene can notice leftovers.
struct SeesOldScene : Component {
    bool* sawOld;
    explicit SeesOldScene(bool* s) : sawOld(s) {}
    void onCreated() override { *sawOld = world().find("old") != nullptr; }
};

// loadSceneNow switches at once, while loadScene only queues the switch for the end of the frame,
// so "old" can still be found right after the call. The handle to "music" is taken before the
// switch and still holds after it, which shows that the same object was carried over and not built
// anew.
TEST(Lifecycle, SceneLoadKeepsOnlySurvivorsAndNewSceneSeesOldOneGone) {
    World world;
    // Starts as true so that a hook that never ran fails the test as surely as one that saw the
    // old object.
    bool sawOld = true;
    world.registerScene("First", [](World& w) {
        w.create("old");
        w.create("music").setSurviveLoads(true);
    });
    world.registerScene("Second",
                        [&](World& w) { w.create("new").addComponent<SeesOldScene>(&sawOld); });
    world.loadSceneNow("First");
    ObjectRef music = world.find("music");
    EXPECT_TRUE(world.loadScene("Second"));
    EXPECT_NE(world.find("old"), nullptr) << "the load waits for the end of the frame";
    world.runFrame(kFrame);

    EXPECT_EQ(world.activeScene(), "Second");
    EXPECT_FALSE(sawOld);
    EXPECT_EQ(world.find("old"), nullptr);
    EXPECT_TRUE(music);
    // An unknown name is turned down by the return value. The index below counts scenes from 0 in
    // the order they were registered, which makes "Second" number 1.
    EXPECT_FALSE(world.loadScene("Nowhere"));
    EXPECT_EQ(world.sceneIndex("Second"), 1);
}

// Counts steps and frames apart and sums deltaTime, so a test can tell which of the three a pause
// or a gate stops.
struct Counter : Component {
    int fixed = 0, frames = 0;
    float timer = 0;
    void onFixedStep() override { ++fixed; }
    void onFrame() override {
        ++frames;
        timer += world().time().deltaTime;
    }
};

// At scale 1, 60 frames make 1 s, which is 50 steps and a timer near 1. At scale 0 another 60
// frames raise the frame count to 120 while steps and timer stay put, since deltaTime is then 0.
TEST(Lifecycle, TimeScaleZeroStopsFixedStepsAndTimersButNotFrames) {
    World world;
    Counter& c = world.create("c").addComponent<Counter>();
    for (int i = 0; i < 60; ++i) world.runFrame(kFrame);
    EXPECT_EQ(c.fixed, 50) << "one second of 0.02 s steps";
    EXPECT_NEAR(c.timer, 1.0f, 1e-3f);

    world.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) world.runFrame(kFrame);
    EXPECT_EQ(c.fixed, 50);
    EXPECT_NEAR(c.timer, 1.0f, 1e-3f);
    EXPECT_EQ(c.frames, 120);
}

// 5 s would be 250 steps of 0.02 s, and the cap lets through 16 or 17. The range of two allows for
// the part of a step the first frame left over, which can tip the count by one.
TEST(Lifecycle, CatchUpIsCappedAfterALongFrame) {
    World world;
    Counter& c = world.create("c").addComponent<Counter>();
    world.runFrame(kFrame);
    int before = c.fixed;
    world.runFrame(5.0f);  // a hitch: the game must not try to simulate 5 s at once
    EXPECT_LE(c.fixed - before, 17);
    EXPECT_GE(c.fixed - before, 16);
}

// A gate that holds the steps back: nothing steps while it says no, the wait is not made up (only
// the refused step stays due), and each step runs its hooks before the gate hears of it.
TEST(Lifecycle, AStepGateHoldsStepsBackAndTheWorldGoesOnAtItsPace) {
    World world;
    Counter& c = world.create("c").addComponent<Counter>();
    bool open = false;
    int asked = 0, stepped = 0, fixedSeenAfterStep = -1;
    // The comma counts the question before answering it, so refused questions are counted too.
    world.setStepGate({.mayStep = [&] { return ++asked, open; },
                       .stepped =
                           [&] {
                               ++stepped;
                               fixedSeenAfterStep = c.fixed;
                           }});
    for (int i = 0; i < 6; ++i) world.runFrame(kFrame);
    EXPECT_EQ(c.fixed, 0);
    EXPECT_EQ(c.frames, 6) << "frames go on while the steps wait";
    // The first frame has gathered just 0.0167 s and no step is due, so the gate is not asked.
    // Frames two to six each have one due and ask once, which makes five.
    EXPECT_EQ(asked, 5) << "asked once a frame that has a step due, never again after a no";
    open = true;
    world.runFrame(kFrame);
    EXPECT_EQ(c.fixed, 1) << "the refused step, and none made up for the 0.1 s held back";
    EXPECT_EQ(stepped, 1);
    EXPECT_EQ(fixedSeenAfterStep, 1) << "told after the step's hooks ran";
    open = false;
    // Half a second is 25 steps. If they were saved up, the count after the next 60 frames would
    // be about 75 and not 50 or 51, where the possible extra one is the refused step.
    world.runFrame(0.5f);  // a long wait keeps no more
    open = true;
    for (int i = 0; i < 60; ++i) world.runFrame(kFrame);
    EXPECT_GE(c.fixed - 1, 50);
    EXPECT_LE(c.fixed - 1, 51) << "a second of frames after it: a second of steps";
    // Setting an empty gate takes the gate away.
    world.setStepGate({});
    EXPECT_FALSE(world.stepGated());
}

// The gate refuses everything, so if it lived on into the new scene no step could run. Three
// frames are 0.05 s, enough for two steps; one would do for the check.
TEST(Lifecycle, ASceneLoadOpensTheStepGate) {
    World world;
    world.registerScene("Next", [](World& w) { w.create("c").addComponent<Counter>(); });
    world.setStepGate({.mayStep = [] { return false; }});
    ASSERT_TRUE(world.stepGated());
    world.loadSceneNow("Next");
    EXPECT_FALSE(world.stepGated());
    for (int i = 0; i < 3; ++i) world.runFrame(kFrame);
    EXPECT_GT(world.findComponent<Counter>()->fixed, 0);
}

// The template is registered as a function that builds the tree and returns its root. The journal
// holds "Coin(Clone).created", so the clone gets its name before its created hook runs. The
// child's offset (0, 1) is carried along to the place asked for: (3, 4) + (0, 1) = (3, 5).
TEST(Lifecycle, InstantiateNamesCloneAndRunsCreatedAfterTheWholeTree) {
    std::vector<std::string> j;  // outlives the world, whose teardown still records
    World world;
    world.registerTemplate("Coin", [&](World& w) -> GameObject& {
        GameObject& root = w.create("Coin");
        root.addComponent<Recorder>(&j);
        w.create("Sparkle", &root).setLocalPosition({0, 1});
        return root;
    });
    GameObject* coin = world.instantiate("Coin", {3, 4});
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin(Clone)");
    EXPECT_EQ(j, std::vector<std::string>{"Coin(Clone).created"});
    EXPECT_EQ(coin->findChild("Sparkle")->position(), Vec2(3, 5));
    EXPECT_EQ(world.instantiate("Missing"), nullptr);
}

// Two objects carry the tag, but the inactive one is left out, which gives one result. The
// component search splits the same way: the upward one finds the parent's Counter from the arm,
// while the plain one looks at the arm alone and finds nothing.
TEST(Lifecycle, FindsByNameAndTagAmongActiveObjectsAndComponentsUpwards) {
    World world;
    GameObject& root = world.create("Fighter");
    root.setTag("Enemy");
    root.addComponent<Counter>();
    GameObject& arm = world.create("Arm", &root);
    GameObject& hidden = world.create("Hidden");
    hidden.setTag("Enemy");
    hidden.setActive(false);

    EXPECT_EQ(world.find("Arm"), &arm);
    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_EQ(world.findAllWithTag("Enemy").size(), 1u);
    EXPECT_EQ(arm.getComponentInParent<Counter>(), root.getComponent<Counter>());
    EXPECT_EQ(arm.getComponent<Counter>(), nullptr);
}

// The routine's return value says whether to call it again. It reads 1 in the first frame, so the
// frame hook has already run by then, and it answers false on the third call, so frames four and
// five add nothing.
TEST(Lifecycle, EndOfFrameRoutinesRunAfterFrameHooksUntilTheyFinish) {
    World world;
    Counter& c = world.create("c").addComponent<Counter>();
    std::vector<int> seen;
    world.runAtEndOfFrame(&c.gameObject(), [&] {
        seen.push_back(c.frames);
        return seen.size() < 3;
    });
    for (int i = 0; i < 5; ++i) world.runFrame(kFrame);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// A quarter turn takes the child's offset (1, 0) to (0, 1), and the parent at (2, 2) puts it at
// (2, 3). Setting the child's world position to the origin then has to work backwards: seen from
// the parent that point is (-2, -2), turned back by 90 degrees to (-2, 2), hence the 2 at the end.
TEST(Lifecycle, ChildFollowsParentTransform) {
    World world;
    GameObject& parent = world.create("p");
    GameObject& child = world.create("c", &parent);
    child.setLocalPosition({1, 0});
    parent.setPosition({2, 2});
    parent.setRotation(90);
    EXPECT_NEAR(child.position().x, 2, 1e-5);
    EXPECT_NEAR(child.position().y, 3, 1e-5);
    child.setPosition({0, 0});
    EXPECT_NEAR(child.inverseTransformPoint({0, 0}).x, 0, 1e-5);
    EXPECT_NEAR(parent.inverseTransformPoint(child.position()).y, 2, 1e-5);
}

// Two objects that grab each other in one step: the second grab would close a loop and is refused.
TEST(Lifecycle, ReparentingUnderOwnDescendantIsRefused) {
    World world;
    GameObject& a = world.create("a");
    GameObject& b = world.create("b");
    GameObject& c = world.create("c", &b);
    b.setParent(&a);
    // c hangs under b and b under a, so this would make a its own ancestor and any walk towards
    // the root endless. The refused call leaves the three links as they were, and root() from c
    // ends at a.
    a.setParent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(c.root(), &a);
}

}  // namespace
}  // namespace eng
