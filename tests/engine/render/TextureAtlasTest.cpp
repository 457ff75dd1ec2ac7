#include "engine/render/TextureAtlas.hpp"

#include <SDL.h>

#include <map>
#include <random>
#include <vector>

#include "RenderFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextureCache.hpp"

using namespace eng;

namespace {

// SDL's software renderer over a small surface: pages are real SDL textures, and what they hold
// can be drawn out and read back.
class AtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdl);
    }
    // The cache and the atlas go before the renderer, because SDL_DestroyRenderer frees the
    // renderer's textures and would leave them with dangling pointers. The surface goes last, as
    // the renderer draws into it.
    void TearDown() override {
        cache.reset();
        atlas.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void makeCache() {
        cache = std::make_unique<TextureCache>(sdl, SDL_PIXELFORMAT_ARGB8888, true);
    }
    void cacheFrame() {
        cache->endFrame();
        cache->beginFrame();
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<TextureCache> cache;
};

// Borders may touch but not share a texel. A picture at x = 1, 10 wide, owns 0 to 11 with its
// border: one at x = 13 starts its border at 12 and is apart, one at x = 12 starts at 11 and
// overlaps if the rows meet too.
bool overlap(const TextureAtlas::Place& a, const TextureAtlas::Place& b) {
    // Borders included: each picture owns a texel all round.
    return a.page == b.page && a.x - 1 < b.x + b.width + 1 && b.x - 1 < a.x + a.width + 1 &&
           a.y - 1 < b.y + b.height + 1 && b.y - 1 < a.y + a.height + 1;
}

TEST_F(AtlasTest, PlacesStayApartInsideTheirPagesUntilTheAtlasIsFull) {
    atlas = std::make_unique<TextureAtlas>(sdl, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(atlas->reserve(TextureAtlas::kMaxSide + 1, 8, true).page);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> side(1, TextureAtlas::kMaxSide);
    std::vector<TextureAtlas::Place> places;
    // The count is just a stop for the loop, which should end at the first refusal, a place with
    // no page; the page count below shows that the atlas had opened its last page by then.
    for (int n = 0; n < 10000; ++n) {
        bool smooth = n % 5 != 0;
        TextureAtlas::Place p = atlas->reserve(side(random), side(random), smooth);
        if (!p.page) break;
        EXPECT_EQ(p.smooth, smooth);
        EXPECT_GE(p.x, 1);
        EXPECT_GE(p.y, 1);
        EXPECT_LE(p.x + p.width + 1, TextureAtlas::kPageSize);
        EXPECT_LE(p.y + p.height + 1, TextureAtlas::kPageSize);
        places.push_back(p);
    }
    ASSERT_GT(places.size(), 20u);
    EXPECT_EQ(atlas->pageCount(), size_t(TextureAtlas::kMaxPages));
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            ASSERT_FALSE(overlap(places[i], places[j])) << i << " and " << j;
    // SDL sets the scale mode for a whole texture, so smooth and unsmooth pictures cannot share a
    // page.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            if (places[i].page == places[j].page) ASSERT_EQ(places[i].smooth, places[j].smooth);

    // A room given back goes to the next picture of about its size, in the same place.
    atlas->release(places[1]);
    TextureAtlas::Place back = atlas->reserve(places[1].width, places[1].height, places[1].smooth);
    EXPECT_EQ(back.page, places[1].page);
    EXPECT_EQ(back.x, places[1].x);
    EXPECT_EQ(back.y, places[1].y);
    // The list must hold the room now in use, since the loop below gives its entries back.
    places[1] = back;

    // Given back, most of a page is waste; emptied, it fills from its corner again.
    SDL_Texture* first = places[0].page;
    for (const auto& p : places)
        if (p.page == first && &p != &places[0]) atlas->release(p);
    EXPECT_EQ(atlas->wastefulPage(), first);
    atlas->release(places[0]);  // the last one in use: the page starts over by itself
    // The request has to match the smoothness of the emptied page; places[0] came from n = 0 and
    // is not smooth. At 1, 1 the border takes row and column 0.
    TextureAtlas::Place again = atlas->reserve(10, 10, places[0].smooth);
    EXPECT_EQ(again.page, first);
    EXPECT_EQ(again.x, 1);
    EXPECT_EQ(again.y, 1);
}

TEST_F(AtlasTest, ThePictureIsWrittenWithItsEdgeTexelsRepeatedRoundIt) {
    atlas = std::make_unique<TextureAtlas>(sdl, SDL_PIXELFORMAT_ARGB8888);
    atlas->reserve(5, 7, true);  // someone else's room first, so the place is not at 1, 1
    TextureAtlas::Place p = atlas->reserve(3, 2, true);
    ASSERT_TRUE(p.page);
    const uint32_t picture[6] = {0xFF000001, 0xFF000002, 0xFF000003,
                                 0xFF000004, 0xFF000005, 0xFF000006};
    ASSERT_TRUE(atlas->write(p, picture));
    // Without blending the copy replaces what the target held, and source and target are both 5 by
    // 4, so the texels come out unscaled.
    SDL_SetTextureBlendMode(p.page, SDL_BLENDMODE_NONE);
    SDL_Rect src{p.x - 1, p.y - 1, 5, 4}, dst{0, 0, 5, 4};
    ASSERT_EQ(SDL_RenderCopy(sdl, p.page, &src, &dst), 0);
    uint32_t out[20];
    ASSERT_EQ(SDL_RenderReadPixels(sdl, &dst, SDL_PIXELFORMAT_ARGB8888, out, 5 * 4), 0);
    // The low bytes number the texels 1 to 6. The upper row 1 2 3 becomes 1 1 2 3 3 and appears
    // twice, the lower row becomes 4 4 5 6 6, twice as well; the corners repeat the corner texels.
    const uint32_t expected[20] = {1, 1, 2, 3, 3, 1, 1, 2, 3, 3, 4, 4, 5, 6, 6, 4, 4, 5, 6, 6};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(out[i] & 0xFF, expected[i]) << "texel " << i;
}

// The same cache without pages (the software path): a picture first drawn smaller than painted
// is uploaded at that size only, the whole one would be a second copy kept for nothing. Once a
// texture has a copy, a new size waits a frame as before, since a size that changes every frame
// (a zoom) would cost a copy each frame.
TEST_F(AtlasTest, AFirstDrawAtASizeUploadsThatSizeOnly) {
    cache = std::make_unique<TextureCache>(sdl, SDL_PIXELFORMAT_ARGB8888);
    auto sized = [](int w, int h, uint32_t tint = 0xFFFFFFFF) {
        Variant v;
        v.width = w, v.height = h, v.tint = tint;
        return v;
    };
    auto card = Texture::make("card", 64, 32, Color{200, 40, 40, 255});
    TextureCache::Copy first = cache->get(*card, sized(16, 8));
    EXPECT_EQ(first.width, 16);
    EXPECT_EQ(first.height, 8);
    EXPECT_EQ(cache->uploadCount(), 1u);

    EXPECT_EQ(cache->get(*card, sized(32, 16)).width, 64)
        << "a second size waits for the next frame, drawn from the whole";
    cacheFrame();
    EXPECT_EQ(cache->get(*card, sized(32, 16)).width, 32);

    auto tinted = Texture::make("tinted", 64, 32, Color{200, 40, 40, 255});
    EXPECT_FALSE(cache->get(*tinted, sized(16, 8, 0x80808080u)).tinted)
        << "a tint still waits for frames of its own";
}

TEST_F(AtlasTest, SmallTexturesMoveIntoOnePageOnceTheirPixelsHoldStill) {
    makeCache();
    auto a = Texture::make("a", 16, 16, Color::white());
    auto b = Texture::make("b", 20, 10, Color::white());
    auto large = Texture::make("large", TextureAtlas::kMaxSide + 1, 8, Color::white());
    auto rare = Texture::make("rare", 8, 8, Color::white());
    cache->get(*rare);
    for (uint64_t f = 0; f < TextureCache::kSettleFrames; ++f) {
        TextureCache::Copy ca = cache->get(*a), cb = cache->get(*b);
        EXPECT_FALSE(ca.shared);
        EXPECT_NE(ca.texture, cb.texture);
        cache->get(*large);
        cacheFrame();
    }
    TextureCache::Copy ca = cache->get(*a), cb = cache->get(*b);
    ASSERT_TRUE(ca.shared);
    EXPECT_EQ(ca.texture, cb.texture);
    EXPECT_TRUE(ca.x != cb.x || ca.y != cb.y);
    EXPECT_EQ(ca.width, 16);
    EXPECT_EQ(cb.height, 10);
    EXPECT_FALSE(cache->get(*large).shared);
    EXPECT_FALSE(cache->get(*rare).shared) << "not drawn in the frame before: it stays put";

    // Repainted, it leaves the page at once (which may be drawn from in this frame) and comes
    // back once it held still again.
    a->circle({8, 8}, 4, {1, 0, 0, 1});
    TextureCache::Copy repainted = cache->get(*a);
    EXPECT_FALSE(repainted.shared);
    EXPECT_NE(repainted.texture, cb.texture);
    for (uint64_t f = 0; f < TextureCache::kSettleFrames; ++f) {
        cache->get(*a);
        cacheFrame();
    }
    EXPECT_TRUE(cache->get(*a).shared);
}

// A fight's kinds of draw, from a page and from textures of their own: the same picture.
class AtlasPictureTest : public hf_test::RenderFixture {
  protected:
    // The camera shows 9 units above and below its middle, so 720 rows make 40 pixels a unit, and
    // dividing by 40 shows one texel per pixel at scale 1.
    void sprite(TexturePtr t, Vec2 at, float degrees, Vec2 scale, int order) {
        GameObject& o = world.create(t->name());
        o.setPosition(at);
        o.setRotation(degrees);
        o.setLocalScale(scale);
        o.addComponent<SpriteRenderer>(t, Vec2{float(t->width()), float(t->height())} / 40.0f)
            .sortingOrder = order;
    }
    // The strip at the bottom runs to the left, right and lower edges, so filtering there can
    // reach the border texels on a page.
    static std::shared_ptr<Texture> art(const char* name, int w, int h, bool smooth) {
        auto t = Texture::make(name, w, h);
        t->roundedRect({1, 1, float(w) - 2, float(h) - 2}, 4, {0.9f, 0.3f, 0.1f, 1});
        t->circle({float(w) * 0.3f, float(h) * 0.4f}, float(h) * 0.2f, {0.1f, 0.4f, 0.9f, 0.8f});
        t->rect({0, float(h) - 3, float(w), 3}, {0.2f, 0.9f, 0.2f, 1});
        t->setSmooth(smooth);
        return t;
    }
    // How many of the frame's draws come from its most used texture.
    int mostFromOneTexture() {
        // The running count is compared after each addition: draws from A, B, A give 1, 1, 2.
        // Commands without a texture are passed over.
        std::map<SDL_Texture*, int> uses;
        int most = 0;
        for (const DrawCommand& c : renderer->drawList())
            if (c.texture) most = std::max(most, ++uses[c.texture]);
        return most;
    }
    std::vector<uint32_t> picture() {
        std::vector<uint32_t> px(1280 * 720);
        SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                             1280 * 4);
        return px;
    }
    void trianglesOver(const Texture& t) {
        std::vector<TexturedVertex> v = {
            {{900, 100}, {0, 0}}, {{1000, 120}, {1, 0}}, {{950, 220}, {0, 1}}};
        renderer->drawTriangles(t, v, Color::white());
    }
};

TEST_F(AtlasPictureTest, SpritesDrawnFromAPageLookAsFromTheirOwnTextures) {
    world.create("Camera").addComponent<Camera>(9.0f);
    auto limb = art("limb", 40, 64, true), drop = art("drop", 24, 24, true);
    auto pixelArt = art("pixel", 30, 20, false);
    sprite(limb, {-3, 1}, 30, {1, 1}, 0);
    sprite(limb, {-1, 1}, 200, {-1, 1}, 1);  // turned and mirrored
    sprite(drop, {1, -1}, 75, {1.1f, 1.1f}, 2);
    sprite(pixelArt, {3, 2}, 15, {1, 1}, 3);
    sprite(drop, {-15.8f, 0}, 0, {1, 1}, 4);  // unturned, cut at the view's left edge
    sprite(limb, {2, 8.5f}, 0, {1, 1}, 5);    // unturned, cut at the top
    renderer->textures().shareSmallTextures(true);
    renderer->recordDrawList(true);
    for (uint64_t f = 0; f <= TextureCache::kSettleFrames + 1; ++f) frame();
    trianglesOver(*drop);
    std::vector<uint32_t> shared = picture();
    EXPECT_GE(mostFromOneTexture(), 6) << "the sprites come from one page";

    renderer->textures().shareSmallTextures(false);
    for (int f = 0; f < 3; ++f) frame();
    // limb is the most used texture, with three sprites, so three draws are the limit once each
    // texture stands alone.
    EXPECT_LE(mostFromOneTexture(), 3);
    trianglesOver(*drop);
    std::vector<uint32_t> own = picture();
    int differ = 0, worst = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        int d = 0;
        // The largest step among blue, green and red, alpha left out: 0x102030 against 0x102231
        // gives 2.
        for (int k = 0; k < 24; k += 8)
            d = std::max(d, std::abs(int((own[i] >> k) & 255) - int((shared[i] >> k) & 255)));
        differ += d > 0;
        worst = std::max(worst, d);
    }
    EXPECT_LE(worst, 2);
    EXPECT_LT(differ, 200);
}

}  // namespace
