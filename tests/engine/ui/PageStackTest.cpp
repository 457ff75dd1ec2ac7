// The page stack: what shows after each kind of switch, Back, and switches asked for during a
// frame waiting for its end.
#include "engine/ui/PageStack.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "support/MutedLog.hpp"

using namespace eng;

namespace {

// Counts how often its page was shown and hidden.
class Visits : public Component {
  public:
    int shown = 0, hidden = 0;
    // Runs inside onEnabled(), so the page can ask for another switch while the stack is still
    // carrying one out.
    std::function<void()> whenShown;
    void onEnabled() override {
        ++shown;
        if (whenShown) whenShown();
    }
    void onDisabled() override { ++hidden; }
};

// Runs its errand in the next frame's hooks, as a button's handler or a script would.
class Errand : public Component {
  public:
    std::function<void()> job;
    void onFrame() override {
        // The job is moved out before it runs and reset after, because a moved-from std::function
        // has no promised state. A job that sets a new one while running would have it wiped.
        if (auto run = std::move(job)) run();
        job = nullptr;
    }
};

// A dialog that takes the first Back press to stop waiting.
class Waiting : public Page {
  public:
    bool waiting = true;
    // Hands back the old value: true once, which keeps the press from the stack, then false, so
    // the next Back pops the page.
    bool takeBack() override { return std::exchange(waiting, false); }
};

class PageStackTest : public ::testing::Test {
  protected:
    PageStackTest() {
        world.setInput(&input);
        GameObject& root = world.create("Pages");
        stack = &root.addComponent<PageStack>();
        errand = &root.addComponent<Errand>();
        // Each page is switched off before it gets its Visits, so building it counts as no
        // showing.
        for (const char* name : {"A", "B", "C", "D"}) {
            GameObject& p = world.create(name, &root);
            p.setActive(false);
            p.addComponent<Visits>();
        }
    }
    GameObject& page(const char* name) { return *stack->page(name); }
    Visits& visits(const char* name) { return *page(name).getComponent<Visits>(); }
    // The pages active now, in the order built.
    std::string active() {
        std::string out;
        for (GameObject* p : world.find("Pages")->children())
            if (p->activeSelf()) out += p->name();
        return out;
    }
    void frame() {
        // The input moves on after the frame, not before: a key the test pressed ahead of frame()
        // must still be there for runFrame() to see.
        world.runFrame(1.0f / 60);
        input.beginFrame();
    }
    // Steps written as "A" push, "A+" push as an overlay, "-A" remove, "=A" replace, "<" pop.
    void run(const std::string& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            char c = steps[i];
            if (c == ' ') continue;
            if (c == '<') {
                stack->pop();
                continue;
            }
            bool remove = c == '-', replace = c == '=';
            // A sign must have its letter straight after it. In "=C+" the '=' picks replace, c
            // becomes 'C', the '+' is seen by looking one ahead, and adding over (1) to i steps
            // past it, or it would be taken for a page's name.
            if (remove || replace) c = steps[++i];
            bool over = i + 1 < steps.size() && steps[i + 1] == '+';
            i += over;
            auto how = over ? PageStack::Stacking::Overlays : PageStack::Stacking::Covers;
            GameObject& p = page(std::string(1, c).c_str());
            if (remove)
                stack->remove(p);
            else if (replace)
                stack->replace(p, how);
            else
                stack->push(p, how);
        }
    }

    hf::test::MutedLog muted;
    Input input;
    World world;
    PageStack* stack = nullptr;
    Errand* errand = nullptr;
};

TEST_F(PageStackTest, ThePageOnTopShowsWithTheOverlaysAboveIt) {
    // "A B+ C <" has C cover both pages and the pop bring both back; "A B+ =C+" swaps the top
    // alone, so A stays. Popping an empty stack and removing a page that is not on it change
    // nothing.
    struct Case {
        const char* steps;
        const char* shown;
    } cases[] = {
        {"A", "A"},         {"A B", "B"},         {"A B <", "A"},      {"A B+", "AB"},
        {"A B+ C+", "ABC"}, {"A B+ C+ -B", "AC"}, {"A B+ C+ <", "AB"}, {"A B+ C", "C"},
        {"A B+ C <", "AB"}, {"A =B", "B"},        {"A B+ =C+", "AC"},  {"A B A", "A"},
        {"A B A <", "B"},   {"A+ B+", "AB"},      {"<", ""},           {"A -B", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        stack->clear();
        run(c.steps);
        EXPECT_EQ(active(), c.shown);
        // active() lists pages in the order built and shown() from the bottom of the stack up, so
        // one expected string serves both only while the pages of a case show in alphabetical
        // order.
        std::string model;
        for (GameObject* p : stack->shown()) model += p->name();
        EXPECT_EQ(model, c.shown);
    }
}

TEST_F(PageStackTest, WhatAFrameAsksForWaitsForTheEndOfTheFrameAndBetweenFramesItIsAtOnce) {
    run("A B+");
    EXPECT_EQ(active(), "AB") << "between frames, at once";
    bool drawnAsBefore = false;
    // Called from within runFrame() after the errand has run, it checks both halves of the wait:
    // the old pages still active and the switch pending.
    world.setDrawer([&](World&) { drawnAsBefore = active() == "AB" && stack->switchPending(); });
    // The overlay closes itself and opens another, as its button's handler would.
    errand->job = [&] {
        stack->pop();
        stack->push(page("C"), PageStack::Stacking::Overlays);
        EXPECT_EQ(active(), "AB") << "not in the middle of the call";
    };
    frame();
    EXPECT_TRUE(drawnAsBefore) << "the frame is drawn as it began";
    EXPECT_EQ(active(), "AC");
    EXPECT_FALSE(stack->switchPending());
}

// The same three pages show before and after, so active() alone could not tell a fresh opening
// from no change. The counts can: run() shows each page once, the switch hides it and shows it
// again, making one hidden and two shown.
TEST_F(PageStackTest, APageThatLeavesAndComesBackInOneSwitchOpensAfreshTheOthersAreLeftAlone) {
    run("A B+ C+");
    errand->job = [&] {
        stack->clear();
        stack->push(page("A"));
        stack->push(page("B"), PageStack::Stacking::Overlays);
        stack->push(page("C"), PageStack::Stacking::Overlays);
        stack->push(page("C"), PageStack::Stacking::Overlays);  // already on top: stays shown
    };
    frame();
    EXPECT_EQ(active(), "ABC");
    EXPECT_EQ(visits("A").hidden, 1);
    EXPECT_EQ(visits("A").shown, 2);
    EXPECT_EQ(visits("B").shown, 2);
    EXPECT_EQ(visits("C").shown, 2) << "cleared with the others";
    errand->job = [&] { stack->push(page("B"), PageStack::Stacking::Overlays); };
    frame();
    EXPECT_EQ(visits("B").hidden, 1) << "moved to the top without leaving the screen";
}

TEST_F(PageStackTest, BackGoesToTheTopPageThenToTheStacksOwnActionAndElsePops) {
    page("C").addComponent<Waiting>();
    run("A B+");
    input.pressKey(Key::Back);  // the phone's back key, which is Escape as well
    frame();
    EXPECT_EQ(active(), "A") << "popped at the end of the frame";

    run("C");
    input.pressKey(Key::Escape);
    frame();
    EXPECT_EQ(active(), "C") << "the dialog took the press";
    input.pressKey(Key::Escape);
    frame();
    EXPECT_EQ(active(), "A");

    // Only A is left here, so a plain pop would show nothing; D showing means the action ran in
    // its place.
    stack->onBack = [this](PageStack& s) { s.replace(page("D")); };
    input.pressKey(Key::Escape);
    frame();
    EXPECT_EQ(active(), "D");
    frame();
    EXPECT_EQ(active(), "D") << "once per press";
}

TEST_F(PageStackTest, ADestroyedPageDropsOutAndPagesAskingForeverAreCutShort) {
    run("A B+");
    world.destroy(&page("B"));
    frame();
    // Had B stayed on the stack, this pop would have taken it and left A showing.
    stack->pop();
    EXPECT_EQ(active(), "") << "the pop took A, not the destroyed overlay";

    // Each page's showing asks for the other: bounded, and said.
    visits("A").whenShown = [this] { stack->push(page("C")); };
    // With this, A and C would go on forever inside run("A"), since between frames a switch is
    // carried out at once.
    visits("C").whenShown = [this] { stack->push(page("A")); };
    size_t mark = Log::lines().size();
    run("A");
    bool said = false;
    for (size_t i = mark; i < Log::lines().size(); ++i)
        said = said || Log::lines()[i].find("keep asking") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(stack->shown().size(), 1u);
}

}  // namespace
