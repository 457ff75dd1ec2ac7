// What the UI widgets put on screen, read back from a headless frame (black, no camera).
#include <gtest/gtest.h>

#include "../render/RenderFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIRect.hpp"

using namespace eng;
using hf_test::Rgb;

namespace {

const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// Draws widgets on a canvas and reads pixels back after frame(). A changed property shows only
// after another frame(), so each change is followed by one before its pixels are read.
class WidgetDrawTest : public hf_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        canvas = &createCanvas(world);
    }
    GameObject& element(const char* name, const RectDef& def, GameObject* parent = nullptr) {
        return createElement(world, name, parent ? *parent : *canvas, def);
    }
    // Pixels in the rect whose colour is within `tolerance` of `c`.
    int count(Rect r, Rgb c, int tolerance = 40) {
        int n = 0;
        for (int y = int(r.y); y < int(r.bottom()); ++y)
            for (int x = int(r.x); x < int(r.right()); ++x)
                n += hf_test::near(pixel(x, y), c, tolerance);
        return n;
    }
    // Counts exact mismatches, with zero tolerance, so even a faint antialiased edge is found. The
    // rect needs whole-number sides, or the area would not match the pixels that count() visits.
    int countNot(Rect r, Rgb c) { return int(r.w * r.h) - count(r, c, 0); }
    // The bounding box of the lit pixels in the rect.
    Rect lit(Rect area) {
        // The bounds start inside out, so the first lit pixel sets all four, and x1 is still -1
        // when nothing was lit.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1, y1 = -1;
        for (int y = int(area.y); y < int(area.bottom()); ++y)
            for (int x = int(area.x); x < int(area.right()); ++x)
                if (pixel(x, y).r > 128) {
                    x0 = std::min(x0, float(x));
                    y0 = std::min(y0, float(y));
                    x1 = std::max(x1, float(x));
                    y1 = std::max(y1, float(y));
                }
        // The bounds are inclusive pixel positions, hence the + 1: lit pixels from 100 to 319 give
        // a width of 220 and a right edge of 320.
        return x1 < 0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetDrawTest, CyrillicTextRendersItsGlyphs) {
    // Messages logged earlier would spoil the check for the missing-glyph warning below.
    Log::clear();
    auto& label = element("Label", RectDef::at(anchor::center, {0, 0}, {400, 120}))
                      .addComponent<Text>("Бой!", 64.0f);
    frame();
    // The label's own rect: 400x120 centred on (640, 360).
    Rect area{440, 300, 400, 120};
    int lit = count(area, kWhite);
    EXPECT_GT(lit, 400);
    EXPECT_EQ(countNot({0, 0, 400, 200}, kBlack), 0);  // nothing outside the label
    EXPECT_FALSE(Log::contains("has characters the font lacks"));

    // A different first letter gives a different picture: the glyphs are real, not boxes.
    const TextImage* boy = renderer->text().render("Бой!", {64});
    const TextImage* voy = renderer->text().render("Вой!", {64});
    ASSERT_TRUE(boy && voy);
    int differing = 0;
    for (int y = 0; y < std::min(boy->fill->height(), voy->fill->height()); ++y)
        for (int x = 0; x < std::min(boy->fill->width(), voy->fill->width()); ++x)
            differing += std::abs(boy->fill->pixel(x, y).a - voy->fill->pixel(x, y).a) > 0.5f;
    EXPECT_GT(differing, 20);

    label.text = "漢";  // not in DejaVu Sans
    frame();
    // The warning has to name the missing character by its code point, which for this one is
    // U+6F22.
    EXPECT_TRUE(Log::contains("Text '漢' has characters the font lacks: U+6F22"));
}

TEST_F(WidgetDrawTest, TextOutlineAlignmentAndColour) {
    auto& t = element("Score", RectDef::at(anchor::topLeft, {0, 0}, {600, 100}))
                  .addComponent<Text>("123", 60.0f, Color{1, 0, 0, 1});
    t.align = TextAlign::TopLeft;
    t.outlineWidth = 4;
    t.outlineColor = Color{0, 1, 0, 1};
    frame();
    EXPECT_GT(count({0, 0, 120, 100}, kRed), 100);
    EXPECT_GT(count({0, 0, 120, 100}, kGreen), 100);
    // Compared exactly, so the outline's soft edge may not reach the right half of the 600-pixel
    // rect either.
    EXPECT_EQ(countNot({300, 0, 300, 100}, kBlack), 0);  // left aligned: the right side is empty

    t.align = TextAlign::Right;
    frame();
    // The same text now has to leave the left half and gather near x = 600.
    EXPECT_EQ(countNot({0, 0, 300, 100}, kBlack), 0);
    EXPECT_GT(count({450, 0, 150, 100}, kRed), 100);
}

TEST_F(WidgetDrawTest, TextWrapsInsideItsRectAndIsCachedAcrossColours) {
    auto& t = element("Body", RectDef::at(anchor::topLeft, {0, 0}, {300, 400}))
                  .addComponent<Text>("Удар ногой, удар рукой, блок и бросок", 32.0f);
    t.align = TextAlign::TopLeft;
    frame();
    // Asks for the text with the label's size, width and alignment, so that it matches the image
    // the label draws; the second request passes 0 for the width and gets a single line to measure
    // against.
    const TextImage* wrapped =
        renderer->text().render(t.text, {32, false, 0, 300, LineAlign::Left});
    const TextImage* single = renderer->text().render(t.text, {32, false, 0, 0, LineAlign::Left});
    ASSERT_TRUE(wrapped && single);
    EXPECT_LE(wrapped->fill->width(), 300);
    // More than twice the height of one line, so wrapping must have made more than two lines.
    EXPECT_GT(wrapped->fill->height(), 2 * single->fill->height());
    EXPECT_EQ(countNot({300, 0, 980, 720}, kBlack), 0);

    // Counted after both requests above, so any entry they added cannot pass for growth caused by
    // the colour change.
    size_t cached = renderer->text().cachedCount();
    TexturePtr image = wrapped->fill;
    t.color = Color{1, 0, 0, 1};
    frame();
    EXPECT_EQ(renderer->text().cachedCount(), cached);
    // Getting the same texture back shows that colour is applied when drawing and is not part of
    // what identifies a cached image.
    EXPECT_EQ(renderer->text().render(t.text, {32, false, 0, 300, LineAlign::Left})->fill, image);
}

TEST_F(WidgetDrawTest, AShrinkingTextStaysOnOneLineInsideItsRect) {
    auto& o = element("Label", RectDef::at(anchor::topLeft, {100, 100}, {220, 60}));
    auto& label = o.addComponent<Text>("Следующий уровень", 40.0f);
    label.wrap = true;
    frame();
    // The search area is larger than the label's rect, which spans (100, 100) to (320, 160), so
    // text that spills out is measured too.
    Rect wrapped = lit({0, 0, 640, 360});
    EXPECT_GT(wrapped.h, 60) << "wrapping, the words need two lines and leave the rect";

    // wrap stays on, so this also shows that shrinking takes precedence over wrapping.
    label.shrinkToFit = true;
    frame();
    Rect fitted = lit({0, 0, 640, 360});
    EXPECT_GE(fitted.x, 100);
    EXPECT_LE(fitted.right(), 320);
    EXPECT_LT(fitted.h, 40) << "one line";
    EXPECT_GT(fitted.w, 180) << "as large as the width allows";

    label.text = "Да";  // short texts keep their size
    frame();
    // At the full size of 40 the capital is taller than 26 pixels; a short text that had been
    // shrunk would fall below.
    EXPECT_GT(lit({0, 0, 640, 360}).h, 26);
}

TEST_F(WidgetDrawTest, ImageFillHalfCoversHalf) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Vec2 filled, empty;  // offsets from the image's centre
    };
    // Screen y grows downward, so an offset of +50 lies in the lower half: a vertical fill from
    // Start covers y = 410 and leaves y = 310 empty.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Start, {-50, 0}, {50, 0}},
        {FillMethod::Horizontal, FillOrigin::End, {50, 0}, {-50, 0}},
        {FillMethod::Vertical, FillOrigin::Start, {0, 50}, {0, -50}},  // from the bottom
        {FillMethod::Vertical, FillOrigin::End, {0, -50}, {0, 50}},
        {FillMethod::Radial, FillOrigin::Start, {50, 0}, {-50, 0}},  // clockwise from the top
        {FillMethod::Radial, FillOrigin::End, {-50, 0}, {50, 0}},
    };
    auto& img = element("Bar", RectDef::at(anchor::center, {0, 0}, {400, 200}))
                    .addComponent<Image>(Color{0, 1, 0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << "/" << int(c.origin));
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = 0.5f;
        frame();
        EXPECT_EQ(pixel(640 + int(c.filled.x), 360 + int(c.filled.y)), kGreen);
        EXPECT_EQ(pixel(640 + int(c.empty.x), 360 + int(c.empty.y)), kBlack);
        int covered = count({440, 260, 400, 200}, kGreen, 0);
        // Half of 400x200 is 40000 pixels; the margin of 800 allows two rows of 400, or four
        // columns of 200, along the cut.
        EXPECT_NEAR(covered, 400 * 200 / 2, 400 * 2);
    }
    // An amount of zero has to draw nothing at all, not a thin sliver; the last case's radial
    // method is still set.
    img.fillAmount = 0;
    frame();
    EXPECT_EQ(count({440, 260, 400, 200}, kGreen, 0), 0);
}

TEST_F(WidgetDrawTest, TexturedImageFillShowsThePartOfTheTextureItCovers) {
    auto t = Texture::make("gauge", 100, 10);
    t->rect({0, 0, 50, 10}, {1, 0, 0, 1}).rect({50, 0, 50, 10}, {0, 0, 1, 1});
    // Without smoothing the red and blue halves do not blend where they meet, so exact colours can
    // be compared.
    t->setSmooth(false);
    auto& img =
        element("Gauge", RectDef::at(anchor::topLeft, {0, 0}, {400, 40})).addComponent<Image>(t);
    img.fillMethod = FillMethod::Horizontal;
    // The 100-pixel texture is stretched over 400, which puts the colour change at x = 200, and
    // the fill ends at 0.75 * 400 = 300. So 100 is red, 250 blue and 310 empty.
    img.fillAmount = 0.75f;
    frame();
    EXPECT_EQ(pixel(100, 20), kRed);
    EXPECT_EQ(pixel(250, 20), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixel(310, 20), kBlack);
}

TEST_F(WidgetDrawTest, PanelBorderAndRoundedCorners) {
    auto& p = element("Dialog", RectDef::at(anchor::topLeft, {100, 100}, {200, 100}))
                  .addComponent<Panel>(Color{1, 0, 0, 1});
    p.borderWidth = 6;
    p.borderColor = Color{0, 1, 0, 1};
    frame();
    EXPECT_EQ(pixel(200, 150), kRed);
    // Two pixels inside the left edge at x = 100, within the 6-pixel border.
    EXPECT_EQ(pixel(102, 150), kGreen);
    EXPECT_EQ(pixel(101, 101), kGreen);  // square corner
    EXPECT_EQ(pixel(98, 150), kBlack);

    p.cornerRadius = 30;
    // The corner arc is centred at (130, 130). The point (101, 101) is about 41 pixels from it,
    // beyond the radius of 30, while (102, 150) lies on the straight part of the side.
    frame();
    EXPECT_EQ(pixel(200, 150), kRed);
    EXPECT_EQ(pixel(102, 150), kGreen);
    EXPECT_EQ(pixel(101, 101), kBlack);  // cut off by the rounding
    EXPECT_EQ(pixel(297, 150), kGreen);
}

TEST_F(WidgetDrawTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
    auto& parent = element("Parent", RectDef::at(anchor::topLeft, {0, 0}, {300, 300}));
    parent.addComponent<Panel>(Color{1, 0, 0, 1});
    element("First", RectDef::at(anchor::topLeft, {0, 0}, {200, 200}), &parent)
        .addComponent<Panel>(Color{0, 1, 0, 1});
    // Child positions are relative to the parent. The two siblings overlap from (100, 100) to
    // (200, 200), where the one created later has to win.
    element("Second", RectDef::at(anchor::topLeft, {100, 100}, {200, 200}), &parent)
        .addComponent<Panel>(Color{0, 0, 1, 1});
    // Created last, it would cover the corner in white if it were drawn, so the green at (10, 10)
    // proves that it is skipped.
    auto& off = element("Hidden", RectDef::at(anchor::topLeft, {0, 0}, {50, 50}), &parent);
    off.addComponent<Panel>(Color::white()).visible = false;
    frame();
    EXPECT_EQ(pixel(250, 20), kRed);
    EXPECT_EQ(pixel(50, 50), kGreen);
    EXPECT_EQ(pixel(150, 150), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixel(10, 10), kGreen);

    // The children stay active themselves; they vanish because their parent is inactive.
    parent.setActive(false);
    frame();
    EXPECT_EQ(pixel(150, 150), kBlack);
}

TEST_F(WidgetDrawTest, ButtonStateTintsItsOwnGraphicsOnly) {
    auto& o = element("Play", RectDef::at(anchor::topLeft, {0, 0}, {200, 100}));
    o.addComponent<Panel>(Color::white());
    auto& b = o.addComponent<Button>();
    // A child with its own white panel, used to show that the tint stops at the button's object.
    element("Badge", RectDef::at(anchor::topLeft, {0, 0}, {20, 20}), &o)
        .addComponent<Panel>(Color::white());
    b.pressedTint = {0.5f, 0.5f, 0.5f, 1};
    frame({down(0, 100, 50)});
    // Half of 255 is 127.5, so a small tolerance absorbs the rounding.
    EXPECT_TRUE(hf_test::near(pixel(100, 50), {128, 128, 128}, 2)) << pixel(100, 50);
    EXPECT_EQ(pixel(10, 10), kWhite);
    frame({up(0, 100, 50)});
    EXPECT_EQ(pixel(100, 50), kWhite);
}

}  // namespace
