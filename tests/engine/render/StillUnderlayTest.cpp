#include "engine/render/StillUnderlay.hpp"

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

using namespace eng;
using hf_test::Rgb;

namespace {

constexpr int kWidth = 320, kHeight = 180;

std::shared_ptr<Texture> stripes(const std::string& name, Color a, Color b) {
    auto t = Texture::make(name, 32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) t->setPixel(x, y, (x / 4 + y / 4) % 2 ? a : b);
    return t;
}

std::vector<Uint32> picture(Renderer& r) {
    std::vector<Uint32> out(size_t(kWidth) * kHeight);
    SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4);
    return out;
}

// The pixels that differ by more than a few steps in a channel (bakes and blending round a
// little differently in a renderer that has not seen the sprites before).
int differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > 6) {
                ++n;
                break;
            }
    return n;
}

// An arena with a fighter, dimmed by a translucent fill over the whole view (a panel's backdrop),
// and a card drawn over the dimming.
class StillUnderlayTest : public hf_test::RenderFixture {
  protected:
    StillUnderlayTest() : RenderFixture(kWidth, kHeight) {}

    void SetUp() override {
        RenderFixture::SetUp();
        world.create("Camera").addComponent<Camera>(5.0f).background = Color::rgb(0x203040);
        arena = &sprite("Arena", {0, 0}, {16, 9}, 0,
                        stripes("arena", Color::rgb(0x4060A0), Color::rgb(0x80C040)));
        fighterLook = stripes("fighter", Color::rgb(0xE04020), Color::rgb(0xF0E0D0));
        fighter = &sprite("Fighter", {-2, 0}, {3, 3}, 1, fighterLook);
        fighter->gameObject().setRotation(30);
        dimming = &sprite("Dimming", {0, 0}, {40, 20}, 2, nullptr);
        dimming->color = {0.05f, 0.05f, 0.1f, 0.7f};
        card = &sprite("Card", {3, 1}, {4, 3}, 3,
                       stripes("card", Color::rgb(0xFFFFFF), Color::rgb(0x101010)));
    }
    SpriteRenderer& sprite(const char* name, Vec2 at, Vec2 size, int order, TexturePtr t) {
        GameObject& o = world.create(name);
        o.setPosition(at);
        auto& s = o.addComponent<SpriteRenderer>(std::move(t), size);
        s.sortingOrder = order;
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The same world drawn by a renderer that has kept nothing.
    std::vector<Uint32> drawnFresh() {
        auto fresh = Renderer::headless(kWidth, kHeight);
        fresh->render(world);
        return picture(*fresh);
    }

  public:  // for the changes below
    SpriteRenderer *arena = nullptr, *fighter = nullptr, *dimming = nullptr, *card = nullptr;
    std::shared_ptr<Texture> fighterLook;
};

TEST_F(StillUnderlayTest, AStillFrameIsBlittedAndLooksTheSame) {
    frames(3);  // drawn, then kept, then blitted
    std::vector<Uint32> drawn = picture(*renderer);
    uint64_t before = renderer->stillUnderlayReuses();
    renderer->recordDrawList(true);
    frames(2);
    EXPECT_EQ(renderer->stillUnderlayReuses(), before + 2);
    EXPECT_EQ(picture(*renderer), drawn);
    // The arena, the fighter and the dimming are one blit; the card is still drawn over it.
    const DrawList& calls = renderer->drawList();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].blend);
    EXPECT_EQ(calls[0].dest, (Rect{0, 0, kWidth, kHeight}));
}

// Whatever changes under the dimming is drawn anew at once; what changes over it does not stop
// the blit.
struct Change {
    const char* name;
    void (*apply)(StillUnderlayTest&);
    bool blitted;
};

void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class StillUnderlayChange : public StillUnderlayTest, public testing::WithParamInterface<Change> {};

TEST_P(StillUnderlayChange, IsDrawnAtOnce) {
    frames(4);
    std::vector<Uint32> still = picture(*renderer);
    GetParam().apply(*this);
    uint64_t before = renderer->stillUnderlayReuses();
    frame();
    EXPECT_EQ(renderer->stillUnderlayReuses(), before + (GetParam().blitted ? 1 : 0));
    std::vector<Uint32> now = picture(*renderer);
    EXPECT_GT(differing(now, still), 100);
    EXPECT_EQ(differing(now, drawnFresh()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    StillUnderlay, StillUnderlayChange,
    testing::Values(
        // The same texture and size: its pixels go into the same upload.
        Change{"Repainted", [](StillUnderlayTest& t) { t.fighterLook->fill(Color::white()); },
               false},
        Change{"Moved",
               [](StillUnderlayTest& t) {
                   t.fighter->gameObject().setPosition({1, -1});
               },
               false},
        Change{"Tinted",
               [](StillUnderlayTest& t) {
                   t.arena->color = {1, 0.3f, 0.3f, 1};
               },
               false},
        Change{"DimmedMore", [](StillUnderlayTest& t) { t.dimming->color.a = 0.9f; }, false},
        Change{"PanelGone", [](StillUnderlayTest& t) { t.dimming->visible = false; }, false},
        Change{"CardOverItMoved",
               [](StillUnderlayTest& t) {
                   t.card->gameObject().setPosition({-4, 2});
               },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
