/*
 * Checks a cache of painted pictures through what it hands out, how often painters run and how
 * many bytes it reports. Each test builds its own cache and passes a key with a painter, which
 * runs only when the key has no stored picture. Holding or dropping the returned pointers decides
 * what the cache may let go.
 */
#include "engine/render/PaintCache.hpp"

#include <gtest/gtest.h>

namespace {

using eng::PaintCache;
using eng::Texture;
using eng::TexturePtr;

// A painter that counts its paintings; each picture is 16x16, 1 KiB.
struct Painter {
    int paints = 0;
    // The count rises when the returned function runs, not when it is built, so passing p("a") for
    // a cached key adds nothing. The function keeps a pointer to this Painter, which must outlive
    // it.
    PaintCache::Paint operator()(const char* name) {
        return [this, name] {
            ++paints;
            return Texture::make(name, 16, 16);
        };
    }
};
constexpr size_t kPicture = 16 * 16 * 4;

TEST(PaintCache, PaintsOnceAndHandsOutTheSamePictureUntilCleared) {
    PaintCache cache;
    Painter p;
    TexturePtr a = cache.get("a", p("a"));
    EXPECT_EQ(cache.get("a", p("a")), a);
    EXPECT_EQ(p.paints, 1);
    EXPECT_EQ(cache.bytes(), kPicture);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_FALSE(cache.contains("a"));
    // The first picture is still held in a, so the new one cannot reuse its address and the
    // comparison of pointers is sound.
    TexturePtr again = cache.get("a", p("a"));
    EXPECT_EQ(p.paints, 2);
    EXPECT_NE(again, a) << "painted anew; the old picture lives on with whoever holds it";
    EXPECT_EQ(a->width(), 16);
}

TEST(PaintCache, OverItsBudgetItLetsGoTheOldestPicturesNobodyHolds) {
    PaintCache cache(3 * kPicture);
    Painter p;
    TexturePtr held = cache.get("held", p("held"));  // shown by a sprite, say
    cache.get("old", p("old"));
    cache.get("recent", p("recent"));
    cache.get("old", p("old"));  // asked for again: now the newer of the two
    // A fourth picture makes 4096 bytes against a budget of 3072, so one must go: held is in use,
    // which leaves recent as the oldest.
    cache.get("new", p("new"));
    EXPECT_EQ(cache.bytes(), 3 * kPicture);
    EXPECT_TRUE(cache.contains("held")) << "oldest, but in use: dropping it would free nothing";
    EXPECT_FALSE(cache.contains("recent"));
    EXPECT_TRUE(cache.contains("old"));
    EXPECT_TRUE(cache.contains("new"));
    // Everything held: the cache goes over its budget rather than paint copies.
    TexturePtr a = cache.get("old", p("old")), b = cache.get("new", p("new"));
    TexturePtr c = cache.get("more", p("more"));
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.bytes(), 4 * kPicture);
    // A smaller budget lets go at once of whatever nobody holds.
    a.reset(), b.reset(), c.reset();
    cache.setBudget(kPicture);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.contains("held"));
}

TEST(PaintCache, ARowOfArtIsKeptByNameAndVariant) {
    PaintCache cache;
    static int painted = 0;
    auto paint = [](int variant) -> TexturePtr {
        ++painted;
        return Texture::make("row", 1 + variant, 1);
    };
    EXPECT_EQ(cache.get("row", 3, paint)->width(), 4);
    // The null painter is never needed, since variant 3 is already stored under the key "row/3".
    EXPECT_EQ(cache.get("row", 3, paint), cache.get("row/3", nullptr));
    EXPECT_EQ(cache.get("row", 1, paint)->width(), 2);
    EXPECT_EQ(painted, 2);
}

TEST(PaintCache, APainterThatGivesNothingIsAskedAgain) {
    PaintCache cache;
    int asked = 0;
    auto nothing = [&asked] {
        ++asked;
        return TexturePtr{};
    };
    // An empty result is not stored, so the second call runs the painter again.
    EXPECT_EQ(cache.get("none", nothing), nullptr);
    EXPECT_EQ(cache.get("none", nothing), nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
