#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

#include "../render/RenderFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAutomation.hpp"
#include "engine/ui/UIRect.hpp"

using namespace eng;

namespace {

// A menu script whose public handler buttons call by name.
class MenuScript : public Component {
  public:
    int plays = 0;
    void play() { ++plays; }
};

class ButtonTest : public hf_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The two strings are joined by a dot in a button's handler, so this registration is what
        // "MenuScript.Play" resolves to.
        Handlers::add<MenuScript>("MenuScript", "Play", &MenuScript::play);
        canvas = &createCanvas(world);
    }
    // A 200x100 button at (x, y) counting its clicks.
    Button& button(const char* name, float x, float y, int* clicks, GameObject* parent = nullptr) {
        auto& o = createElement(world, name, parent ? *parent : *canvas,
                                RectDef::at(anchor::topLeft, {x, y}, {200, 100}));
        o.addComponent<Panel>(Color::white());
        // The handler keeps the raw counter pointer, so the counter must outlive every click on
        // this button.
        return o.addComponent<Button>([clicks] { ++*clicks; });
    }
    GameObject* canvas = nullptr;
};

TEST_F(ButtonTest, ClickIsAPressAndReleaseInside) {
    struct Case {
        const char* name;
        std::vector<std::vector<PointerEvent>> frames;
        int clicks;
    };
    // The button spans 100..300 by 100..200, so 150,150 is inside while 50,50 and 500,500 are
    // outside. Leaving does not end a press: only the place of the release decides, which is why
    // the case that returns still counts. The release must also come from the pointer that
    // pressed, so finger 2 can neither finish nor spoil finger 1's press.
    const Case cases[] = {
        {"down and up inside", {{down(0, 150, 150)}, {up(0, 160, 170)}}, 1},
        {"down and up in one frame", {{down(0, 150, 150), up(0, 150, 150)}}, 1},
        {"a touch finger", {{down(3, 150, 150)}, {up(3, 150, 150)}}, 1},
        {"press that leaves", {{down(0, 150, 150)}, {move(0, 500, 500)}, {up(0, 500, 500)}}, 0},
        {"press that leaves and returns",
         {{down(0, 150, 150)}, {move(0, 500, 500)}, {move(0, 150, 150)}, {up(0, 150, 150)}},
         1},
        {"press outside, release inside", {{down(0, 50, 50)}, {up(0, 150, 150)}}, 0},
        {"another finger's release", {{down(1, 150, 150)}, {up(2, 150, 150)}}, 0},
        {"a second finger on a pressed button",
         {{down(1, 150, 150)}, {down(2, 160, 160)}, {up(2, 160, 160)}, {up(1, 150, 150)}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        Button& b = button("Play", 100, 100, &clicks);
        for (const auto& events : c.frames) frame(events);
        EXPECT_EQ(clicks, c.clicks);
        // An empty frame would expose a click that is delivered late or repeated.
        frame();
        EXPECT_EQ(clicks, c.clicks);  // nothing more later
        // Each case gets its own button at the same place, so the old one has to go before the
        // next is made.
        world.destroy(&b.gameObject());
        // The case with another finger's release leaves finger 1 down; this release ends it so
        // that no held pointer leaks into the next case.
        frame({up(1, 0, 0)});
    }
}

// A button that tells a long press from a tap: held that long, it clicks nothing when let go
// (the press asked what it does); a tap still clicks. Without the setting, any press clicks.
TEST_F(ButtonTest, ALongPressClicksNothingWhereTheButtonTellsItFromATap) {
    struct Case {
        const char* name;
        float longPress;
        int heldFrames;
        bool long_;
        int clicks;
    };
    const Case cases[] = {
        {"a tap", 0.5f, 5, false, 1},
        {"just short of long", 0.5f, 28, false, 1},
        {"a long press", 0.5f, 34, true, 0},
        {"no long presses on this one", 0, 60, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        Button& b = button("Tip", 100, 100, &clicks);
        b.longPressSeconds = c.longPress;
        frame({down(0, 150, 150)});
        for (int k = 1; k < c.heldFrames; ++k) frame();
        EXPECT_EQ(b.heldLong(), c.long_);
        frame({up(0, 150, 150)});
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(b.heldLong()) << "let go";
        world.destroy(&b.gameObject());
        frame();
    }
}

// A control drawn smaller than a thumb (40 window units) takes presses within a thumb's square
// about its middle, when nothing else was hit: the nearest one, never through a blocking panel,
// never stealing a press that landed on another control.
TEST_F(ButtonTest, ASmallControlTakesPressesWithinAThumbsReach) {
    int small = 0, other = 0, big = 0;
    auto smallButton = [&](const char* name, float x, int* clicks) -> Button& {
        auto& o =
            createElement(world, name, *canvas, RectDef::at(anchor::topLeft, {x, 100}, {20, 20}));
        return o.addComponent<Button>([clicks] { ++*clicks; });
    };
    smallButton("Small", 100, &small);  // 100..120, its reach 90..130
    smallButton("Other", 134, &other);  // 134..154, its reach 124..164
    Button& wide = button("Big", 100, 300, &big);
    (void)wide;
    // Reach is 20 units each way from the middle, and the middles are at x 110 and 144. At x 126
    // the distances are 16 and 18, so the first wins; at 129 they are 19 and 15, so the second
    // does; 88 is 22 away and misses both. The big button is already larger than a thumb, so a
    // press 5 units above it finds nothing.
    const struct {
        Vec2 at;
        int small, other, big;
    } cases[] = {
        {{110, 110}, 1, 0, 0},  // on it
        {{92, 92}, 1, 0, 0},    // beside it, within reach
        {{88, 110}, 0, 0, 0},   // beyond reach
        {{126, 110}, 1, 0, 0},  // in both reaches, nearer the first
        {{129, 110}, 0, 1, 0},  // in both reaches, nearer the second
        {{110, 305}, 0, 0, 1},  // on the big button, whose reach is itself
        {{110, 295}, 0, 0, 0},  // just above the big button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // The buttons are shared by all cases, so the counters restart each time.
        small = other = big = 0;
        frame({down(0, c.at.x, c.at.y)});
        frame({up(0, c.at.x, c.at.y)});
        EXPECT_EQ(small, c.small);
        EXPECT_EQ(other, c.other);
        EXPECT_EQ(big, c.big);
    }
    // A dialog over the controls blocks their reach as it blocks them.
    auto& dialog =
        createElement(world, "Dialog", *canvas, RectDef::at(anchor::topLeft, {0, 0}, {95, 400}));
    // The dialog ends at x 95, so it leaves the small button itself uncovered and hides only the
    // part of its reach from 90 to 95. The press at 92 is within reach but lands on the dialog.
    dialog.addComponent<Panel>(Color::white()).blocksPointers = true;
    small = 0;
    frame({down(0, 92, 110)});
    frame({up(0, 92, 110)});
    EXPECT_EQ(small, 0);
}

TEST_F(ButtonTest, NamedHandlerRunsOnTheNearestScript) {
    // This script is created first and sits outside the button's parents, so a lookup that took
    // the first match in the world would count here.
    auto& far = world.create("Far").addComponent<MenuScript>();
    auto& menu = createElement(world, "Menu", *canvas, RectDef::fill());
    auto& near = menu.addComponent<MenuScript>();
    auto& o = createElement(world, "Play", menu, RectDef::at(anchor::center, {0, 0}, {200, 100}));
    o.addComponent<Button>("MenuScript.Play");
    // The middle of the 1280x720 output, where the centred button lies.
    frame({down(0, 640, 360)});
    frame({up(0, 640, 360)});
    EXPECT_EQ(near.plays, 1);
    EXPECT_EQ(far.plays, 0);

    // The handler name is looked up at click time, so changing it on a live button takes effect at
    // once; an unknown name makes the click return false and write a log line, without throwing.
    o.getComponent<Button>()->handler = "MenuScript.Missing";
    EXPECT_FALSE(o.getComponent<Button>()->click());
    EXPECT_TRUE(Log::contains("Button 'Play': handler 'MenuScript.Missing' is not registered"));
}

TEST_F(ButtonTest, TopmostTargetWinsAndPanelsBlockButTextDoesNot) {
    int below = 0, above = 0;
    button("Below", 100, 100, &below);
    button("Above", 150, 150, &above);  // later sibling: drawn on top
    // Both buttons contain 200,180: the first spans 100..300 by 100..200, the second 150..350 by
    // 150..250. Only the topmost may count it.
    frame({down(0, 200, 180), up(0, 200, 180)});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    auto& label = createElement(world, "Label", *canvas,
                                RectDef::at(anchor::topLeft, {100, 100}, {400, 400}));
    label.addComponent<Text>("Over everything");
    // Here 120,120 lies under the label and inside the first button but outside the second, so the
    // click shows that text lets pointers through.
    frame({down(0, 120, 120), up(0, 120, 120)});
    EXPECT_EQ(below, 1);

    auto& dialog = createElement(world, "Dialog", *canvas, RectDef::fill());
    // A panel blocks by default, even when it is half transparent; the count moves again only once
    // blocking is turned off.
    dialog.addComponent<Panel>(Color{0, 0, 0, 0.5f});
    frame({down(0, 120, 120), up(0, 120, 120)});
    EXPECT_EQ(below, 1);
    dialog.getComponent<Panel>()->blocksPointers = false;
    frame({down(0, 120, 120), up(0, 120, 120)});
    EXPECT_EQ(below, 2);
}

TEST_F(ButtonTest, NotInteractableHiddenOrDisabledButtonsIgnorePointers) {
    int clicks = 0;
    Button& b = button("Play", 100, 100, &clicks);
    // The same press serves every state. Each state is undone before the next is set, so one cause
    // at a time is tested, and the last press proves that the position does hit the button.
    auto press = [&] { frame({down(0, 150, 150), up(0, 150, 150)}); };
    b.interactable = false;
    press();
    b.interactable = true;
    b.gameObject().setActive(false);
    press();
    b.gameObject().setActive(true);
    b.setEnabled(false);
    press();
    EXPECT_EQ(clicks, 0);
    b.setEnabled(true);
    press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HidingAPressedButtonCancelsThePress) {
    int clicks = 0;
    Button& b = button("Play", 100, 100, &clicks);
    frame({down(0, 150, 150)});
    EXPECT_TRUE(b.pressed());
    // Hidden and shown again with no frame between, so the press has to be dropped by the change
    // itself; a check made once per frame would see an active button and accept the release.
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    frame({up(0, 150, 150)});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, MouseHoverFollowsTheTopmostButton) {
    int clicks = 0;
    Button& a = button("A", 100, 100, &clicks);
    Button& b = button("B", 400, 100, &clicks);
    frame({move(0, 150, 150)});
    EXPECT_TRUE(a.hovered());
    EXPECT_FALSE(b.hovered());
    frame({move(0, 450, 150)});
    EXPECT_FALSE(a.hovered());
    EXPECT_TRUE(b.hovered());
    // Pointer 1 is over the first button, yet only pointer 0, the mouse, may set hover.
    frame({move(1, 150, 150)});  // fingers do not hover
    EXPECT_FALSE(a.hovered());
}

TEST_F(ButtonTest, PointerPositionsAreMappedThroughTheWindowScaleAndCanvas) {
    // A 2560x1440 drawable for a window of 1280x720 units (high DPI): canvas scale 2.
    std::vector<PointerEvent> events{down(0, 150, 150), up(0, 150, 150)};
    // The first pair is the output size, the second the output pixels per window unit. Window
    // point 150,150 becomes 300,300 in output pixels, and dividing by the canvas scale of 2 gives
    // 150,150 on the canvas, inside the button.
    Viewport hiDpi{{2560, 1440}, {2, 2}};
    int clicks = 0;
    button("Play", 100, 100, &clicks);
    routePointers(world, events, hiDpi);
    EXPECT_EQ(clicks, 1);
    // The same window point misses on a 1920x1080 drawable without DPI scaling: (150, 150) is
    // (100, 100) in reference pixels there, the button's corner.
    routePointers(world, {down(0, 149, 149), up(0, 149, 149)}, Viewport{{1920, 1080}, {1, 1}});
    EXPECT_EQ(clicks, 1);
    routePointers(world, {down(0, 151, 151), up(0, 151, 151)}, Viewport{{1920, 1080}, {1, 1}});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClickButtonByNameForAutomation) {
    int clicks = 0;
    button("Play", 100, 100, &clicks);
    // No frame or pointer is involved: the button is found by its object's name and clicked within
    // the call.
    EXPECT_TRUE(clickButton(world, "Play"));
    EXPECT_EQ(clicks, 1);

    std::string error;
    Button& hidden = button("Hidden", 400, 100, &clicks);
    hidden.gameObject().setActive(false);
    // Each refusal returns false and replaces the error text with its own reason, so one string
    // serves all the checks.
    EXPECT_FALSE(clickButton(world, "Hidden", &error));
    EXPECT_EQ(error, "Button 'Hidden' is hidden (inactive)");
    EXPECT_FALSE(clickButton(world, "Nobody", &error));
    EXPECT_EQ(error, "Button 'Nobody' does not exist");
    createElement(world, "Plain", *canvas, RectDef::fill());
    EXPECT_FALSE(clickButton(world, "Plain", &error));
    EXPECT_EQ(error, "Button 'Plain' has no Button");
    button("Locked", 700, 100, &clicks).interactable = false;
    EXPECT_FALSE(clickButton(world, "Locked", &error));
    EXPECT_EQ(error, "Button 'Locked' is not interactable");
    world.create("Loose").addComponent<Button>([&clicks] { ++clicks; });
    EXPECT_FALSE(clickButton(world, "Loose", &error));
    EXPECT_EQ(error, "Button 'Loose' is not under a live Canvas, so it is not shown");
    // The reason is logged as well, even though the caller asked for the error text.
    EXPECT_TRUE(Log::contains("Button 'Loose' is not under a live Canvas"));
    // All the buttons share one counter, so a total of 1 shows that none of the refused calls ran
    // a handler.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
