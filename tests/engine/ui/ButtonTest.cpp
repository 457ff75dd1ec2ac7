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
        Handlers::add<MenuScript>("MenuScript", "Play", &MenuScript::play);
        canvas = &createCanvas(world);
    }
    // A 200x100 button at (x, y) counting its clicks.
    Button& button(const char* name, float x, float y, int* clicks, GameObject* parent = nullptr) {
        auto& o = createElement(world, name, parent ? *parent : *canvas,
                                RectDef::at(anchor::topLeft, {x, y}, {200, 100}));
        o.addComponent<Panel>(Color::white());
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
        frame();
        EXPECT_EQ(clicks, c.clicks);  // nothing more later
        world.destroy(&b.gameObject());
        frame({up(1, 0, 0)});
    }
}

TEST_F(ButtonTest, NamedHandlerRunsOnTheNearestScript) {
    auto& far = world.create("Far").addComponent<MenuScript>();
    auto& menu = createElement(world, "Menu", *canvas, RectDef::fill());
    auto& near = menu.addComponent<MenuScript>();
    auto& o = createElement(world, "Play", menu, RectDef::at(anchor::center, {0, 0}, {200, 100}));
    o.addComponent<Button>("MenuScript.Play");
    frame({down(0, 640, 360)});
    frame({up(0, 640, 360)});
    EXPECT_EQ(near.plays, 1);
    EXPECT_EQ(far.plays, 0);

    o.getComponent<Button>()->handler = "MenuScript.Missing";
    EXPECT_FALSE(o.getComponent<Button>()->click());
    EXPECT_TRUE(Log::contains("Button 'Play': handler 'MenuScript.Missing' is not registered"));
}

TEST_F(ButtonTest, TopmostTargetWinsAndPanelsBlockButTextDoesNot) {
    int below = 0, above = 0;
    button("Below", 100, 100, &below);
    button("Above", 150, 150, &above);  // later sibling: drawn on top
    frame({down(0, 200, 180), up(0, 200, 180)});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    auto& label = createElement(world, "Label", *canvas,
                                RectDef::at(anchor::topLeft, {100, 100}, {400, 400}));
    label.addComponent<Text>("Over everything");
    frame({down(0, 120, 120), up(0, 120, 120)});
    EXPECT_EQ(below, 1);

    auto& dialog = createElement(world, "Dialog", *canvas, RectDef::fill());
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
    frame({move(1, 150, 150)});  // fingers do not hover
    EXPECT_FALSE(a.hovered());
}

TEST_F(ButtonTest, PointerPositionsAreMappedThroughTheWindowScaleAndCanvas) {
    // A 2560x1440 drawable for a window of 1280x720 units (high DPI): canvas scale 2.
    std::vector<PointerEvent> events{down(0, 150, 150), up(0, 150, 150)};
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
    EXPECT_TRUE(clickButton(world, "Play"));
    EXPECT_EQ(clicks, 1);

    std::string error;
    Button& hidden = button("Hidden", 400, 100, &clicks);
    hidden.gameObject().setActive(false);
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
    EXPECT_TRUE(Log::contains("Button 'Loose' is not under a live Canvas"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
