/*
 * Checks how canvas layout turns anchored rectangles in reference pixels into rectangles in output
 * pixels. Most tests build a small element tree, lay it out for a given output size, and look up
 * each object's node in the returned list. The expected numbers follow from one rule: a 1280x720
 * reference, turned upright for tall outputs, is scaled to fit, and the canvas then grows along
 * the side with room left. The last test draws a frame and reads pixels, to show that the rendered
 * panels match the layout.
 */
#include "engine/ui/Canvas.hpp"

#include <gtest/gtest.h>

#include "../render/RenderFixture.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/UIRect.hpp"

using namespace eng;

namespace {

// Finds the node by object address, so equal names cannot be confused. An object without a node
// records a failure and yields an empty rectangle, and the test goes on.
Rect rectOf(const std::vector<UINode>& nodes, const GameObject& o) {
    for (const UINode& n : nodes)
        if (n.object == &o) return n.rect;
    ADD_FAILURE() << o.name() << " was not laid out";
    return {};
}

// The tolerance of a hundredth of a pixel absorbs float rounding in scales such as 0.78125.
void expectRect(Rect got, Rect want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// The rectangles are in output pixels; the sizes in the notes beside them are reference pixels,
// before scaling.
struct ScaleCase {
    Vec2 viewport;
    float scale;
    Rect corner;   // 100x50 at 10 px from the top-left
    Rect centred;  // 200x100 in the middle
    Rect bottomRight;
    Rect stretched;  // 20 px margin
};

TEST(Canvas, ReferenceRectsScaleToFitTheOutput) {
    // The scale is the smaller of width / 1280 and height / 720. For the square output that is
    // 1000 / 1280 = 0.78125, and dividing the output by it gives a 1280x1280 canvas. The centred
    // element's top is then (1280 - 100) / 2 = 590, or 460.9375 on screen.
    const ScaleCase cases[] = {
        {{1280, 720},
         1,
         {10, 10, 100, 50},
         {540, 310, 200, 100},
         {1170, 660, 100, 50},
         {20, 20, 1240, 680}},
        // 1.5 times the reference on both sides.
        {{1920, 1080},
         1.5f,
         {15, 15, 150, 75},
         {810, 465, 300, 150},
         {1755, 990, 150, 75},
         {30, 30, 1860, 1020}},
        // Square: width decides the scale (0.78125) and the canvas grows to 1280x1280.
        {{1000, 1000},
         0.78125f,
         {7.8125f, 7.8125f, 78.125f, 39.0625f},
         {421.875f, 460.9375f, 156.25f, 78.125f},
         {914.0625f, 953.125f, 78.125f, 39.0625f},
         {15.625f, 15.625f, 968.75f, 968.75f}},
        // Ultra-wide: height decides, the canvas is 2560 reference pixels wide.
        {{2560, 720},
         1,
         {10, 10, 100, 50},
         {1180, 310, 200, 100},
         {2450, 660, 100, 50},
         {20, 20, 2520, 680}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << "x" << c.viewport.y);
        World world;
        GameObject& canvas = createCanvas(world);
        EXPECT_FLOAT_EQ(canvas.getComponent<Canvas>()->scaleFor(c.viewport), c.scale);
        auto& corner = createElement(world, "Corner", canvas,
                                     RectDef::at(anchor::topLeft, {10, 10}, {100, 50}));
        auto& centred = createElement(world, "Centred", canvas,
                                      RectDef::at(anchor::center, {0, 0}, {200, 100}));
        // Y grows downwards, so offsets from the bottom-right corner are negative to move inwards.
        // The element's own bottom-right corner is what gets placed: at 1280 wide its left edge is
        // 1280 - 10 - 100 = 1170.
        auto& br = createElement(world, "BR", canvas,
                                 RectDef::at(anchor::bottomRight, {-10, -10}, {100, 50}));
        auto& stretched = createElement(world, "Stretched", canvas, RectDef::fill(20));
        auto nodes = layoutUI(world, c.viewport);
        // The canvas has a node of its own, and it covers the whole output at every scale.
        expectRect(rectOf(nodes, canvas), {0, 0, c.viewport.x, c.viewport.y}, "canvas");
        expectRect(rectOf(nodes, corner), c.corner, "corner");
        expectRect(rectOf(nodes, centred), c.centred, "centred");
        expectRect(rectOf(nodes, br), c.bottomRight, "bottom right");
        expectRect(rectOf(nodes, stretched), c.stretched, "stretched");
    }
}

TEST(Canvas, ChildrenAreLaidOutInTheirParentsRect) {
    World world;
    GameObject& canvas = createCanvas(world);
    auto& dialog =
        createElement(world, "Dialog", canvas, RectDef::at(anchor::center, {0, 0}, {400, 200}));
    // Right half of the dialog, with a pivot at its right edge moved 10 px left.
    RectDef half{{0.5f, 0}, {1, 1}, {-10, 0}, {0, 0}, {1, 0.5f}};
    // The anchors span x from half to full width, so the zero size adds nothing to the 200 they
    // give. The dialog covers 440..840, its right half starts at 640, and the offset of -10 moves
    // that to 630.
    auto& right = createElement(world, "Right", dialog, half);
    // No UIRect: takes the parent's rect.
    GameObject& group = world.create("Group", &right);
    auto& icon =
        createElement(world, "Icon", group, RectDef::at(anchor::topLeft, {0, 0}, {20, 20}));
    auto nodes = layoutUI(world, {1280, 720});
    expectRect(rectOf(nodes, dialog), {440, 260, 400, 200}, "dialog");
    expectRect(rectOf(nodes, right), {630, 260, 200, 200}, "right half");
    expectRect(rectOf(nodes, group), {630, 260, 200, 200}, "group");
    expectRect(rectOf(nodes, icon), {630, 260, 20, 20}, "icon");
}

TEST(Canvas, OrderIsCanvasSortingThenHierarchyAndSkipsInactive) {
    World world;
    // The canvas with the higher sorting number is created first, so creation order alone would
    // give the wrong result.
    GameObject& top = createCanvas(world, "Top", 5);
    GameObject& base = createCanvas(world, "Base", 0);
    auto& a = createElement(world, "A", base, RectDef::fill());
    auto& a1 = createElement(world, "A1", a, RectDef::fill());
    auto& b = createElement(world, "B", base, RectDef::fill());
    auto& hidden = createElement(world, "Hidden", base, RectDef::fill());
    createElement(world, "UnderHidden", hidden, RectDef::fill());
    // Only the parent is switched off, yet its child must vanish from the list too, although that
    // child is itself still active.
    hidden.setActive(false);
    auto& t = createElement(world, "T", top, RectDef::fill());
    std::vector<std::string> names;
    for (const UINode& n : layoutUI(world, {1280, 720})) names.push_back(n.object->name());
    // A parent comes before its children and a whole branch before the next sibling. Later nodes
    // are drawn on top, so this is also the painting order.
    EXPECT_EQ(names, (std::vector<std::string>{"Base", "A", "A1", "B", "Top", "T"}));
    (void)a1, (void)b, (void)t;
}

// A phone held upright: the reference turns to 720x1280 (scale 0.5 at 360x640), so text is
// drawn at half its reference size instead of a quarter.
TEST(Canvas, ATallOutputTurnsTheReference) {
    World world;
    GameObject& canvas = createCanvas(world);
    auto& corner =
        createElement(world, "Corner", canvas, RectDef::at(anchor::topLeft, {10, 10}, {100, 50}));
    // Both sides agree here: 360 / 720 and 640 / 1280 are each 0.5, so the canvas is exactly the
    // turned reference with no extra room.
    EXPECT_FLOAT_EQ(canvas.getComponent<Canvas>()->scaleFor({360, 640}), 0.5f);
    EXPECT_EQ(canvas.getComponent<Canvas>()->sizeFor({360, 640}), (Vec2{720, 1280}));
    expectRect(rectOf(layoutUI(world, {360, 640}), corner), {5, 5, 50, 25}, "corner");
}

// On the tall canvas (720 wide at 360x640) a landscape-sized element is shrunk, with its
// children, about its pivot to keep 12 reference pixels from the sides; narrower ones, stretched
// ones and ones parked beyond a side (sliding in) stay as they are; landscape never shrinks.
TEST(Canvas, TooWideElementsShrinkToFitATallCanvas) {
    World world;
    GameObject& canvas = createCanvas(world);
    auto& panel =
        createElement(world, "Panel", canvas, RectDef::at(anchor::center, {0, 0}, {1392, 400}));
    auto& child =
        createElement(world, "Child", panel, RectDef::at(anchor::topLeft, {100, 40}, {200, 60}));
    auto& narrow =
        createElement(world, "Narrow", canvas, RectDef::at(anchor::top, {0, 20}, {600, 40}));
    auto& parked =
        createElement(world, "Parked", canvas, RectDef::at(anchor::right, {800, 0}, {1000, 100}));
    auto& bar =
        createElement(world, "Bar", canvas, RectDef::at(anchor::topLeft, {30, 24}, {1380, 44}));
    auto& stretched = createElement(world, "Stretched", canvas, RectDef::fill(0));

    // The widest allowed element is 720 - 2 * 12 = 696 reference pixels. The stretched element is
    // wider than that at 720 but is exempt, and the 600 wide one already fits.
    auto tall = layoutUI(world, {360, 640});
    // 1392 -> 696 reference pixels: half of it, and half again on screen.
    expectRect(rectOf(tall, panel), {6, 270, 348, 100}, "panel");
    // The child's offset goes through both scales: 100 * 0.5 * 0.5 = 25 to the right of the panel
    // and 40 * 0.25 = 10 below its top.
    expectRect(rectOf(tall, child), {6 + 25, 270 + 10, 50, 15}, "child");
    // A node's scale includes the shrink: 0.5 for the canvas times 0.5 for the panel, and the
    // child inherits it.
    for (const UINode& n : tall)
        if (n.object == &child) EXPECT_FLOAT_EQ(n.scale, 0.25f);
    expectRect(rectOf(tall, narrow), {30, 10, 300, 20}, "narrow");
    // Its left edge is 720 + 800 - 1000 = 520, or 260 on screen, and it runs past the right side.
    // It keeps its full width of 1000, since shrinking it would disturb a slide.
    expectRect(rectOf(tall, parked), {260, 295, 500, 50}, "parked");
    // Pivot at its top-left corner (30, 24): 30 + 1380 s = 708.
    float s = 678.0f / 1380.0f;
    // Shrinking about the top-left pivot keeps the corner at 30, 24 and pulls only the far edges
    // in; 708 is 720 less the margin of 12.
    expectRect(rectOf(tall, bar), {15, 12, 1380 * s / 2, 44 * s / 2}, "bar");
    expectRect(rectOf(tall, stretched), {0, 0, 360, 640}, "stretched");

    auto wide = layoutUI(world, {1280, 720});
    // In landscape the panel may hang over both sides: (1280 - 1392) / 2 = -56.
    expectRect(rectOf(wide, panel), {-56, 160, 1392, 400}, "landscape panel");
    expectRect(rectOf(wide, child), {44, 200, 200, 60}, "landscape child");
}

TEST(Canvas, ATallPlacementIsUsedOnlyOnATallCanvas) {
    World world;
    GameObject& canvas = createCanvas(world);
    auto& bar =
        createElement(world, "Bar", canvas, RectDef::at(anchor::topLeft, {30, 24}, {440, 44}));
    // The second placement replaces the first as a whole, position and size alike. At scale 0.5
    // the offset of 16 becomes 8 and the 300x40 size becomes 150x20. Both layouts come from the
    // same world, so the choice is made anew for each output size.
    bar.getComponent<UIRect>()->tall = RectDef::at(anchor::topLeft, {16, 16}, {300, 40});
    expectRect(rectOf(layoutUI(world, {1280, 720}), bar), {30, 24, 440, 44}, "landscape");
    expectRect(rectOf(layoutUI(world, {360, 640}), bar), {8, 8, 150, 20}, "tall");
}

class CanvasDrawTest : public hf_test::RenderFixture {
  protected:
    // A square output differs in shape from the reference, so a panel placed in an unexpanded
    // 1280x720 area would miss the real bottom corner.
    CanvasDrawTest() : RenderFixture(1000, 1000) {}
};

TEST_F(CanvasDrawTest, CornerAnchoredPanelsReachTheRealCorners) {
    GameObject& canvas = createCanvas(world);
    createElement(world, "BR", canvas, RectDef::at(anchor::bottomRight, {0, 0}, {128, 128}))
        .addComponent<Panel>(Color{1, 0, 0, 1});
    createElement(world, "Top", canvas, RectDef::at(anchor::top, {0, 0}, {128, 128}))
        .addComponent<Panel>(Color{0, 1, 0, 1});
    frame();
    // 128 reference pixels are 100 output pixels at this size.
    EXPECT_EQ(pixel(999, 999), (hf_test::Rgb{255, 0, 0}));
    // The corner panel starts at 900 on both axes, so 902 is just inside it and 897 just outside,
    // where the black background shows.
    EXPECT_EQ(pixel(902, 902), (hf_test::Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(897, 897), (hf_test::Rgb{0, 0, 0}));
    // The top panel is centred on x 500 and reaches down to y 100, so 2 and 98 are inside and 103
    // is below it.
    EXPECT_EQ(pixel(500, 2), (hf_test::Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(500, 98), (hf_test::Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(500, 103), (hf_test::Rgb{0, 0, 0}));
}

}  // namespace
