/*
 * Drives a Joystick with scripted pointer events and reads the result back through the input axes
 * it publishes. A test places a stick on the fixture's canvas, hands events to frame(), and
 * compares axes() with the pointer's offset from the stick's base divided by the travel. Screen y
 * grows downward while the vertical axis grows upward, so an expected y has the opposite sign to
 * the drag. SetUp must run first, since stick() parents its element to the canvas created there.
 */
#include "engine/ui/Joystick.hpp"

#include <gtest/gtest.h>

#include "../render/RenderFixture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIRect.hpp"

using namespace eng;

namespace {

class JoystickTest : public hf_test::RenderFixture {
  protected:
    explicit JoystickTest(int w = 1280, int h = 720) : RenderFixture(w, h) {}
    void SetUp() override {
        RenderFixture::SetUp();
        canvas = &createCanvas(world);
    }
    // A 400x400 stick area with its centre at (cx, cy) reference pixels; travel 100.
    Joystick& stick(const char* name, float cx, float cy, const char* h = "Horizontal",
                    const char* v = "Vertical") {
        // The rect is placed by its top-left corner, so half the 400-pixel side is taken off the
        // centre: a centre of (300, 400) puts the corner at (100, 200).
        auto& o = createElement(world, name, *canvas,
                                RectDef::at(anchor::topLeft, {cx - 200, cy - 200}, {400, 400}));
        auto& j = o.addComponent<Joystick>(h, v);
        j.baseRadius = 100;
        return j;
    }
    Vec2 axes(const char* h = "Horizontal", const char* v = "Vertical") {
        return {input.axis(h), input.axis(v)};
    }

    GameObject* canvas = nullptr;
};

void expectAxes(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(JoystickTest, DragPublishesAxesWhileHeldAndZeroAfterRelease) {
    stick("Stick", 300, 400);
    frame({down(1, 300, 400)});
    expectAxes(axes(), {0, 0});
    frame({move(1, 350, 330)});  // right 50, up 70
    expectAxes(axes(), {0.5f, 0.7f});
    frame({move(1, 600, 400)});  // far right: the knob stops at its travel
    expectAxes(axes(), {1, 0});
    // The offset is (-300, +400), 500 pixels long, so scaling it to unit length gives (-0.6, -0.8)
    // and not (-1, -1).
    frame({move(1, 300 - 300, 400 + 400)});  // down-left beyond the travel: unit length
    expectAxes(axes(), {-0.6f, -0.8f});
    frame();
    expectAxes(axes(), {-0.6f, -0.8f});  // held still: keeps publishing
    frame({up(1, 0, 800)});
    expectAxes(axes(), {0, 0});
}

TEST_F(JoystickTest, TheMouseDrivesItToo) {
    stick("Stick", 300, 400);
    // Press and move arrive in one frame and have to be handled in that order; 40 of 100 pixels to
    // the left gives -0.4.
    frame({down(0, 300, 400), move(0, 260, 400)});
    expectAxes(axes(), {-0.4f, 0});
    frame({up(0, 260, 400)});
    expectAxes(axes(), {0, 0});
}

TEST_F(JoystickTest, TwoSticksHeldByTwoFingersPublishIndependently) {
    auto& left = stick("Move", 250, 450);
    auto& right = stick("Aim", 1030, 450, "Horizontal2", "Vertical2");
    frame({down(1, 250, 450), down(2, 1030, 450)});
    frame({move(1, 150, 450), move(2, 1030, 390)});
    expectAxes(axes(), {-1, 0});
    expectAxes(axes("Horizontal2", "Vertical2"), {0, 0.6f});
    // A third finger on a held stick does not take it over.
    frame({down(3, 250, 450), move(3, 350, 450)});
    // Finger 3 went 100 pixels to the right, so a takeover would read 1 here instead of -1.
    expectAxes(axes(), {-1, 0});
    frame({up(1, 150, 450)});
    expectAxes(axes(), {0, 0});
    expectAxes(axes("Horizontal2", "Vertical2"), {0, 0.6f});
    EXPECT_FALSE(left.held());
    EXPECT_TRUE(right.held());
    frame({up(2, 1030, 390)});
    expectAxes(axes("Horizontal2", "Vertical2"), {0, 0});
}

TEST_F(JoystickTest, HiddenSticksIgnorePointers) {
    auto& j = stick("Stick", 300, 400);
    j.visible = false;
    frame({down(1, 300, 400), move(1, 350, 400)});
    EXPECT_FALSE(j.held());
    expectAxes(axes(), {0, 0});
    // Pointer 1 is released while the stick is still hidden, so the inactive-object half begins
    // with a fresh press.
    frame({up(1, 350, 400)});
    j.visible = true;
    j.gameObject().setActive(false);
    frame({down(1, 300, 400), move(1, 350, 400)});
    EXPECT_FALSE(j.held());
    expectAxes(axes(), {0, 0});
}

TEST_F(JoystickTest, HidingAHeldStickPublishesZeroOnce) {
    struct Case {
        const char* name;
        std::function<void(Joystick&)> hide;
    };
    const Case cases[] = {
        {"visible = false", [](Joystick& j) { j.visible = false; }},
        {"inactive object", [](Joystick& j) { j.gameObject().setActive(false); }},
        {"disabled canvas",
         [this](Joystick&) { canvas->getComponent<Canvas>()->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& j = stick("Stick", 300, 400);
        frame({down(1, 300, 400), move(1, 400, 400)});
        expectAxes(axes(), {1, 0});
        c.hide(j);
        frame({move(1, 200, 400)});
        expectAxes(axes(), {0, 0});
        EXPECT_FALSE(j.held());
        // Once: another source may set the axis afterwards and the hidden stick leaves it alone.
        input.setVirtualAxis("Horizontal", 0.25f);
        frame({move(1, 250, 400)});
        EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.25f);
        // The axis, the pointer and the canvas are put back before the next case, which presses
        // pointer 1 on a new stick at the same place and expects a full 1 from it.
        input.setVirtualAxis("Horizontal", 0);
        frame({up(1, 250, 400)});
        canvas->getComponent<Canvas>()->setEnabled(true);
        world.destroy(&j.gameObject());
        frame();
    }
}

TEST_F(JoystickTest, FloatingBaseStartsWhereThePointerWentDown) {
    auto& j = stick("Stick", 300, 400);
    j.floating = true;
    // Measured from the rect's centre this press would already be 100 left and 100 down; with a
    // floating base it has to read zero.
    frame({down(1, 200, 500)});  // off centre, still inside the area
    expectAxes(axes(), {0, 0});
    frame({move(1, 250, 500)});
    expectAxes(axes(), {0.5f, 0});
}

// On a 1920x1080 output the same drag in reference pixels is 1.5 times as many screen pixels.
class ScaledJoystickTest : public JoystickTest {
  protected:
    ScaledJoystickTest() : JoystickTest(1920, 1080) {}
};

TEST_F(ScaledJoystickTest, TravelIsMeasuredInReferencePixels) {
    stick("Stick", 300, 400);
    // The centre (300, 400) lies at screen (450, 600), and 75 screen pixels are 75 / 1.5 = 50
    // reference pixels, half the travel.
    frame({down(1, 450, 600), move(1, 450 + 75, 600)});
    expectAxes(axes(), {0.5f, 0});
    frame({up(1, 525, 600)});
}

}  // namespace
