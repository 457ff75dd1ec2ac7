/*
 * Paints small textures and reads single pixels back to check shape coverage, strokes and
 * outlines, blending, stamping, gradients, version numbers, size limits and silhouettes. The
 * points read are chosen from the geometry, with y growing downwards and pixel x covering x to x +
 * 1, its centre at x + 0.5. Values that rounding or partial cover can shift get a tolerance.
 */
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>

#include "engine/Log.hpp"

using eng::Color;
using eng::Rect;
using eng::Shape;
using eng::Texture;
using eng::Vec2;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlack{0, 0, 0, 1};

struct ShapeCase {
    const char* name;
    Shape shape;
    Vec2 inside, outside;
};

TEST(Texture, ShapesCoverTheirInsideOnly) {
    // Pixel 4, 4 is inside the rounded rectangle's square, but its centre is 10.6 from the
    // corner's centre at 12, 12, beyond the radius of 8. The arc from 0 to 180 passes 16, 26,
    // below its centre, so angles turn towards growing y.
    const ShapeCase cases[] = {
        {"rect", Shape::rect({4, 4, 10, 6}), {5, 5}, {15, 5}},
        {"rounded rect corner", Shape::roundedRect({4, 4, 20, 20}, 8), {14, 14}, {4.5f, 4.5f}},
        {"circle", Shape::circle({16, 16}, 8), {16, 22}, {22, 22}},
        {"ellipse", Shape::ellipse({16, 16}, {12, 4}), {26, 16}, {16, 22}},
        {"triangle", Shape::polygon({{2, 2}, {30, 2}, {2, 30}}), {6, 6}, {20, 20}},
        {"line", Shape::line({2, 16}, {30, 16}, 4), {16, 17}, {16, 20}},
        {"arc", Shape::arc({16, 16}, 10, 0, 180, 3), {16, 26}, {16, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture t("shape", 32, 32);
        t.fill(c.shape, kRed);
        EXPECT_NEAR(t.pixel(int(c.inside.x), int(c.inside.y)).a, 1.0f, 0.01f);
        EXPECT_EQ(t.pixel(int(c.inside.x), int(c.inside.y)).r, 1.0f);
        EXPECT_EQ(t.pixel(int(c.outside.x), int(c.outside.y)).a, 0.0f);
    }
}

TEST(Texture, EdgesAreAntiAliased) {
    Texture t("circle", 32, 32);
    t.circle({16, 16}, 10.3f, kRed);
    // The pixel centred at x = 26.5 lies 0.2 beyond the rim: partly covered.
    float edge = t.pixel(26, 16).a;
    EXPECT_GT(edge, 0.1f);
    EXPECT_LT(edge, 0.9f);
}

TEST(Texture, StrokeAlignmentPlacesTheRing) {
    struct Case {
        eng::StrokeAlign align;
        int covered, uncovered;  // x on the horizontal through the centre; the rim is at x = 26
    };
    // Three wide, the ring covers x = 23 to 26 inside the rim, 26 to 29 outside it and 24.5 to
    // 27.5 centred on it.
    for (Case c : {Case{eng::StrokeAlign::Inside, 24, 27}, Case{eng::StrokeAlign::Outside, 27, 24},
                   Case{eng::StrokeAlign::Center, 26, 29}}) {
        Texture t("ring", 40, 32);
        t.stroke(Shape::circle({16, 16}, 10), 3, kRed, c.align);
        EXPECT_GT(t.pixel(c.covered, 16).a, 0.9f) << int(c.align);
        EXPECT_LT(t.pixel(c.uncovered, 16).a, 0.1f) << int(c.align);
        EXPECT_EQ(t.pixel(16, 16).a, 0.0f);  // the middle stays empty
    }
}

TEST(Texture, OutlineGrowsADarkRimBehindTheArt) {
    Texture t("limb", 40, 40);
    t.circle({20, 20}, 10, kRed).outline(4, kBlack);
    Color inside = t.pixel(20, 20), rim = t.pixel(32, 20), beyond = t.pixel(36, 20);
    EXPECT_EQ(inside.r, 1.0f);
    EXPECT_GT(rim.a, 0.95f);
    EXPECT_EQ(rim.r, 0.0f);
    EXPECT_EQ(beyond.a, 0.0f);
}

TEST(Texture, BlendingIsSourceOverWithStraightAlpha) {
    Texture t("blend", 2, 1, kBlack);
    // Half of white over opaque black gives 0.5, which falls between two byte values; hence the
    // tolerance.
    t.blendPixel(0, 0, {1, 1, 1, 0.5f});
    Color c = t.pixel(0, 0);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_EQ(c.a, 1.0f);
    // Over a transparent pixel the colour stays, only the alpha is partial.
    Texture clear("clear", 1, 1);
    clear.blendPixel(0, 0, {0, 1, 0, 0.5f});
    EXPECT_NEAR(clear.pixel(0, 0).g, 1.0f, 0.01f);
    EXPECT_NEAR(clear.pixel(0, 0).a, 0.5f, 0.01f);
}

TEST(Texture, StampCopiesTintedAndScaled) {
    Texture white("white", 4, 4, Color::white());
    Texture t("target", 16, 16);
    // The stamp fills pixels 2 to 5 each way, so 6, 6 is the first one past its corner.
    t.stamp(white, Vec2{2, 2}, kRed);
    EXPECT_EQ(t.pixel(3, 3).r, 1.0f);
    EXPECT_EQ(t.pixel(3, 3).g, 0.0f);
    EXPECT_EQ(t.pixel(6, 6).a, 0.0f);
    t.clear().stamp(white, Rect{8, 8, 8, 8}, Color::white());
    EXPECT_EQ(t.pixel(15, 15).a, 1.0f);
    EXPECT_EQ(t.pixel(8, 8).a, 1.0f);
    EXPECT_EQ(t.pixel(7, 7).a, 0.0f);
}

TEST(Texture, GradientsRunTopToBottom) {
    Texture t("sky", 4, 11);
    // With 11 rows, row 5 is exactly halfway between rows 0 and 10.
    t.verticalGradient(Color::rgb(0x0000FF), Color::rgb(0xFF0000));
    EXPECT_EQ(t.pixel(0, 0).b, 1.0f);
    EXPECT_EQ(t.pixel(0, 10).r, 1.0f);
    EXPECT_NEAR(t.pixel(0, 5).r, 0.5f, 0.01f);
    Texture s("bar", 8, 20);
    s.fillGradient(Shape::rect({0, 0, 8, 20}), Color::white(), kBlack);
    EXPECT_GT(s.pixel(4, 1).r, s.pixel(4, 18).r);
}

TEST(Texture, VersionChangesWithEveryPaintAndIdsAreUnique) {
    Texture a("a", 4, 4), b("b", 4, 4);
    EXPECT_NE(a.id(), b.id());
    auto v = a.version();
    a.circle({2, 2}, 1, kRed);
    EXPECT_GT(a.version(), v);
    v = a.version();
    EXPECT_EQ(a.pixel(-1, 0).a, 0.0f);  // reading outside is harmless and changes nothing
    // A write outside the 4 by 4 pixels is dropped and must not count as a paint.
    a.setPixel(99, 99, kRed);
    EXPECT_EQ(a.version(), v);
}

TEST(Texture, UnusableSizesAreClampedWithALogLine) {
    // Just the echo is silenced, around the one constructor that complains; the line still reaches
    // the log, where it is looked up below.
    eng::Log::setEchoToStderr(false);
    Texture t("broken", 0, 100000);
    eng::Log::setEchoToStderr(true);
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.height(), 8192);
    EXPECT_TRUE(eng::Log::contains("Texture 'broken': side 0"));
}

TEST(Texture, DilatedSilhouetteIsPaddedAndGrown) {
    Texture t("dot", 10, 10);
    t.circle({5.5f, 5.5f}, 2, kRed);  // pixel 6 is fully covered, pixel 7 half
    // Padding of 4 on both sides makes 10 into 18; the growth of 3 does not add to the size.
    Texture s = t.dilatedSilhouette(3, 4);
    EXPECT_EQ(s.width(), 18);
    EXPECT_EQ(s.height(), 18);
    // Source pixels map to (x + 4, y + 4). Pixel 8 is within 3 of the solid pixel 6; pixel 11 is
    // beyond the reach of everything painted.
    EXPECT_NEAR(s.pixel(8 + 4, 5 + 4).a, 1.0f, 0.01f);
    EXPECT_EQ(s.pixel(11 + 4, 5 + 4).a, 0.0f);
    EXPECT_EQ(s.pixel(5 + 4, 5 + 4).r, 1.0f);  // white, to be tinted
}

TEST(Texture, PivotFromPixels) {
    Texture t("arm", 20, 80);
    // The pivot is read back as a share of the size: 10 / 20 and 8 / 80.
    t.setPivotPixels({10, 8});
    EXPECT_FLOAT_EQ(t.pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(t.pivot().y, 0.1f);
}

}  // namespace
