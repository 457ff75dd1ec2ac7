#include "engine/render/ViewClip.hpp"

#include <SDL.h>

#include <cmath>
#include <random>

#include "RenderFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextureBake.hpp"

using namespace eng;
using hf_test::Rgb;

namespace {

// ---- the cut itself ----

TEST(ViewClip, DrawsInsideOrOutsideTheViewAreLeftAlone) {
    SpanList inside = clipSpans(10.5f, 90.25f, 0, 16, 100, true);
    ASSERT_EQ(inside.count, 1);
    EXPECT_EQ(inside.spans[0].src0, 0);
    EXPECT_EQ(inside.spans[0].src1, 16);
    for (bool whole : {false, true}) {
        EXPECT_EQ(clipSpans(-50, -0.5f, 0, 16, 100, whole).count, 0);
        EXPECT_EQ(clipSpans(100, 180, 0, 16, 100, whole).count, 0);
    }
}

// Random draws across the edges of a view: every cut must show exactly the texels the whole draw
// shows there, from the right place.
TEST(ViewClip, CutsKeepWholeTexelsWhereTheWholeDrawPutsThem) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-900, 300), length(20, 2400);
    std::uniform_int_distribution<int> texels(1, 300), offset(0, 40);
    const float view = 320;
    for (int n = 0; n < 2000; ++n) {
        float d0 = at(random), d1 = d0 + length(random);
        int s0 = offset(random), s1 = s0 + texels(random);
        SCOPED_TRACE(testing::Message()
                     << "dest " << d0 << ".." << d1 << " texels " << s0 << ".." << s1);
        float k = (d1 - d0) / float(s1 - s0);

        SpanList exact = clipSpans(d0, d1, s0, s1, view, false);
        if (d1 > 0 && d0 < view) {
            ASSERT_EQ(exact.count, 1);
            const TexelSpan& e = exact.spans[0];
            EXPECT_NEAR(e.dst0, d0 + float(e.src0 - s0) * k, 1e-2f);
            EXPECT_NEAR(e.dst1, d0 + float(e.src1 - s0) * k, 1e-2f);
            // It reaches the view's edges and sticks out of them by less than a texel (give or
            // take the cut's allowance for float noise, a thousandth of a texel).
            float tol = 1e-2f + 2e-3f * k;
            EXPECT_LE(e.dst0, std::max(d0, 0.0f) + tol);
            EXPECT_GE(e.dst1, std::min(d1, view) - tol);
            if (d0 < 0) {
                EXPECT_GT(e.dst0, -k - tol);
            }
            if (d1 > view) {
                EXPECT_LT(e.dst1, view + k + tol);
            }
        }

        // Whole pixels: pieces inside the view that tile what SDL would cover, each texel
        // within a pixel of where the whole draw puts it.
        SpanList pieces = clipSpans(d0, d1, s0, s1, view, true);
        float t0 = std::trunc(d0), t1 = t0 + std::trunc(d1 - d0);
        float expectedFrom = std::max(t0, 0.0f), expectedTo = std::min(t1, view);
        if (expectedTo <= expectedFrom) continue;
        ASSERT_GE(pieces.count, 1);
        float kt = (t1 - t0) / float(s1 - s0);
        EXPECT_EQ(pieces.spans[0].dst0, expectedFrom);
        EXPECT_EQ(pieces.spans[size_t(pieces.count - 1)].dst1, expectedTo);
        for (int i = 0; i < pieces.count; ++i) {
            const TexelSpan& p = pieces.spans[size_t(i)];
            EXPECT_EQ(p.dst0, std::round(p.dst0));
            EXPECT_EQ(p.dst1, std::round(p.dst1));
            EXPECT_GE(p.src0, s0);
            EXPECT_LE(p.src1, s1);
            if (i > 0) {
                EXPECT_EQ(p.dst0, pieces.spans[size_t(i - 1)].dst1);
                EXPECT_EQ(p.src0, pieces.spans[size_t(i - 1)].src1);
            }
            // Where the texels of the piece lie in the whole draw, clamped to the view.
            float from = std::clamp(t0 + float(p.src0 - s0) * kt, 0.0f, view);
            float to = std::clamp(t0 + float(p.src1 - s0) * kt, 0.0f, view);
            EXPECT_NEAR(p.dst0, from, 1.0f);
            EXPECT_NEAR(p.dst1, to, 1.0f);
        }
    }
}

// ---- whole pictures ----

constexpr int kWidth = 640, kHeight = 360;

// An opaque picture that changes everywhere, smoothly, like a painted sky: gradients both ways
// and waves. (A hard edge, magnified, would turn the half-pixel rounding of a cut into a large
// difference of colour; a smooth one keeps it to a step or two.)
TexturePtr backdrop() {
    auto t = Texture::make("clip-backdrop", 128, 72);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 128; ++x) {
            float wave = 0.5f + 0.5f * std::sin(float(x) / 6) * std::cos(float(y) / 5);
            t->setPixel(x, y, {float(x) / 127, float(y) / 71, wave, 1});
        }
    return t;
}

struct Placed {
    Vec2 at, size;
    bool mirrored;
};

class ClippedDrawing : public hf_test::RenderFixture {
  protected:
    ClippedDrawing() : RenderFixture(kWidth, kHeight) {}

    void SetUp() override {
        RenderFixture::SetUp();
        world.create("Camera").addComponent<Camera>(5.0f).background = Color::black();
    }
    // 36 pixels a unit.
    SpriteRenderer& place(const Placed& p, TexturePtr texture) {
        GameObject& o = world.create("Backdrop");
        o.setPosition(p.at);
        if (p.mirrored) o.setLocalScale({-1, 1});
        return o.addComponent<SpriteRenderer>(std::move(texture), p.size);
    }
    // The same sprites drawn whole by SDL itself, with no cut, in a renderer of their own.
    std::vector<Uint32> unclippedPicture(const Texture& t, const std::vector<Placed>& placed) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             t.width(), t.height());
        SDL_UpdateTexture(tex, nullptr, t.data(), t.width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const float ppu = kHeight / 10.0f;
        for (const Placed& p : placed) {
            SDL_FRect d{kWidth / 2.0f + (p.at.x - p.size.x / 2) * ppu,
                        kHeight / 2.0f - (p.at.y + p.size.y / 2) * ppu, p.size.x * ppu,
                        p.size.y * ppu};
            SDL_RenderCopyExF(r, tex, nullptr, &d, 0, nullptr,
                              p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        std::vector<Uint32> out(size_t(kWidth) * kHeight);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4);
        SDL_DestroyTexture(tex);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
        return out;
    }
};

TEST_F(ClippedDrawing, MatchesTheUnclippedPictureButForSamplingAtTheEdges) {
    TexturePtr t = backdrop();
    // Off the screen to the left; across the left, top and bottom edges, three times the
    // screen's height; mirrored across the right edge.
    const std::vector<Placed> placed = {{{-30, 0}, {10, 6}, false},
                                        {{-4.3f, 0.2f}, {16.3f, 12.1f}, false},
                                        {{7.9f, -1.3f}, {9.7f, 5.3f}, true}};
    for (const Placed& p : placed) place(p, t);
    renderer->recordDrawList(true);
    frame();

    std::vector<Uint32> expected = unclippedPicture(*t, placed);
    // Within a texel's width of the screen's edges the cut samples its edge texel alone.
    const int edge = 12;
    int differing = 0, compared = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            bool nearEdge = x < edge || y < edge || x >= kWidth - edge || y >= kHeight - edge;
            if (nearEdge) continue;
            Uint32 e = expected[size_t(y) * kWidth + size_t(x)];
            Rgb want{int((e >> 16) & 0xFF), int((e >> 8) & 0xFF), int(e & 0xFF)};
            ++compared;
            if (!hf_test::near(pixel(x, y), want, 6)) {
                if (++differing <= 5)
                    ADD_FAILURE() << "(" << x << ", " << y << "): " << pixel(x, y) << " against "
                                  << want;
            }
        }
    EXPECT_EQ(differing, 0) << "of " << compared;
    // The picture shows something of both visible backdrops, mirrored where it should be.
    EXPECT_NE(pixel(100, 180), (Rgb{0, 0, 0}));
    EXPECT_NE(pixel(600, 220), (Rgb{0, 0, 0}));

    // No call reaches SDL for the one off the screen, and none crosses the screen's edge.
    for (const DrawCommand& c : renderer->drawList()) {
        if (c.kind != DrawCommand::Kind::Copy) continue;
        EXPECT_GE(c.dest.x, 0);
        EXPECT_GE(c.dest.y, 0);
        EXPECT_LE(c.dest.right(), kWidth);
        EXPECT_LE(c.dest.bottom(), kHeight);
    }
}

TEST_F(ClippedDrawing, SpritesOffTheScreenReachNoSdlCall) {
    TexturePtr t = backdrop();
    place({{0, 0}, {2, 2}, false}, t);
    renderer->recordDrawList(true);
    frame();
    const size_t visibleOnly = renderer->drawList().size();
    ASSERT_GE(visibleOnly, 2u);  // the clear and the sprite

    // Just off each side, turned, mirrored, plain colour: none of it reaches SDL.
    place({{-9.95f, 0}, {1, 1}, false}, t);
    place({{0, 5.6f}, {1, 1}, true}, t);
    place({{9.75f, 1}, {1, 1}, false}, t).gameObject().setRotation(45);
    place({{3, -6.3f}, {2, 1}, false}, nullptr).gameObject().setRotation(10);
    place({{-40, 0}, {4, 4}, false}, nullptr);
    frame();
    EXPECT_EQ(renderer->drawList().size(), visibleOnly);

    // One pixel's worth on the screen is drawn.
    place({{-9.3f, 0}, {1.5f, 1}, false}, t);
    frame();
    EXPECT_GT(renderer->drawList().size(), visibleOnly);
}

// ---- the software renderer's copies ----

TEST_F(ClippedDrawing, ASteadyTintGoesIntoTheCopyAndThePictureStaysTheSame) {
    TexturePtr t = backdrop();
    auto& s = place({{0, 0}, {4, 4}, false}, t);
    s.color = {0.6f, 0.2f, 0.4f, 0.8f};
    renderer->recordDrawList(true);
    frame();
    auto tintOf = [&] {
        for (const DrawCommand& c : renderer->drawList())
            if (c.kind == DrawCommand::Kind::Copy) return std::vector<int>(c.rgba, c.rgba + 4);
        return std::vector<int>{};
    };
    const std::vector<int> bySdl{153, 51, 102, 204};
    EXPECT_EQ(tintOf(), bySdl);  // SDL tints the first frames
    Rgb first = pixel(320, 180);
    for (int i = 2; i < TextureCache::kStillFramesForTints; ++i) frame();
    EXPECT_EQ(tintOf(), bySdl);
    frame();
    EXPECT_EQ(tintOf(), (std::vector<int>{255, 255, 255, 255}));  // then the copy is tinted
    EXPECT_TRUE(hf_test::near(pixel(320, 180), first, 3)) << pixel(320, 180) << " " << first;
}

// Hit pictures fading out side by side meet the same opacity in two frames running; a copy for
// each opacity would cost far more than the tint itself.
TEST_F(ClippedDrawing, FadingCopiesOfOneTextureBakeNoCopyForEachOpacity) {
    TexturePtr t = backdrop();
    std::vector<SpriteRenderer*> fading;
    for (int i = 0; i < 3; ++i)
        fading.push_back(&place({{-6 + 4.0f * float(i), 0}, {3, 2}, false}, t));
    frame();
    uint64_t before = renderer->textures().uploadCount();
    for (int f = 0; f < 90; ++f) {
        // Each a step behind the one before, a step every other frame.
        for (int i = 0; i < 3; ++i) fading[size_t(i)]->color.a = 1 - 0.01f * float((f + 2 * i) / 2);
        frame();
    }
    // The copy at the shown size, and nothing for the opacities.
    EXPECT_LE(renderer->textures().uploadCount() - before, 1u);
}

TEST_F(ClippedDrawing, ManySizesOfOneTextureInAFrameDoNotBakeACopyForEachDraw) {
    auto drop = Texture::make("drop", 64, 64);
    drop->circle({32, 32}, 28, Color::rgb(0xC02020));
    for (int i = 0; i < 40; ++i) {
        GameObject& o = world.create("Drop");
        o.setPosition({-8 + 0.4f * float(i), 0});
        o.setRotation(float(i) * 7);
        float side = 0.4f + 0.03f * float(i);  // 14 to 56 pixels
        o.addComponent<SpriteRenderer>(drop, Vec2{side, side});
    }
    frame();
    frame();
    uint64_t before = renderer->textures().uploadCount();
    for (int i = 0; i < 10; ++i) frame();
    // The copies settle; nothing is uploaded again while nothing changes.
    EXPECT_EQ(renderer->textures().uploadCount(), before);
}

TEST(TextureBake, ShrinkingWeighsColourByCoverage) {
    // Left half transparent black, right half opaque red: the seam averages to half-covered
    // red, not to a dark red.
    auto t = Texture::make("half", 4, 2);
    t->rect({2, 0, 2, 2}, {1, 0, 0, 1});
    Pixels p = bake(*t, {.width = 2, .height = 1});
    ASSERT_EQ(p.width, 2);
    ASSERT_EQ(p.height, 1);
    EXPECT_EQ(p.rgba[3], 0);
    EXPECT_EQ((std::vector<int>{p.rgba[4], p.rgba[5], p.rgba[6], p.rgba[7]}),
              (std::vector<int>{255, 0, 0, 255}));
    Pixels seam = bake(*t, {.width = 1, .height = 1});
    EXPECT_EQ((std::vector<int>{seam.rgba[0], seam.rgba[1], seam.rgba[2], seam.rgba[3]}),
              (std::vector<int>{255, 0, 0, 128}));

    Pixels mirrored = bake(*t, {.mirror = {true, false}, .tint = 0x80FFFFFF});
    EXPECT_EQ(mirrored.rgba[0], 128);  // the red half is now on the left, at half red
    EXPECT_EQ(mirrored.rgba[3], 255);
    EXPECT_EQ(mirrored.rgba[15], 0);
}

TEST(TextureBake, TurnedSpritesSampleFromTheStepNearestTheirShownSize) {
    struct Case {
        int side;
        float shown;
        int expected;
    };
    for (Case c : {Case{128, 128, 0}, Case{128, 200, 0}, Case{128, 124, 0}, Case{128, 64, 64},
                   Case{128, 70, 70}, Case{128, 100, 99}, Case{32, 12, 16}, Case{32, 10, 8}}) {
        SCOPED_TRACE(testing::Message() << c.side << " shown at " << c.shown);
        int side = bakedSide(c.side, c.shown);
        EXPECT_EQ(side, c.expected);
        if (side > 0) {
            EXPECT_LE(std::fabs(c.shown / float(side) - 1), 0.42f);
        }
    }
}

}  // namespace
